// A quiz's settings in the exported page, in a real browser (BROWSER=chrome
// or firefox): the time limit with a clock the test moves (Date.now and the
// page's beat replaced before the page runs, so nothing waits for real
// time), extra time from the page's address, a clock and an order that
// survive a reload, Start again, and the drawn order of questions, choices
// and definitions, scored by the answers' texts.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';
import { exportWeb, tempFolder, writeQuiz } from './quizzes.mjs';

const browserName = process.env.BROWSER ?? 'chrome';
const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The page's clock: a time of day that moves only when the test says, kept
// in the browser so that it goes on over a reload; every announcement the
// live region makes is noted.
function testClock() {
  // Documents without storage (about:blank) have a clock that is not kept.
  const store = (() => { try { return window.localStorage; } catch (e) { return null; } })();
  let now = Number(store?.getItem('test-clock')) || Date.UTC(2026, 0, 5, 9, 0, 0);
  Date.now = () => now;
  const beats = [];
  window.setInterval = (beat) => beats.push(beat);
  window.clearInterval = (id) => { beats[id - 1] = null; };
  window.advanceClock = (seconds) => {
    now += seconds * 1000;
    store?.setItem('test-clock', String(now));
    for (const beat of beats) beat?.();
  };
  window.heard = [];
  new MutationObserver(() => {
    const said = document.getElementById('announcer')?.textContent;
    if (said && window.heard[window.heard.length - 1] !== said) window.heard.push(said);
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

const mcQuestion = (n, right = 'a') => [`${n}. Question ${n}?`, `     a. first ${n}`, `     b. second ${n}`, `     c. third ${n}`, `   ${right}`, 'url. ', 'mm. '];
const settingsLines = (...lines) => ['|settings|', ...lines, '|end|'];

let browser;
let folder;
before(async () => {
  folder = tempFolder();
  browser = await launch(browserName);
});
after(async () => browser?.close());

// quizmake's page of a quiz written from `lines`, with the hash that keys
// what the page keeps in the browser.
function exported(name, lines) {
  const here = join(folder, name);
  mkdirSync(here, { recursive: true });
  const quiz = writeQuiz(here, lines);
  const out = join(here, `${name}.html`);
  const result = exportWeb(quiz, out, '--language', 'en');
  assert.equal(result.status, 0, result.report);
  return { url: pathToFileURL(out).href, sha256: createHash('sha256').update(readFileSync(quiz)).digest('hex') };
}

// A new tab on a fresh browser state, with the test's clock.
async function open(url, { kept = {} } = {}) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  await page.evaluateOnNewDocument(testClock);
  await page.goto(url);
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, JSON.stringify(value));
  }, kept);
  await page.reload();
  await page.waitForSelector('#app .view');
  return page;
}
const text = (page, selector) => page.$eval(selector, (node) => node.textContent);
const dialogText = async (page) => {
  await page.waitForSelector('#dialog[open]');
  return text(page, '#dialog-text');
};
// Answers the page's dialog; done when it has closed, or asks the next question.
async function answerDialog(page, answer) {
  const asked = await dialogText(page);
  await page.click(`#dialog-${answer}`);
  await page.waitForFunction((before) => !document.getElementById('dialog').open
    || document.getElementById('dialog-text').textContent !== before, {}, asked);
}
const advance = (page, seconds) => page.evaluate((s) => window.advanceClock(s), seconds);
const heard = (page) => page.evaluate(() => new Promise((done) => setTimeout(() => done(window.heard), 60)));
const timeLeft = (page) => page.$eval('#lblTimeLeft', (n) => ({ text: n.hidden ? null : n.textContent, warning: n.classList.contains('warning') }));

describe(`a timed quiz in ${browserName}`, () => {
  let quiz;
  before(() => {
    quiz = exported('timed', [...settingsLines('time limit: 10'),
      '|multiple choice|', ...mcQuestion(1), ...mcQuestion(2), '|end|',
      '|fill in the blank|', '1. The Sun is a [   ].', '[star]', '', '|end|',
      '|essay|', '1. Why?', 'url. ', '|end|',
      '|matching|', '1. one', '2. two', '', 'a. 1', 'b. 2', '', 'url. ', '|end|']);
  });

  it('asks before the clock starts, warns at 5 minutes and 1 minute left, and takes no answers after the end', async () => {
    const page = await open(quiz.url);
    assert.equal(await dialogText(page), 'This quiz has a time limit of 10 minutes. Start?');
    // Nothing to answer before the student agrees.
    assert.equal(await page.$eval('#cmdMultiple', (b) => b.disabled), true);
    await answerDialog(page, 'yes');
    assert.equal(await page.$eval('#cmdMultiple', (b) => b.disabled), false);
    // Each step: seconds on, the time shown in the main view, the warning, what was heard.
    const steps = [
      [0, 'Time left: 10:00', false, []],
      [299, 'Time left: 5:01', false, []],
      [1, 'Time left: 5:00', false, ['5 minutes left']],
      [239, 'Time left: 1:01', false, ['5 minutes left']],
      [1, 'Time left: 1:00', true, ['5 minutes left', '1 minute left']],
    ];
    for (const [seconds, shown, warning, said] of steps) {
      await advance(page, seconds);
      assert.deepEqual(await timeLeft(page), { text: shown, warning }, shown);
      assert.deepEqual(await heard(page), said, shown);
    }
    // Every question view shows it too, the warning with a contrast axe accepts.
    await page.click('#cmdMultiple');
    assert.deepEqual(await timeLeft(page), { text: 'Time left: 1:00', warning: true });
    await page.evaluate(axeSource);
    const axe = await page.evaluate(() => window.axe.run('#lblTimeLeft', { runOnly: ['wcag2aa'] }));
    assert.deepEqual(axe.violations.map((v) => v.id), []);
    // Question 1 wrong, question 2 right, before the end.
    await page.click('#lblanswer2');
    await page.click('#lblanswer1');
    await advance(page, 60);
    assert.equal(await dialogText(page), 'The time is up. Your answers stay on screen, but no more answers can be given.');
    await answerDialog(page, 'ok');
    assert.deepEqual(await timeLeft(page), { text: 'Time is up.', warning: true });
    // The answers given stay; no other is taken, by click or by key; the score still shows.
    await page.click('#lblanswer3');
    await page.keyboard.press('b');
    assert.equal(await text(page, '#caption'), 'Multiple Choice Question 2 of 2');
    assert.deepEqual(await page.$$eval('.choice', (nodes) => nodes.map((n) => n.getAttribute('aria-checked'))), ['true', 'false', 'false']);
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '1 Wrong!');
    await page.click('#cmdPrev');
    assert.deepEqual(await page.$$eval('.choice', (nodes) => nodes.map((n) => n.getAttribute('aria-checked'))), ['false', 'true', 'false']);
    await page.click('#mnuExit');
    await page.click('#cmdFill');
    assert.equal(await page.$eval('#txtAnswer', (n) => n.readOnly), true);
    assert.equal(await page.$eval('#cmdCheck', (n) => n.disabled), true);
    await page.click('#mnuExit');
    await page.click('#cmdMatching');
    assert.equal(await page.$eval('#lblDefOrder_0', (n) => n.disabled), true);
    await page.click('#mnuExit');
    // Essays can still be printed and copied.
    await page.click('#cmdEssay');
    assert.equal(await page.$eval('#txtAnswer', (n) => n.readOnly), true);
    assert.deepEqual(await page.$$eval('#mnuPrint, #mnuPaste', (nodes) => nodes.map((n) => n.disabled)), [false, false]);
    // Said once only.
    await advance(page, 5);
    assert.equal(await page.$('#dialog[open]'), null);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('gives the extra time of the page address, and the normal limit for a value it cannot read', async () => {
    const cases = [
      ['?extra-time=25', 'This quiz has a time limit of 13 minutes. Start?', 'Time left: 12:30'],
      ['?extra-time=50%25', 'This quiz has a time limit of 15 minutes. Start?', 'Time left: 15:00'],
      ['?extra-time=1000', 'This quiz has a time limit of 110 minutes. Start?', 'Time left: 1:50:00'],
      ['?extra-time=UNLIMITED', null, null],
      ['?extra-time=1001', 'This quiz has a time limit of 10 minutes. Start?', 'Time left: 10:00'],
      ['?extra-time=-5', 'This quiz has a time limit of 10 minutes. Start?', 'Time left: 10:00'],
      ['?extra-time=lots', 'This quiz has a time limit of 10 minutes. Start?', 'Time left: 10:00'],
    ];
    for (const [query, question, shown] of cases) {
      const page = await open(quiz.url + query);
      if (question) {
        assert.equal(await dialogText(page), question, query);
        await answerDialog(page, 'yes');
        assert.equal((await timeLeft(page)).text, shown, query);
      } else {
        assert.equal(await page.$('#dialog[open]'), null, query);
        assert.equal(await page.$('#lblTimeLeft'), null, query);
        assert.equal(await page.$eval('#cmdMultiple', (b) => b.disabled), false, query);
      }
      await page.close();
    }
  });

  it('keeps its clock over a reload, begins anew with Start again, and stays closed when the student declines', async () => {
    const page = await open(quiz.url);
    await answerDialog(page, 'yes');
    await advance(page, 180);
    await page.reload();
    await page.waitForSelector('#cmdMultiple');
    assert.equal(await page.$('#dialog[open]'), null);
    assert.equal((await timeLeft(page)).text, 'Time left: 7:00');
    await page.click('#mnuStartAgain');
    assert.equal(await dialogText(page), 'Start this quiz again? The clock starts again from the beginning.');
    await answerDialog(page, 'no');
    assert.equal((await timeLeft(page)).text, 'Time left: 7:00');
    await page.click('#mnuStartAgain');
    await answerDialog(page, 'yes');
    assert.equal(await dialogText(page), 'This quiz has a time limit of 10 minutes. Start?');
    await answerDialog(page, 'no');
    // The page acts on the answer after the dialog has closed.
    await page.waitForSelector('#cmdMultiple[disabled]');
    // Declined: Start again asks the start question alone.
    await page.click('#mnuStartAgain');
    assert.equal(await dialogText(page), 'This quiz has a time limit of 10 minutes. Start?');
    await answerDialog(page, 'yes');
    await page.waitForFunction(() => document.getElementById('lblTimeLeft')?.textContent === 'Time left: 10:00', { timeout: 5000 })
      .catch(() => {});
    assert.equal((await timeLeft(page)).text, 'Time left: 10:00');
    await page.close();
  });
});

describe(`a shuffled quiz in ${browserName}`, () => {
  const definitions = ['the first', 'the second', 'the third', 'the fourth', 'the fifth'];
  let quiz;
  before(() => {
    quiz = exported('shuffled', [...settingsLines('shuffle questions: yes', 'shuffle choices: yes'),
      '|multiple choice|', ...mcQuestion(1, 'a'), ...mcQuestion(2, 'b'), ...mcQuestion(3, 'c'), ...mcQuestion(4, 'a'), '|end|',
      '|true false|', '1. One is true.', 'true', 'url. ', 'mm. ', '2. Two is false.', 'false', 'url. ', 'mm. ', '3. Three is true.', 'true', 'url. ', 'mm. ', '|end|',
      '|matching|', ...definitions.map((_, i) => `${i + 1}. term ${i + 1}`), '', ...definitions.map((d, i) => `${'abcde'[i]}. ${d}`), '', 'url. ', '|end|']);
  });

  // What the student sees: every question of a kind, with its choices.
  async function questionsShown(page, id, count) {
    await page.click(`#${id}`);
    const shown = [];
    for (let n = 1; n <= count; n += 1) {
      shown.push(await page.$$eval('#Label1, .choice', (nodes) => nodes.map((node) => node.textContent.trim())));
      if (n < count) await page.click('#cmdNextQuestion');
    }
    await page.click('#mnuExit');
    return shown;
  }
  const definitionsShown = async (page) => {
    await page.click('#cmdMatching');
    const shown = await page.$$eval('.definition', (nodes) => nodes.map((n) => n.textContent.trim()));
    await page.click('#mnuExit');
    return shown;
  };

  it('shows the order drawn for the attempt again after a reload, relettered, and another after Start again', async () => {
    const page = await open(quiz.url, { kept: { [`brightquill-attempt-${quiz.sha256}`]: { started: Date.now(), seed: 7 } } });
    const first = { mc: await questionsShown(page, 'cmdMultiple', 4), tf: await questionsShown(page, 'cmdTrue', 3), matching: await definitionsShown(page) };
    // Every question once, each choice under the letter of its place.
    assert.deepEqual(first.mc.map(([q]) => q).sort(), ['Question 1?', 'Question 2?', 'Question 3?', 'Question 4?']);
    for (const [, ...choices] of first.mc) assert.deepEqual(choices.map((c) => c.slice(0, 2)), ['a.', 'b.', 'c.']);
    assert.deepEqual(first.matching.slice().sort(), definitions.slice().sort());
    await page.reload();
    await page.waitForSelector('#cmdMultiple');
    assert.deepEqual({ mc: await questionsShown(page, 'cmdMultiple', 4), tf: await questionsShown(page, 'cmdTrue', 3), matching: await definitionsShown(page) }, first);
    // Seed 7 draws neither the file's order nor the file's choices.
    assert.notDeepEqual(first.mc.map(([q]) => q), ['Question 1?', 'Question 2?', 'Question 3?', 'Question 4?']);
    await page.click('#mnuStartAgain');
    await answerDialog(page, 'yes');
    await page.waitForSelector('#cmdMultiple:not([disabled])');
    const kept = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), `brightquill-attempt-${quiz.sha256}`);
    assert.notEqual(kept.seed, 7);
    await page.close();
  });

  it('shows the matching terms in the order drawn, the same after a reload, scored and saved by their numbers in the file', async () => {
    const page = await open(quiz.url, { kept: { [`brightquill-attempt-${quiz.sha256}`]: { started: Date.now(), seed: 7 } } });
    const rowsShown = async () => {
      await page.click('#cmdMatching');
      return page.$$eval('.matching .row', (rows) => rows.map((row) => [...row.querySelectorAll('.term, .order, .definition')].map((n) => n.textContent.trim())));
    };
    const rows = await rowsShown();
    const terms = rows.map(([term]) => term);
    assert.deepEqual(terms.slice().sort(), ['term 1', 'term 2', 'term 3', 'term 4', 'term 5']);
    assert.notDeepEqual(terms, ['term 1', 'term 2', 'term 3', 'term 4', 'term 5']);
    assert.deepEqual(rows.map(([, order]) => order), ['1.', '2.', '3.', '4.', '5.']);
    await page.reload();
    await page.waitForSelector('#cmdMatching');
    assert.deepEqual(await rowsShown(), rows);
    // Term n goes with the nth definition of the file, wherever either is shown.
    const shownDefinitions = rows.map(([, , definition]) => definition);
    for (const [row, term] of terms.entries()) {
      await page.click(`#lblDefOrder_${shownDefinitions.indexOf(definitions[Number(term.split(' ')[1]) - 1])}`);
      await page.click(`#lblHolder_${row}`);
    }
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '0 Wrong!');
    await page.click('#mnuExit');
    await page.click('#cmdResults');
    // What the page hands the browser to download, kept instead.
    await page.evaluate(() => {
      window.downloads = [];
      const create = URL.createObjectURL.bind(URL);
      URL.createObjectURL = (blob) => { window.downloads.push(blob); return create(blob); };
      HTMLAnchorElement.prototype.click = () => {};
    });
    await page.click('#cmdSaveResults');
    await page.waitForSelector('#nameDialog[open]');
    await page.type('#txtStudent', 'Kim');
    await page.click('#nameOk');
    await page.waitForFunction(() => window.downloads.length > 0);
    const saved = JSON.parse(await page.evaluate(() => window.downloads[0].text()));
    assert.deepEqual(saved.answers.filter((a) => a.kind === 'matching').map((a) => [a.number, a.question, a.given, a.right, a.correct]),
      [1, 2, 3, 4, 5].map((n) => [n, `term ${n}`, ...Array(2).fill(`${'abcde'[n - 1]}. ${definitions[n - 1]}`), true]),
      "the file's letters, whatever order the definitions were shown in");
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('scores every choice by its text wherever it is shown', async () => {
    const right = { 'Question 1?': 'first 1', 'Question 2?': 'second 2', 'Question 3?': 'third 3', 'Question 4?': 'first 4' };
    for (const seed of [1, 2, 3]) {
      const page = await open(quiz.url, { kept: { [`brightquill-attempt-${quiz.sha256}`]: { started: Date.now(), seed } } });
      await page.click('#cmdMultiple');
      // All right, then all wrong: the choice after the right one.
      for (const [pick, wrong] of [[0, 0], [1, 4]]) {
        for (let n = 1; n <= 4; n += 1) {
          const [question, ...choices] = await page.$$eval('#Label1, .choice', (nodes) => nodes.map((node) => node.textContent.trim()));
          const place = (choices.findIndex((c) => c.endsWith(right[question])) + pick) % 3;
          await page.click(`#lblanswer${place + 1}`);
        }
        await page.click('#cmdScore');
        assert.equal(await text(page, '#lblScore'), `${wrong} Wrong!`, `seed ${seed}`);
        for (let n = 4; n > 1; n -= 1) await page.click('#cmdPrev');
      }
      await page.close();
    }
  });

  it("shows a choice question's answers in the order drawn, the key following their texts, the same after a reload", async () => {
    const even = ['two', 'four', 'six'];
    const choice = exported('choice', [...settingsLines('shuffle choices: yes'),
      '|choice|', '1. Which are even?', 'a. two', 'b. three', 'c. four', 'd. five', 'e. six', 'a c e', 'url. ', 'mm. ',
      '2. Which is one?', 'a. one', 'b. ten', 'c. hundred', 'a', 'url. ', 'mm. ', '|end|']);
    const page = await open(choice.url, { kept: { [`brightquill-attempt-${choice.sha256}`]: { started: Date.now(), seed: 7 } } });
    const answersShown = () => page.$$eval('.choice:not([hidden])', (nodes) => nodes.map((n) => n.textContent));
    await page.click('#cmdChoice');
    const first = await answersShown();
    assert.deepEqual(first.map((a) => a.slice(0, 3)), ['a. ', 'b. ', 'c. ', 'd. ', 'e. ']);
    assert.deepEqual(first.map((a) => a.slice(3)).sort(), ['five', 'four', 'six', 'three', 'two']);
    assert.notDeepEqual(first.map((a) => a.slice(3)), ['two', 'three', 'four', 'five', 'six']);
    for (const [i, answer] of first.entries()) if (even.includes(answer.slice(3))) await page.click(`#chkAnswer${i + 1}`);
    await page.click('#cmdNext');
    const second = await answersShown();
    await page.click(`#optAnswer${second.findIndex((a) => a.endsWith('one')) + 1}`);
    await page.click('#cmdScore');
    assert.equal(await text(page, '#lblScore'), '0 Wrong!');
    await page.reload();
    await page.waitForSelector('#cmdChoice');
    await page.click('#cmdChoice');
    assert.deepEqual(await answersShown(), first);
    assert.deepEqual(page.problems, []);
    await page.close();
  });

  it('draws each order of three choices about as often as every other', async () => {
    const many = exported('many', [...settingsLines('shuffle choices: yes'),
      '|multiple choice|', ...Array.from({ length: 30 }, (_, i) => mcQuestion(i + 1)).flat(), '|end|']);
    const counts = new Map();
    const page = await open(many.url);
    for (let seed = 1; seed <= 20; seed += 1) {
      await page.evaluate((key, value) => localStorage.setItem(key, value), `brightquill-attempt-${many.sha256}`, JSON.stringify({ started: 0, seed }));
      await page.reload();
      await page.waitForSelector('#cmdMultiple');
      await page.click('#cmdMultiple');
      // Each question's choices in the order shown, read in one go.
      const orders = await page.evaluate(() => Array.from({ length: 30 }, () => {
        const order = [...document.querySelectorAll('.choice')].map((node) => node.textContent.trim().split(' ')[1]).join(' ');
        document.getElementById('cmdNextQuestion').click();
        return order;
      }));
      for (const order of orders) counts.set(order, (counts.get(order) ?? 0) + 1);
    }
    await page.close();
    // 600 draws of 6 orders: chi-square with 5 degrees of freedom under 20.5 (p = 0.001).
    assert.equal(counts.size, 6);
    const expected = 600 / 6;
    const chiSquare = [...counts.values()].reduce((sum, seen) => sum + (seen - expected) ** 2 / expected, 0);
    assert.ok(chiSquare < 20.5, `chi-square ${chiSquare.toFixed(1)} of ${JSON.stringify([...counts])}`);
  });
});
