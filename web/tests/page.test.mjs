// The exported sample played as a student plays it, in a real browser
// (BROWSER=chrome or firefox): every kind by keys and by clicks, the scores
// of the desktop windows, drafts, the printed essay, accessibility, a phone's
// width, and a hostile quiz.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';
import { exportSample, exportSampleQuiz, exportWeb, samplePath, tempFolder, writeQuiz } from './quizzes.mjs';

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
    await page.click('#mnuPrint');
    assert.equal(await page.evaluate(() => window.printCalled), true);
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
    await page.keyboard.press('Enter');
    assert.equal(await text(page, '#caption'), 'Choice Question 3 of 5');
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
      '|fill in the blank|', `1. ${evil(5)} [   ]`, `[${evil(6)}]`, '', '|end|',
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
    for (let n = 1; n <= 9; n += 1) assert.ok(all.includes(evil(n)), `text ${n} shown literally`);
    assert.equal(await page.evaluate(() => window.owned), undefined);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
});
