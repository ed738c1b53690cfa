// The exported sample played as a student plays it, in a real browser
// (BROWSER=chrome or firefox): every kind by keys and by clicks, the scores
// of the desktop windows, drafts, the printed essay, accessibility, a phone's
// width, and a hostile quiz; the explained sample's explanations and extra
// answers, and the results the page sums up and downloads.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';
import { explainedSamplePath, exportSample, exportSampleQuiz, exportWeb, quizmake, repository, samplePath, tempFolder, writeQuiz } from './quizzes.mjs';

const browserName = process.env.BROWSER ?? 'chrome';
const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const scores = JSON.parse(readFileSync(new URL('./sample_scores.json', import.meta.url), 'utf8'));
const sample = {
  terms: ['Mercury', 'Venus', 'Earth', 'Mars', 'Jupiter'],
  definitions: ['The planet closest to the Sun', 'The hottest planet, wrapped in thick clouds',
    'The only planet known to have life', 'The red planet, with the tallest volcano',
    'The largest planet, a giant ball of gas'],
  fill: [['Earth', ' earth  '], ['Sun', 'moon'], ['Jupiter', 'JUPITER'], ['Earth', 'Mars'], ['8', '8']],
  essay: 3,
};

let browser;
let darkBrowser;
let folder;
let sampleUrl;

before(async () => {
  folder = tempFolder();
  sampleUrl = exportSample(folder, '--language', 'en');
  browser = await launch(browserName);
});
after(async () => {
  await browser?.close();
  await darkBrowser?.close();
});

// Chromium emulates the dark scheme page by page; Firefox takes it from a
// preference of its profile, so a dark Firefox is a browser of its own.
async function browserFor(dark) {
  if (!dark || browserName === 'chrome') return browser;
  darkBrowser ??= await launch(browserName, { colorScheme: 'dark' });
  return darkBrowser;
}

async function open(url = sampleUrl, { width = 1280, height = 900, dark = false, keepDrafts = false } = {}) {
  const page = await (await browserFor(dark)).newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  await page.setViewport({ width, height });
  if (dark && browserName === 'chrome') await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await page.goto(url);
  await page.waitForSelector('#app .view');
  // Every page of a test starts without the drafts of the tests before it.
  if (!keepDrafts) await page.evaluate(() => localStorage.clear());
  page.problems = problems;
  return page;
}
const text = (page, selector) => page.$eval(selector, (node) => node.textContent);
const view = (page) => page.$eval('#app', (node) => node.dataset.view);

async function openKind(page, id) {
  await page.click(`#${id}`);
  await page.waitForSelector('#caption');
}
async function backToMain(page) {
  await page.click('#mnuExit');
  await page.waitForSelector('#cmdMultiple');
}

// Answers the page's dialog and waits until it has closed and the page has
// taken the answer.
async function answerDialog(page, answer) {
  await page.waitForSelector('#dialog[open]');
  if (answer === 'Escape') await page.keyboard.press('Escape');
  else await page.click(`#dialog-${answer}`);
  await page.waitForFunction(() => !document.getElementById('dialog').open);
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 20)));
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Chooses one answer per question, by the answer's letter key or by a
// click, and returns the score the page then shows.
async function answerChoices(page, letters, { byKeys, ids }) {
  for (const letter of letters) {
    if (byKeys) await page.keyboard.press(letter);
    else await page.click(`#${ids[letter]}`);
  }
  await page.click('#cmdScore');
  return text(page, '#lblScore');
}

describe(`the sample in ${browserName}`, () => {
  it('offers every kind of the quiz in the main view, in the order of the desktop buttons', async () => {
    const page = await open();
    const kinds = await page.$$eval('.kinds button', (nodes) => nodes.map((n) => n.textContent));
    assert.deepEqual(kinds, ['Multiple choice', 'Matching', 'True / False', 'Fill in the blank', 'Essay']);
    assert.equal(await page.title(), 'Brightquill - solar_system.thq');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  for (const byKeys of [true, false]) {
    const how = byKeys ? 'by keys' : 'by clicks';
    it(`scores multiple choice as the desktop window does, ${how}`, async () => {
      const page = await open();
      for (const { answers, wrong } of scores.multipleChoice) {
        await openKind(page, 'cmdMultiple');
        assert.equal(await text(page, '#caption'), 'Multiple Choice Question 1 of 6');
        const score = await answerChoices(page, answers, { byKeys, ids: { a: 'lblanswer1', b: 'lblanswer2', c: 'lblanswer3' } });
        assert.equal(score, `${wrong} Wrong!`, `answers ${answers}`);
        // Exit closes the view as it closes the window: the next set starts afresh.
        await backToMain(page);
      }
      await page.close();
    });

    it(`scores true/false as the desktop window does, ${how}`, async () => {
      const page = await open();
      for (const { answers, wrong } of scores.trueFalse) {
        await openKind(page, 'cmdTrue');
        assert.equal(await text(page, '#caption'), 'True False Question 1 of 5');
        const score = await answerChoices(page, answers, { byKeys, ids: { t: 'lblanswer1', f: 'lblanswer2' } });
        assert.equal(score, `${wrong} Wrong!`, `answers ${answers}`);
        await backToMain(page);
      }
      await page.close();
    });
  }

  it('shows the score only once every question has a choice, and moves on with each choice', async () => {
    const page = await open();
    await openKind(page, 'cmdMultiple');
    await page.keyboard.press('a');
    assert.equal(await text(page, '#caption'), 'Multiple Choice Question 2 of 6');
    assert.equal(await page.$eval('#cmdScore', (b) => b.hidden), true);
    await page.click('#cmdPrev');
    assert.equal(await page.$eval('#lblanswer1', (b) => b.getAttribute('aria-checked')), 'true');
    await page.close();
  });

  it('gives the attachments of a question: picture, sound and the hint of the video', async () => {
    const page = await open();
    await openKind(page, 'cmdMultiple');
    await page.click('#cmdPicture');
    await page.waitForSelector('#frmPicture[open] img');
    const picture = await page.$eval('#frmPicture img', (img) => ({ width: img.naturalWidth, src: img.src.slice(0, 22) }));
    assert.equal(picture.src, 'data:image/png;base64,');
    assert.ok(picture.width > 0);
    await page.keyboard.press('Escape');
    await page.keyboard.press('a');
    await page.keyboard.press('b');
    assert.equal(await page.$eval('#MMControl1 audio', (a) => a.src.startsWith('data:audio/')), true);
    await page.close();
  });

  it('opens a bundled more-information page inside the page, and its links to the other pages', async () => {
    const page = await open();
    await openKind(page, 'cmdMultiple');
    await page.click('#cmdInfo');
    await page.waitForSelector('#pageDialog[open] iframe');
    const frameHandle = await page.$('#pageFrame');
    const frame = await frameHandle.contentFrame();
    await frame.waitForSelector('h1');
    assert.match(await frame.$eval('h1', (h) => h.textContent), /planet/i);
    await frame.click('a[href="sun.html"]');
    await page.waitForFunction(() => document.getElementById('pageFrame').contentDocument?.querySelector('h1')?.textContent.includes('Sun'));
    await page.click('#pageDialog button');
    await page.waitForFunction(() => !document.getElementById('pageDialog'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('checks fill in the blank answers with case and outer blanks ignored, and shows the right answer', async () => {
    const page = await open();
    await openKind(page, 'cmdFill');
    for (const [index, [right, typed]] of sample.fill.entries()) {
      assert.equal(await text(page, '#caption'), `Fill-in-the-Blank Question ${index + 1} of 5`);
      await page.type('#txtAnswer', typed);
      await page.keyboard.press('Enter');
      const verdict = await text(page, '#lblCheck');
      const expected = typed.trim().toLowerCase() === right.toLowerCase() ? 'Correct!' : 'Wrong';
      assert.equal(verdict, expected, `"${typed}" for "${right}"`);
      const shown = await page.$eval('#lblCorrect', (n) => (n.hidden ? null : n.lastChild.textContent));
      assert.equal(shown, expected === 'Wrong' ? right : null);
      await page.click('#cmdNext');
    }
    await page.close();
  });

  it('asks for an answer in its own dialog when the box is empty', async () => {
    const page = await open();
    await page.evaluate(() => { window.alert = () => { throw new Error('alert'); }; });
    await openKind(page, 'cmdFill');
    await page.click('#cmdCheck');
    await page.waitForSelector('#dialog[open]');
    assert.equal(await text(page, '#dialog-text'), 'You have not entered any answer');
    await answerDialog(page, 'Escape');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'txtAnswer');
    await page.close();
  });

  // The letter of the row whose definition belongs to each term: term N
  // matches definition N of the quiz.
  async function rightLetters(page) {
    const shown = await page.$$eval('.definition', (nodes) => nodes.map((n) => n.textContent.trim()));
    return sample.definitions.map((definition) => String.fromCharCode(97 + shown.indexOf(definition)));
  }

  for (const way of ['clicks', 'keys', 'drag and drop']) {
    it(`scores matching by ${way} as the desktop window does`, async () => {
      const page = await open();
      await openKind(page, 'cmdMatching');
      const right = await rightLetters(page);
      // Every letter one row down: all five wrong, unless the shuffle made
      // some right; then the right answers.
      const shifted = right.map((_, row) => right[(row + 1) % right.length]);
      for (const [answers, wrong] of [[shifted, 5], [right, 0]]) {
        await page.click('#Command1');
        for (const [row, letter] of answers.entries()) {
          const letterId = `#lblDefOrder_${letter.charCodeAt(0) - 97}`;
          const boxId = `#lblHolder_${row}`;
          if (way === 'clicks') {
            await page.click(letterId);
            await page.click(boxId);
          } else if (way === 'keys') {
            await page.focus(letterId);
            await page.keyboard.press(' ');
            await page.focus(boxId);
            await page.keyboard.press('Enter');
          } else {
            await page.evaluate((from, to) => {
              const data = new DataTransfer();
              const source = document.querySelector(from);
              const target = document.querySelector(to);
              source.dispatchEvent(new DragEvent('dragstart', { bubbles: true, dataTransfer: data }));
              target.dispatchEvent(new DragEvent('dragover', { bubbles: true, cancelable: true, dataTransfer: data }));
              target.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));
            }, letterId, boxId);
          }
        }
        assert.equal(await page.$eval('#cmdScore', (b) => b.disabled), false);
        await page.click('#cmdScore');
        assert.equal(await text(page, '#lblScore'), `${wrong} Wrong!`);
      }
      // A filled box emptied by Delete: no score until it is filled again.
      await page.focus('#lblHolder_0');
      await page.keyboard.press('Delete');
      assert.equal(await page.$eval('#cmdScore', (b) => b.disabled), true);
      assert.match(await page.$eval('#lblHolder_0', (b) => b.getAttribute('aria-label')), /^Term 1: Mercury, answer box: empty$/);
      await page.close();
    });
  }

  it('keeps the essay answers as a draft over a reload and offers them back', async () => {
    const page = await open(sampleUrl, { keepDrafts: true });
    await page.evaluate(() => localStorage.clear());
    await openKind(page, 'cmdEssay');
    await page.type('#txtAnswer', 'Grey dust and no air.');
    await page.click('#cmdNext');
    await page.type('#txtAnswer', 'The Earth turns.');
    await new Promise((resolve) => setTimeout(resolve, 600));
    await page.reload();
    await page.waitForSelector('#cmdEssay');
    await page.click('#cmdEssay');
    await page.waitForSelector('#dialog[open]');
    assert.match(await text(page, '#dialog-text'), /^Your essay answers from .+ were kept\. Do you want to continue with them\?$/);
    await answerDialog(page, 'yes');
    assert.equal(await page.$eval('#txtAnswer', (a) => a.value), 'Grey dust and no air.');
    await page.click('#cmdNext');
    assert.equal(await page.$eval('#txtAnswer', (a) => a.value), 'The Earth turns.');
    // Leaving asks first, as closing the desktop window does.
    await page.click('#mnuExit');
    await page.waitForSelector('#dialog[open]');
    assert.equal(await text(page, '#dialog-text'), 'Did you print your answers or paste them to the clipboard? Click no for another chance.');
    await answerDialog(page, 'no');
    assert.equal(await view(page), 'Essay');
    await page.close();
  });

  it('says so when the browser keeps no draft, and goes on taking answers', async () => {
    const page = await open();
    await page.evaluate(() => { Storage.prototype.setItem = () => { throw new DOMException('refused', 'SecurityError'); }; });
    await openKind(page, 'cmdEssay');
    await page.type('#txtAnswer', 'Kept only here');
    await page.waitForFunction(() => document.getElementById('lblDraftStatus').textContent !== '');
    assert.equal(await text(page, '#lblDraftStatus'),
      'Your answers cannot be kept in a draft (this browser keeps no data for this page). Print them or paste them to the clipboard before you close.');
    assert.equal(await page.$eval('#txtAnswer', (a) => a.value), 'Kept only here');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('prints the essay answers laid out as the desktop prints them', async () => {
    const page = await open();
    await openKind(page, 'cmdEssay');
    const long = 'word '.repeat(20).trim();
    await page.type('#txtAnswer', long);
    await page.evaluate(() => { window.print = () => { window.printCalled = true; }; });
    // The name is offered first; without one the line to write it on stays.
    await page.click('#mnuPrint');
    await answerName(page, null);
    await page.waitForFunction(() => window.printCalled);
    const pdf = join(folder, `essay-${browserName}.pdf`);
    writeFileSync(pdf, await page.pdf({ format: 'A4' }));
    const read = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    assert.equal(read.status, 0, read.stderr);
    const lines = read.stdout.split('\n').map((line) => line.trim()).filter(Boolean);
    const month = new Intl.DateTimeFormat('en', { month: 'long' }).format(new Date());
    assert.match(lines[0], new RegExp(`^${month} \\d\\d, \\d{4}$`));
    assert.deepEqual(lines.slice(1, 4), ['solar_system.thq', 'Name: ____', 'Describe what you would see and feel on a walk on the Moon.']);
    // 99 characters: broken after the last blank among the first 75.
    assert.deepEqual(lines.slice(4, 6), ['word '.repeat(15).trim(), 'word '.repeat(5).trim()]);
    assert.ok(lines.includes('Which planet would you most like to visit, and why?'));
    await page.click('#mnuPrint');
    await answerName(page, 'Zoë Ünal');
    await page.waitForFunction(() => document.getElementById('print-sheet').textContent.includes('Zoë'));
    assert.equal((await text(page, '#print-sheet')).split('\n')[2].trim(), 'Name: Zoë Ünal');
    await page.close();
  });

  it('copies the essay answers, or selects them where the browser refuses', async () => {
    const page = await open();
    await openKind(page, 'cmdEssay');
    await page.type('#txtAnswer', 'First answer');
    await page.evaluate(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('refused')) } });
      document.execCommand = () => false;
    });
    await page.click('#mnuPaste');
    await page.waitForSelector('#copyText');
    const copied = await page.$eval('#copyText', (area) => ({ value: area.value, selected: area.selectionEnd - area.selectionStart }));
    // A text area keeps its line ends as LF alone.
    assert.equal(copied.value.split(/\r?\n\r?\n/).slice(0, 3).join('|'),
      ' Describe what you would see and feel on a walk on the Moon.|First answer| Explain in your own words why we have day and night.');
    assert.equal(copied.selected, copied.value.length);
    await page.close();
  });

  it('opens the player help inside the page, and comes back to the answers given', async () => {
    const page = await open();
    await openKind(page, 'cmdMultiple');
    await page.keyboard.press('b');
    await page.click('#mnuContents');
    await page.waitForSelector('#helpViewer h2');
    assert.equal(await text(page, '#helpViewer h2'), 'Brightquill');
    assert.ok((await page.$$('#helpViewer a[href^="#help-"]')).length > 5);
    await page.click('#mnuExit');
    assert.equal(await view(page), 'MultipleChoice');
    assert.equal(await text(page, '#caption'), 'Multiple Choice Question 2 of 6');
    await page.click('#cmdPrev');
    assert.equal(await page.$eval('#lblanswer2', (b) => b.getAttribute('aria-checked')), 'true');
    await page.close();
  });

  it('has no accessibility violation in any view, light or dark', async () => {
    for (const dark of [false, true]) {
      const page = await open(sampleUrl, { dark });
      const found = {};
      const check = async (name) => { found[name] = await axeViolations(page); };
      await check('main');
      await openKind(page, 'cmdMultiple');
      await answerChoices(page, 'abcaac', { byKeys: true });
      await check('multiple choice with score');
      for (let n = 6; n > 1; n -= 1) await page.click('#cmdPrev');
      await page.click('#cmdPicture');
      await check('picture');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('frmPicture'));
      await page.click('#cmdInfo');
      await page.waitForSelector('#pageDialog[open]');
      await check('more-information page');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('pageDialog'));
      await backToMain(page);
      await openKind(page, 'cmdTrue');
      await answerChoices(page, 'tftff', { byKeys: true });
      await check('true/false with score');
      await backToMain(page);
      await openKind(page, 'cmdFill');
      await page.type('#txtAnswer', 'Mars');
      await page.keyboard.press('Enter');
      await check('fill in the blank, wrong');
      await backToMain(page);
      await openKind(page, 'cmdMatching');
      await page.click('#lblDefOrder_0');
      await page.click('#lblHolder_0');
      await page.click('#lblDefOrder_1');
      await check('matching, one placed, one picked');
      await backToMain(page);
      await openKind(page, 'cmdEssay');
      await page.click('#mnuExit');
      await page.waitForSelector('#dialog[open]');
      await check('essay with its dialog');
      await answerDialog(page, 'yes');
      await page.click('#mnuContents');
      await check('help');
      assert.deepEqual(Object.fromEntries(Object.entries(found).filter(([, v]) => v.length)), {}, dark ? 'dark' : 'light');
      await page.close();
    }
  });

  it('fits 320 CSS pixels without scrolling sideways in every view', async () => {
    const page = await open(sampleUrl, { width: 320, height: 640 });
    const overflow = {};
    const measure = async (name) => {
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      if (width > 320) overflow[name] = width;
    };
    await measure('main');
    for (const id of ['cmdMultiple', 'cmdMatching', 'cmdTrue', 'cmdFill', 'cmdEssay']) {
      await openKind(page, id);
      await measure(id);
      if (id === 'cmdEssay') {
        await page.click('#mnuExit');
        await answerDialog(page, 'yes');
      } else {
        await backToMain(page);
      }
    }
    await page.click('#mnuContents');
    await measure('help');
    await page.click('#mnuExit');
    await page.click('#cmdResults');
    await measure('results');
    assert.deepEqual(overflow, {});
    await page.close();
  });
});

describe(`the choice questions of the second sample in ${browserName}`, () => {
  let choiceUrl;
  before(() => { choiceUrl = exportSampleQuiz(folder, join(dirname(samplePath), 'planets_choice.thq'), '--language', 'en'); });

  const shownAnswers = (page) => page.$$eval('.choices .choice:not([hidden])', (nodes) => nodes.map((n) => ({
    id: n.id, role: n.getAttribute('role'), text: n.textContent, checked: n.getAttribute('aria-checked') })));
  const setQuestion = (page) => page.$eval('#cmdNext', (b) => !b.hidden);
  const focused = (page) => page.evaluate(() => document.activeElement.id);

  // One set per question: a radio question takes its letter and moves on; a
  // question of several right answers ticks each letter and goes on by Next
  // (by keys: Enter).
  async function answerSets(page, sets, byKeys) {
    for (const set of sets) {
      const many = await setQuestion(page);
      for (const letter of set) {
        if (byKeys) await page.keyboard.press(letter);
        else await page.click(`#${many ? 'chkAnswer' : 'optAnswer'}${letter.charCodeAt(0) - 96}`);
      }
      if (many && byKeys) await page.keyboard.press('Enter');
      else if (many) await page.click('#cmdNext');
    }
    await page.click('#cmdScore');
    return text(page, '#lblScore');
  }

  it('offers the choice questions as the sixth button, below the others', async () => {
    const page = await open(choiceUrl);
    assert.deepEqual(await page.$$eval('.kinds button', (nodes) => nodes.map((n) => n.id)), ['cmdMultiple', 'cmdChoice']);
    assert.equal(await text(page, '#cmdChoice'), 'Choice questions');
    await page.click('#mnuContents');
    await page.waitForSelector('#helpViewer h2');
    assert.ok(await page.$$eval('#helpViewer h3', (hs) => hs.some((h) => h.textContent === 'Choice questions')));
    await page.close();
  });

  for (const byKeys of [true, false]) {
    it(`scores choice questions as the desktop window does, a question right only with its whole set, ${byKeys ? 'by keys' : 'by clicks'}`, async () => {
      const page = await open(choiceUrl);
      for (const { answers, wrong } of scores.choice) {
        await openKind(page, 'cmdChoice');
        assert.equal(await text(page, '#caption'), 'Choice Question 1 of 5');
        assert.equal(await answerSets(page, answers, byKeys), `${wrong} Wrong!`, `answers ${answers}`);
        await backToMain(page);
      }
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  it("shows each question's own answers: radio buttons that move on, check boxes with Next for a set", async () => {
    const page = await open(choiceUrl);
    await openKind(page, 'cmdChoice');
    const first = await shownAnswers(page);
    assert.deepEqual(first.map((a) => a.text), ['a. Mars', 'b. Jupiter', 'c. Venus', 'd. Earth']);
    assert.ok(first.every((a) => a.role === 'radio' && /^optAnswer\d$/.test(a.id)));
    assert.equal(await setQuestion(page), false);
    assert.equal(await page.$eval('#cmdPicture', (b) => b.hidden), false);
    assert.equal(await page.$eval('#cmdInfo', (b) => b.disabled), false);
    await page.keyboard.press('b');
    assert.equal(await text(page, '#caption'), 'Choice Question 2 of 5');
    const second = await shownAnswers(page);
    assert.equal(second.length, 5);
    assert.ok(second.every((a) => a.role === 'checkbox' && /^chkAnswer\d$/.test(a.id)));
    assert.equal(await page.$eval('.choices', (g) => g.getAttribute('role')), 'group');
    assert.equal(await setQuestion(page), true);
    // Letters tick and stay; arrows only move; Space ticks and unticks.
    await page.keyboard.press('a');
    await page.keyboard.press('c');
    assert.equal(await focused(page), 'chkAnswer3');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'chkAnswer4');
    await page.keyboard.press(' ');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press(' ');
    await page.keyboard.press(' ');
    assert.deepEqual((await shownAnswers(page)).map((a) => a.checked), ['true', 'false', 'true', 'true', 'false']);
    assert.equal(await text(page, '#caption'), 'Choice Question 2 of 5');
    // Next, clicked, goes away with the set: the answers have the focus and take letters.
    await page.click('#cmdNext');
    assert.equal(await text(page, '#caption'), 'Choice Question 3 of 5');
    assert.equal(await focused(page), 'optAnswer1');
    assert.equal((await shownAnswers(page)).length, 2);
    // A letter past the question's answers does nothing.
    await page.keyboard.press('c');
    assert.equal(await text(page, '#caption'), 'Choice Question 3 of 5');
    await page.keyboard.press('a');
    assert.equal(await page.$eval('#cmdInfo', (b) => b.disabled), true);
    await page.keyboard.press('a');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, '#caption'), 'Choice Question 5 of 5');
    assert.equal((await shownAnswers(page)).length, 6);
    assert.equal(await page.$eval('#MMControl1 audio', (a) => a.src.startsWith('data:audio/')), true);
    // Four of five answered: no score yet.
    assert.equal(await page.$eval('#cmdScore', (b) => b.hidden), true);
    await page.click('#optAnswer1');
    assert.equal(await page.$eval('#cmdScore', (b) => b.hidden), false);
    // b for question 1, a c d for 2, a for 3, a alone for 4 (its key is a b), a for 5.
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '1 Wrong!');
    await page.click('#cmdPrev');
    await page.click('#chkAnswer2');
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '0 Wrong!');
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('scrolls a list of ten answers and takes the last by its letter', async (t) => {
    const here = tempFolder(t);
    const letters = [...'abcdefghij'];
    const quiz = writeQuiz(here, ['|choice|', '1. Which is the tenth?', ...letters.map((l, i) => `${l}. Answer number ${i + 1}`), 'j',
      'url. ', 'mm. ', '2. Two right?', 'a. yes', 'b. no', 'c. maybe', 'A,B', 'url. ', 'mm. ', '|end|', '']);
    const out = join(here, 'ten.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const page = await open(pathToFileURL(out).href, { width: 1280, height: 700 });
    await openKind(page, 'cmdChoice');
    assert.equal((await shownAnswers(page)).length, 10);
    assert.ok(await page.$eval('.choices', (g) => g.scrollHeight > g.clientHeight), 'the list scrolls');
    for (let n = 0; n < 9; n += 1) await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'optAnswer10');
    assert.ok(await page.$eval('#optAnswer10', (b) => {
      const list = b.parentElement.getBoundingClientRect();
      const own = b.getBoundingClientRect();
      return own.top >= list.top - 1 && own.bottom <= list.bottom + 1;
    }), 'the focused answer is scrolled into the list');
    await page.keyboard.press('j');
    assert.equal(await text(page, '#caption'), 'Choice Question 2 of 2');
    await page.click('#chkAnswer1');
    await page.click('#chkAnswer2');
    await page.click('#cmdNext');
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '0 Wrong!');
    await page.close();
  });

  it('explains a question once the score is shown, and downloads each set as the results file holds it', async (t) => {
    const here = tempFolder(t);
    const quiz = writeQuiz(here, ['|choice|', '1. Which are gas giants?', 'a. Saturn', 'b. Mercury', 'c. Uranus', 'a c', 'url. ', 'mm. ',
      'why. Both are made mostly of gas.', '2. Is the Sun a star?', 'a. Yes', 'b. No', 'a', 'url. ', 'mm. ', '|end|', '']);
    const out = join(here, 'why.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const page = await open(pathToFileURL(out).href);
    await openKind(page, 'cmdChoice');
    await page.keyboard.press('a');
    await page.keyboard.press('Enter');
    await page.keyboard.press('a');
    assert.equal(await text(page, '#lblExplanation'), '');
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblExplanation'), 'Your answer: a (right)');
    await page.click('#cmdPrev');
    assert.equal(await text(page, '#lblExplanation'), 'Your answer: a    Right answer: a, c\nBoth are made mostly of gas.');
    await page.click('#mnuExit');
    await page.waitForSelector('#cmdResults');
    await page.click('#cmdResults');
    const rows = await page.$$eval('#tblResults tbody tr', (trs) => trs.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.deepEqual(rows.find(([kind]) => kind === 'Choice questions'), ['Choice questions', '2', '1', '1']);
    await catchDownloads(page);
    await downloadResults(page, 'Ana');
    const [file] = await downloads(page);
    const results = validateResults(file.text, t);
    assert.deepEqual(results.answers, [
      { kind: 'choice', number: 1, question: 'Which are gas giants?', given: 'a. Saturn', right: 'a. Saturn; c. Uranus', correct: false,
        explanation: 'Both are made mostly of gas.' },
      { kind: 'choice', number: 2, question: 'Is the Sun a star?', given: 'a. Yes', right: 'a. Yes', correct: true }]);
    assert.deepEqual(results.totals.choice, { answered: 2, right: 1, wrong: 1, written: 0 });
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('has no accessibility violation in the choice view, light or dark, and fits 320 CSS pixels', async () => {
    for (const dark of [false, true]) {
      const page = await open(choiceUrl, { dark });
      const found = {};
      const check = async (name) => { found[name] = await axeViolations(page); };
      await openKind(page, 'cmdChoice');
      await check('radio buttons');
      await page.keyboard.press('b');
      await page.keyboard.press('a');
      await check('check boxes, one ticked');
      await answerSets(page, ['', 'a', 'ab', 'a'], true);
      await check('with score');
      assert.deepEqual(Object.fromEntries(Object.entries(found).filter(([, v]) => v.length)), {}, dark ? 'dark' : 'light');
      await page.close();
    }
    const narrow = await open(choiceUrl, { width: 320, height: 640 });
    await openKind(narrow, 'cmdChoice');
    await narrow.keyboard.press('b');
    assert.ok(await narrow.evaluate(() => document.documentElement.scrollWidth) <= 320);
    await narrow.close();
  });
});

describe(`sections the readers give nothing of, in ${browserName}`, () => {
  it('shows the notice of the window for each, with nothing to answer', async (t) => {
    const here = tempFolder(t);
    const quiz = writeQuiz(here, [
      '|multiple choice|', '1. One', 'a.', 'b.', 'c.', 'a', 'oops', '|end|',
      '|true false|', '|end|',
      '|essay|', '1. Why?', 'url. ', '|end|',
      '|choice|', '1. One', 'a. x', 'b. y', 'a', 'oops', '|end|', '']);
    const out = join(here, 'broken.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const page = await open(pathToFileURL(out).href);
    for (const [id, notice] of [['cmdMultiple', 'There are no multiple-choice questions to show.'],
      ['cmdTrue', 'There are no true/false questions to show.']]) {
      await openKind(page, id);
      assert.equal(await text(page, '#Label1'), notice);
      assert.equal(await page.$eval('#lblanswer1', (b) => b.disabled), true);
      await backToMain(page);
    }
    await openKind(page, 'cmdChoice');
    assert.equal(await text(page, '#Label1'), 'There are no choice questions to show.');
    assert.equal(await page.$$eval('.choice', (nodes) => nodes.filter((n) => n.checkVisibility()).length), 0);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

describe(`a hostile quiz in ${browserName}`, () => {
  it('shows markup in every quiz text as the characters it is', async (t) => {
    const here = tempFolder(t);
    const evil = (n) => `<img src=x onerror="window.owned=${n}"><script>window.owned=${n}</script></script><!--`;
    const quiz = writeQuiz(here, [
      '|multiple choice|', `1. ${evil(1)}`, `a. ${evil(2)}`, `b. ${evil(3)}`, 'c. </script>', 'a', 'url. ', 'mm. ', '|end|',
      '|true false|', `1. ${evil(4)}`, 'true', 'url. ', 'mm. ', '|end|',
      '|fill in the blank|', `1. ${evil(5)} [   ]`, `[${evil(6)}]`, `why. ${evil(10)}`, '', '|end|',
      '|essay|', `1. ${evil(7)}`, 'url. ', '', '|end|',
      '|matching|', `1. ${evil(8)}`, '2. two', '', `a. ${evil(9)}`, 'b. </style>', '', 'url. ', '|end|',
    ]);
    const out = join(here, 'evil.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const page = await open(pathToFileURL(out).href);
    const seen = [];
    for (const id of ['cmdMultiple', 'cmdTrue', 'cmdFill', 'cmdEssay', 'cmdMatching']) {
      await openKind(page, id);
      if (id === 'cmdFill') {
        await page.type('#txtAnswer', 'x');
        await page.keyboard.press('Enter');
      }
      seen.push(await page.$eval('#app', (app) => app.textContent));
      assert.equal(await page.$$eval('#app img, #app script', (nodes) => nodes.length), 0, id);
      if (id === 'cmdEssay') {
        await page.click('#mnuExit');
        await answerDialog(page, 'yes');
      } else {
        await backToMain(page);
      }
    }
    const all = seen.join('\n');
    for (let n = 1; n <= 10; n += 1) assert.ok(all.includes(evil(n)), `text ${n} shown literally`);
    assert.equal(await page.evaluate(() => window.owned), undefined);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});

// ---- explanations, extra accepted answers and results ----

const explanationOf = (page) => page.$eval('#lblExplanation', (n) => n.textContent);
const explained = {
  mc2: 'A star makes its own light. The Moon only reflects the light of the Sun, and Jupiter is a planet made mostly of gas.',
  mc3: 'One turn of the Earth on itself takes a day; one trip around the Sun takes a year.',
  tf2: "Moonlight is sunlight that bounces off the Moon's surface.",
  tf3: 'There are eight planets: Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus and Neptune.',
  fill1: 'We live on the third planet from the Sun.',
  matching: 'Venus is hotter than Mercury, although further from the Sun: its thick clouds keep the heat in. Jupiter is larger than all the other planets put together.',
  essay1: 'A good answer mentions the grey dust and craters, the black sky, no air to breathe or carry sound, and how light you would feel: a sixth of your weight.',
};

// Every box gets the letter of its own row, whatever the shuffle made of it.
async function fillBoxes(page) {
  const rows = await page.$$eval('.box', (boxes) => boxes.length);
  for (let row = 0; row < rows; row += 1) {
    await page.click(`#lblDefOrder_${row}`);
    await page.click(`#lblHolder_${row}`);
  }
}

// Captures what the page hands the browser to download: its name and text.
async function catchDownloads(page) {
  await page.evaluate(() => {
    window.downloads = [];
    const blobs = new Map();
    const create = URL.createObjectURL.bind(URL);
    URL.createObjectURL = (blob) => { const url = create(blob); blobs.set(url, blob); return url; };
    HTMLAnchorElement.prototype.click = function click() {
      if (this.download) window.downloads.push({ name: this.download, blob: blobs.get(this.href) });
    };
  });
}
const downloads = (page) => page.evaluate(() => Promise.all(window.downloads.map(async (d) => ({ name: d.name, text: await d.blob.text() }))));

// Answers the page's name dialog: a name, or null to cancel.
async function answerName(page, name) {
  await page.waitForSelector('#nameDialog[open]');
  if (name === null) {
    await page.click('#nameCancel');
  } else {
    await page.type('#txtStudent', name);
    await page.click('#nameOk');
  }
  await page.waitForFunction(() => !document.getElementById('nameDialog'));
}

// undefined: the name was given before and is not asked again.
async function downloadResults(page, name) {
  await page.click('#cmdSaveResults');
  if (name !== undefined) await answerName(page, name);
}

// The downloaded file against the schema, and as the creator's class
// results read it (`quizmake --results`): its standard output.
function validateResults(text, t) {
  const file = join(tempFolder(t), 'results.bqresults.json');
  writeFileSync(file, text);
  const run = spawnSync('python3', [join(repository, 'tests', 'scripts', 'validate_json.py'),
    join(repository, 'docs', 'results-format.schema.json'), file], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  const read = spawnSync(quizmake, ['--results', file], { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '' } });
  assert.equal(read.status, 0, read.stderr);
  return { ...JSON.parse(text), classTable: read.stdout };
}

describe(`explanations and results in ${browserName}`, () => {
  let explainedUrl;
  before(() => { explainedUrl = exportSampleQuiz(folder, explainedSamplePath, '--language', 'en'); });

  // Each kind: what is answered first (no explanation yet), what judges it,
  // the explanation then, and one more step with what it shows after.
  const kinds = [
    { id: 'cmdMultiple', answer: (page) => keys(page, 'aac'), judge: (page) => page.click('#cmdScore'),
      shown: `Your answer: c (right)\n${explained.mc3}`,
      then: (page) => page.click('#cmdPrev'), thenShown: `Your answer: a    Right answer: b\n${explained.mc2}` },
    { id: 'cmdTrue', answer: (page) => keys(page, 'ttf'), judge: (page) => page.click('#cmdScore'),
      shown: `Your answer: False (right)\n${explained.tf3}`,
      then: (page) => page.click('#cmdPrev'), thenShown: `Your answer: True    Right answer: False\n${explained.tf2}` },
    { id: 'cmdFill', answer: (page) => page.type('#txtAnswer', 'the EARTH '), judge: (page) => page.keyboard.press('Enter'),
      shown: explained.fill1, then: (page) => page.click('#cmdNext'), thenShown: '' },
    { id: 'cmdMatching', answer: fillBoxes, judge: (page) => page.click('#cmdScore'),
      shown: explained.matching, then: (page) => page.click('#Command1'), thenShown: '' },
    // The essay's explanation only on request, and only once the answers
    // have been printed or copied.
    { id: 'cmdEssay',
      answer: async (page) => {
        await page.type('#txtAnswer', 'Grey dust.');
        assert.equal(await page.$eval('#mnuExplanation', (b) => b.disabled), true);
      },
      judge: async (page) => {
        await page.evaluate(() => { window.print = () => {}; });
        await page.click('#mnuPrint');
        await answerName(page, null);
        await page.click('#mnuExplanation');
      },
      shown: explained.essay1, then: (page) => page.click('#cmdNext'), thenShown: '' },
  ];
  async function keys(page, letters) { for (const letter of letters) await page.keyboard.press(letter); }

  for (const kind of kinds) {
    it(`shows the explanation in ${kind.id} only once the answer is judged`, async () => {
      const page = await open(explainedUrl);
      await openKind(page, kind.id);
      await kind.answer(page);
      assert.equal(await explanationOf(page), '');
      await kind.judge(page);
      assert.equal(await explanationOf(page), kind.shown);
      assert.equal(await page.$eval('#lblExplanation', (n) => n.getAttribute('role')), 'status');
      await kind.then(page);
      assert.equal(await explanationOf(page), kind.thenShown);
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  }

  it('has no explanation panel for a quiz without explanations', async () => {
    const page = await open();
    for (const id of ['cmdMultiple', 'cmdFill']) {
      await openKind(page, id);
      assert.equal(await page.$('#lblExplanation'), null, id);
      await backToMain(page);
    }
    await page.close();
  });

  it('accepts every accepted answer of a blank and shows the first as the right answer', async () => {
    const page = await open(explainedUrl);
    await openKind(page, 'cmdFill');
    // question, typed, right or the right answer shown
    const cases = [[1, 'the earth', true], [1, ' EARTH', true], [1, 'the planet earth', 'Earth'],
      [2, 'sol', true], [2, 'Sunny', 'Sun'], [3, ' Eight ', true], [3, '8', true], [4, 'rust', 'Mars']];
    for (const [number, typed, right] of cases) {
      while (!(await text(page, '#caption')).startsWith(`Fill-in-the-Blank Question ${number} `)) await page.click('#cmdNext');
      await page.$eval('#txtAnswer', (box) => { box.value = ''; });
      await page.type('#txtAnswer', typed);
      await page.keyboard.press('Enter');
      assert.equal(await text(page, '#lblCheck'), right === true ? 'Correct!' : 'Wrong', typed);
      assert.equal(await page.$eval('#lblCorrect', (n) => (n.hidden ? null : n.lastChild.textContent)), right === true ? null : right);
    }
    await page.close();
  });

  it('sums up the answers and downloads them as a results file the schema accepts', async (t) => {
    const page = await open(explainedUrl);
    const scores = {};
    await openKind(page, 'cmdMultiple');
    scores.multipleChoice = await answerChoices(page, 'abb', { byKeys: true });
    assert.deepEqual(await axeViolations(page), []);
    await backToMain(page);
    await openKind(page, 'cmdTrue');
    scores.trueFalse = await answerChoices(page, 'tft', { byKeys: true });
    await backToMain(page);
    await openKind(page, 'cmdMatching');
    await fillBoxes(page);
    await page.click('#cmdScore');
    scores.matching = await text(page, '#lblScore');
    await backToMain(page);
    await openKind(page, 'cmdFill');
    for (const typed of ['the earth', 'moon']) {
      await page.type('#txtAnswer', typed);
      await page.keyboard.press('Enter');
      await page.click('#cmdNext');
    }
    await backToMain(page);
    await openKind(page, 'cmdEssay');
    await page.type('#txtAnswer', 'Grey dust, a black sky.');
    await page.click('#mnuExit');
    await answerDialog(page, 'yes');

    await page.click('#cmdResults');
    await page.waitForSelector('#tblResults');
    const table = await page.$$eval('#tblResults tbody tr', (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
    const wrongOf = (score) => Number(score.split(' ')[0]);
    const matchingWrong = wrongOf(scores.matching);
    assert.deepEqual(table.slice(0, 5), [['Multiple choice', '3', '2', '1'], ['Matching', '5', String(5 - matchingWrong), String(matchingWrong)],
      ['Essay', '1', '–', '–'], ['True or false', '3', '2', '1'], ['Fill in the blank', '2', '1', '1']]);
    const right = 2 + 2 + 1 + 5 - matchingWrong;
    assert.equal(await text(page, '#lblOverall'), `Overall: ${right} of 13 scored answers right (${Math.round((100 * right) / 13)} %)`);
    assert.equal(await text(page, '#lblPassed'), 'This quiz sets no pass mark.');
    assert.deepEqual(await axeViolations(page), []);
    // F1's help comes back to the results.
    await page.keyboard.press('F1');
    await page.waitForSelector('#helpViewer');
    await page.click('#mnuExit');
    await page.waitForSelector('#tblResults');

    await catchDownloads(page);
    await page.click('#cmdSaveResults');
    await page.waitForSelector('#nameDialog[open]');
    assert.deepEqual(await axeViolations(page), []);
    await answerName(page, null);
    await downloadResults(page, 'Zoë Ünal');
    // The name is asked once per attempt.
    await downloadResults(page);
    const files = await downloads(page);
    assert.equal(files.length, 2);
    const day = new Date().toISOString().slice(0, 10);
    assert.match(files[0].name, new RegExp(`^solar_system_explained - Zoë Ünal - \\d{4}-\\d\\d-\\d\\d\\.bqresults\\.json$`));
    assert.ok(files[0].name.includes(day.slice(0, 4)));
    const results = validateResults(files[0].text, t);
    assert.equal(results.quiz.sha256, createHash('sha256').update(readFileSync(explainedSamplePath)).digest('hex'));
    assert.deepEqual([results.quiz.file, results.quiz.title, results.student],
      ['solar_system_explained.thq', 'Brightquill sample quiz: Our Solar System, with explanations', 'Zoë Ünal']);
    for (const kind of ['multipleChoice', 'trueFalse', 'matching']) {
      assert.equal(results.totals[kind].wrong, wrongOf(scores[kind]), kind);
      assert.equal(results.totals[kind].answered, results.answers.filter((a) => a.kind === kind).length, kind);
    }
    assert.deepEqual(results.totals.fillInBlank, { answered: 2, right: 1, wrong: 1, written: 0 });
    assert.deepEqual(results.totals.overall, { answered: 14, right, wrong: 13 - right, written: 1 });
    assert.equal(results.totals.passed, null);
    assert.equal(results.totals.choice, undefined);
    assert.deepEqual(results.answers.map((a) => a.kind), [...Array(3).fill('multipleChoice'), ...Array(5).fill('matching'), 'essay',
      ...Array(3).fill('trueFalse'), 'fillInBlank', 'fillInBlank']);
    assert.deepEqual(results.answers[1], { kind: 'multipleChoice', number: 2, question: 'Which of these is a star?', given: 'b. The Sun',
      right: 'b. The Sun', correct: true, explanation: explained.mc2 });
    assert.equal(results.answers[12].given, 'the earth');
    assert.equal(results.answers[12].correct, true);
    assert.equal(results.answers[3].explanation, explained.matching);
    assert.equal(results.answers[8].given, 'Grey dust, a black sky.');
    assert.match(results.classTable, new RegExp(`^Zoë Ünal\t${right}\t`, 'm'));
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('keeps the file\'s numbers, letters and explanations in a shuffled quiz', async (t) => {
    const here = tempFolder(t);
    // Question n: its right choice is "Right n", at letter b in the file.
    const mc = [1, 2, 3].flatMap((n) => [`${n}. Question ${n}`, `a. Wrong ${n}a`, `b. Right ${n}`, `c. Wrong ${n}c`, 'b', 'url. ', 'mm. ', `why. Because ${n}.`]);
    const quiz = writeQuiz(here, ['|settings|', 'shuffle questions: yes', 'shuffle choices: yes', '|end|', '|multiple choice|', ...mc, '|end|']);
    const out = join(here, 'shuffled.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const page = await open(pathToFileURL(out).href);
    await openKind(page, 'cmdMultiple');
    const shownOrder = [];
    for (let place = 1; place <= 3; place += 1) {
      const n = Number((await text(page, '#Label1')).split(' ')[1]);
      shownOrder.push(n);
      const choices = await page.$$eval('.choice', (nodes) => nodes.map((c) => c.textContent.trim()));
      await page.click(`#lblanswer${choices.findIndex((c) => c.endsWith(`Right ${n}`)) + 1}`);
    }
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '0 Wrong!');
    assert.match(await explanationOf(page), new RegExp(`\\(right\\)\nBecause ${shownOrder[2]}\\.$`));
    await backToMain(page);
    await catchDownloads(page);
    await page.click('#cmdResults');
    await page.waitForSelector('#cmdSaveResults');
    await downloadResults(page, 'Kim');
    const results = validateResults((await downloads(page))[0].text, t);
    assert.deepEqual(results.answers.map((a) => [a.number, a.question, a.given, a.correct, a.explanation]),
      [1, 2, 3].map((n) => [n, `Question ${n}`, `b. Right ${n}`, true, `Because ${n}.`]));
    assert.equal(typeof results.settings.shuffleSeed, 'number');
    await page.close();
  });

  it('says passed or not passed by the quiz pass mark, the share compared exactly', async (t) => {
    const here = tempFolder(t);
    const questions = [1, 2, 3, 4, 5].flatMap((n) => [`${n}. Statement ${n}`, 'true', 'url. ', 'mm. ']);
    const quiz = writeQuiz(here, ['|settings|', 'pass mark: 60', '|end|', '|true false|', ...questions, '|end|']);
    const out = join(here, 'pass.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const page = await open(pathToFileURL(out).href);
    await catchDownloads(page);
    for (const [answers, said, passed] of [[null, 'Pass mark: 60 %. No answer has been scored yet.', null],
      ['tttff', 'Passed', true], ['ttfff', 'Not passed', false]]) {
      if (answers) {
        await openKind(page, 'cmdTrue');
        await answerChoices(page, answers, { byKeys: true });
        await page.click('#mnuExit');
        await page.waitForSelector('#cmdResults');
      }
      await page.click('#cmdResults');
      await page.waitForSelector('#lblPassed');
      assert.equal(await text(page, '#lblPassed'), said);
      await downloadResults(page, answers ? undefined : 'Kim');
      await page.click('#cmdClose');
      await page.waitForSelector('#cmdResults');
      const files = await downloads(page);
      const results = validateResults(files[files.length - 1].text, t);
      assert.deepEqual([results.settings.passMarkPercent, results.totals.passed], [60, passed], said);
    }
    await page.close();
  });
});
