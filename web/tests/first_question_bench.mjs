// Time from navigation to the main view and to the first question of the
// exported sample in headless Chromium, from file://; median of several
// loads. Run by `make bench` (QUIZMAKE names the quizmake to export with).
import { launch } from './browsers.mjs';
import { exportSample, tempFolder } from './quizzes.mjs';
import { rmSync } from 'node:fs';

const loads = Number(process.env.BENCH_LOADS ?? 20);
const folder = tempFolder();
const url = exportSample(folder);
const browser = await launch('chrome');
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mainView = [];
const firstQuestion = [];
try {
  for (let i = 0; i < loads; i += 1) {
    const page = await browser.newPage();
    // Notes, from the page's own clock (0 is the navigation), when each view first shows.
    await page.evaluateOnNewDocument(() => {
      window.shownAt = {};
      new MutationObserver(() => {
        const caption = document.getElementById('caption')?.textContent ?? '';
        if (caption && !window.shownAt.main) window.shownAt.main = performance.now();
        if (caption.startsWith('Multiple Choice Question') && !window.shownAt.question) window.shownAt.question = performance.now();
      }).observe(document, { childList: true, subtree: true, characterData: true });
    });
    await page.goto(url);
    await page.waitForSelector('#cmdMultiple');
    const clickedAt = await page.evaluate(() => { const at = performance.now(); document.getElementById('cmdMultiple').click(); return at; });
    await page.waitForFunction(() => window.shownAt.question);
    const shownAt = await page.evaluate(() => window.shownAt);
    mainView.push(shownAt.main);
    firstQuestion.push(shownAt.main + (shownAt.question - clickedAt));
    await page.close();
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
console.log(`web page in headless Chromium, median of ${loads} loads from file://:`);
console.log(`  navigation to the main view:       ${median(mainView).toFixed(1)} ms`);
console.log(`  navigation to the first question:  ${median(firstQuestion).toFixed(1)} ms (the main view, then one click; goal: under 100 ms)`);
