// The LMS package under a real SCORM run-time (scorm-again), in a real
// browser (BROWSER=chrome or firefox): the package exported by quizmake and
// unpacked, its launch page framed by a platform page that holds the
// run-time's API, the sample played as a student plays it; then the CMI data
// the platform would store: status, score, interactions, suspend data.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, join, relative, resolve } from 'node:path';
import { launch } from './browsers.mjs';
import { quizmake, samplePath, tempFolder, writeQuiz } from './quizzes.mjs';

const browserName = process.env.BROWSER ?? 'chrome';
const require = createRequire(import.meta.url);
const runtimePath = require.resolve('scorm-again');

// quizmake --export-scorm as a teacher runs it.
function exportScorm(quiz, out, ...options) {
  const run = spawnSync(quizmake, ['--export-scorm', quiz, '-o', out, ...options], {
    encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '' },
  });
  return { status: run.status, report: run.stderr };
}

function unpack(zip, folder) {
  const run = spawnSync('unzip', ['-q', '-o', zip, '-d', folder], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return folder;
}

function filesUnder(folder) {
  return readdirSync(folder, { recursive: true })
    .filter((name) => statSync(join(folder, name)).isFile())
    .map((name) => name.split('\\').join('/'))
    .sort();
}

// The platform: a page whose window holds the run-time's API and frames the
// package's launch page, as a learning platform frames its SCOs.
const platformPage = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Platform</title>
<script src="/runtime.js"></script></head><body><iframe id="sco" style="width:1000px;height:800px"></iframe>
<script>
window.startSco = (version, stored, query = '') => {
  const settings = { autocommit: false, logLevel: 5 };
  const api = version === '2004' ? new Scorm2004API(settings) : new Scorm12API(settings);
  if (stored) api.loadFromJSON(stored);
  window.refusals = 0;
  window.commits = 0;
  const commit = version === '2004' ? 'Commit' : 'LMSCommit';
  const realCommit = api[commit].bind(api);
  api[commit] = (...args) => {
    window.commits += 1;
    if (window.refusals > 0) { window.refusals -= 1; return 'false'; }
    return realCommit(...args);
  };
  window[version === '2004' ? 'API_1484_11' : 'API'] = api;
  document.getElementById('sco').src = '/package/index.html' + query;
};
window.cmi = () => JSON.parse(JSON.stringify((window.API_1484_11 ?? window.API).cmi));
window.leaveSco = () => { document.getElementById('sco').src = 'about:blank'; };
</script></body></html>`;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.png': 'image/png', '.wav': 'audio/wav', '.oga': 'audio/ogg', '.webm': 'video/webm', '.xml': 'text/xml' };

function serve(folderOf) {
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    let file = null;
    if (path === '/platform.html') {
      response.writeHead(200, { 'content-type': 'text/html' });
      response.end(platformPage);
      return;
    }
    if (path === '/runtime.js') file = runtimePath;
    else if (path.startsWith('/package/')) {
      const root = folderOf();
      const wanted = resolve(root, decodeURIComponent(path.slice('/package/'.length)));
      if (!relative(root, wanted).startsWith('..')) file = wanted;
    }
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'content-type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch (e) {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// The sample's right answers, by the desktop's rules: multiple choice
// "abcaac", true/false "tftft", each term with the definition of its number.
const rightMc = 'abcaac';
const rightTf = 'tftft';
const student = {
  mc: 'aaaaaa',
  tf: 'ttttt',
  fill: [' earth  ', 'moon', 'JUPITER', 'Mars', '8'],
  fillRight: [true, false, true, false, true],
  // The definition (by its number in the quiz) each term gets: 4 and 5 swapped.
  matching: [1, 2, 3, 5, 4],
  essays: ['The Sun holds the planets.\nGravity does it.', 'Mars is red because of rust.', 'Pluto is a dwarf planet.'],
};
const definitions = ['The planet closest to the Sun', 'The hottest planet, wrapped in thick clouds',
  'The only planet known to have life', 'The red planet, with the tallest volcano', 'The largest planet, a giant ball of gas'];
const expectedRight = 3 + 3 + 3 + 3;
const scoredCount = 6 + 5 + 5 + 5;

let browser;
let server;
let packageFolder;

before(async () => {
  browser = await launch(browserName);
  server = await serve(() => packageFolder);
});
after(async () => {
  await browser?.close();
  server?.close();
});

const platformUrl = () => `http://127.0.0.1:${server.address().port}/platform.html`;

async function openPlatform(version, stored = null, { query = '', beforeStart } = {}) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.setViewport({ width: 1100, height: 900 });
  await beforeStart?.(page);
  await page.goto(platformUrl());
  await page.evaluate((v, s, q) => window.startSco(v, s, q), version, stored, query);
  const frame = await scoFrame(page);
  await frame.waitForSelector('#app .view');
  page.problems = problems;
  return { page, frame };
}

async function scoFrame(page) {
  for (let tries = 0; tries < 100; tries += 1) {
    const frame = page.frames().find((f) => new URL(f.url(), 'http://x').pathname === '/package/index.html');
    if (frame) return frame;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('the package did not load');
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function answerDialog(frame, answer) {
  await frame.waitForSelector('#dialog[open]');
  await frame.click(`#dialog-${answer}`);
  await frame.waitForFunction(() => !document.getElementById('dialog').open);
}

// Leaving the essays asks whether they were printed or copied: yes.
async function exitView(frame) {
  const fromEssays = await frame.$eval('#app', (n) => n.dataset.view === 'Essay');
  await frame.click('#mnuExit');
  if (fromEssays) await answerDialog(frame, 'yes');
  await frame.waitForSelector('#cmdMultiple');
}

const choiceIds = { a: 'lblanswer1', b: 'lblanswer2', c: 'lblanswer3', t: 'lblanswer1', f: 'lblanswer2' };
async function answerChoices(frame, kindButton, letters) {
  await frame.click(`#${kindButton}`);
  await frame.waitForSelector('#lblanswer1');
  for (const letter of letters) await frame.click(`#${choiceIds[letter]}`);
  await exitView(frame);
}

async function playSample(frame, { essays = student.essays } = {}) {
  await answerChoices(frame, 'cmdMultiple', student.mc);
  await answerChoices(frame, 'cmdTrue', student.tf);
  await frame.click('#cmdFill');
  for (const [i, answer] of student.fill.entries()) {
    await frame.type('#txtAnswer', answer);
    await frame.click('#cmdCheck');
    if (i < student.fill.length - 1) await frame.click('#cmdNext');
  }
  await exitView(frame);
  await frame.click('#cmdMatching');
  const shown = await frame.$$eval('.definition', (nodes) => nodes.map((n) => n.textContent.trim()));
  for (const [row, definition] of student.matching.entries()) {
    await frame.click(`#lblDefOrder_${shown.indexOf(definitions[definition - 1])}`);
    await frame.click(`#lblHolder_${row}`);
  }
  await exitView(frame);
  await frame.click('#cmdEssay');
  await frame.waitForSelector('#txtAnswer');
  for (const [i, essay] of essays.entries()) {
    await frame.$eval('#txtAnswer', (area, text) => {
      area.value = text;
      area.dispatchEvent(new Event('input', { bubbles: true }));
    }, essay);
    if (i < essays.length - 1) await frame.click('#cmdNext');
  }
}

// The interactions as the run-time holds them, last record per id.
function interactionsOf(cmi) {
  const list = Object.values(cmi.interactions ?? {}).filter((v) => v && typeof v === 'object' && 'id' in v);
  return new Map(list.map((record) => [record.id, record]));
}

const versions = [
  { name: '1.2', wrong: 'wrong', response: 'student_response', tf: (l) => l, matching: (t, d) => `${t}.${d}`, essayType: 'fill-in',
    status: (cmi) => cmi.core.lesson_status, score: (cmi) => cmi.core.score, suspend: (cmi) => cmi.suspend_data,
    resumeData: (cmi) => ({ suspend_data: cmi.suspend_data, core: { lesson_status: cmi.core.lesson_status, lesson_location: cmi.core.lesson_location } }) },
  { name: '2004', wrong: 'incorrect', response: 'learner_response', tf: (l) => (l === 't' ? 'true' : 'false'), matching: (t, d) => `${t}[.]${d}`, essayType: 'long-fill-in',
    status: (cmi) => cmi.completion_status, score: (cmi) => cmi.score, suspend: (cmi) => cmi.suspend_data,
    resumeData: (cmi) => ({ suspend_data: cmi.suspend_data, completion_status: cmi.completion_status, location: cmi.location }) },
];

for (const version of versions) {
  describe(`the SCORM ${version.name} package in ${browserName}`, () => {
    let folder;
    let zip;
    before(() => {
      folder = tempFolder();
      const quizFolder = join(folder, 'sample');
      cpSync(dirname(samplePath), quizFolder, { recursive: true });
      zip = join(folder, `sample-${version.name}.zip`);
      const exported = exportScorm(join(quizFolder, 'solar_system.thq'), zip, '--scorm', version.name, '--language', 'en', '--title', 'Solar system homework');
      assert.equal(exported.status, 0, exported.report);
      packageFolder = unpack(zip, join(folder, 'unpacked'));
    });

    it('lists every file of the zip in its manifest and launches the quiz page', () => {
      const manifest = readFileSync(join(packageFolder, 'imsmanifest.xml'), 'utf8');
      const listed = [...manifest.matchAll(/<file href="([^"]+)"\/>/g)].map((m) => m[1]).sort();
      assert.deepEqual(listed, filesUnder(packageFolder).filter((name) => name !== 'imsmanifest.xml'));
      assert.ok(listed.some((name) => name.startsWith('media/')), 'the attachments are files of their own');
      assert.match(manifest, /<resource identifier="quiz-page" type="webcontent" adlcp:scorm[tT]ype="sco" href="index.html">/);
      assert.match(manifest, /<item identifier="quiz" identifierref="quiz-page">\s*<title>Solar system homework<\/title>/);
      if (version.name === '1.2') {
        assert.match(manifest, /xmlns="http:\/\/www.imsproject.org\/xsd\/imscp_rootv1p1p2"/);
        assert.match(manifest, /xmlns:adlcp="http:\/\/www.adlnet.org\/xsd\/adlcp_rootv1p2"/);
        assert.match(manifest, /<schemaversion>1.2<\/schemaversion>/);
      } else {
        for (const ns of ['imscp_v1p1', 'adlcp_v1p3', 'adlseq_v1p3', 'adlnav_v1p3', 'imsss']) assert.match(manifest, new RegExp(`xmlns(:\\w+)?="http://www.(imsglobal|adlnet).org/xsd/${ns}"`));
        assert.match(manifest, /<schemaversion>2004 4th Edition<\/schemaversion>/);
      }
      // No attachment inside the page itself.
      assert.doesNotMatch(readFileSync(join(packageFolder, 'index.html'), 'utf8'), /data:(image|audio|video)\//);
    });

    it('records every answer, the score and the status when the student finishes', async () => {
      const { page, frame } = await openPlatform(version.name);
      assert.equal(version.status(await page.evaluate(() => window.cmi())), 'incomplete');
      await playSample(frame);
      await exitView(frame);
      // Finish asks while a question is unanswered: here none is.
      await frame.click('#cmdFinish');
      await answerDialog(frame, 'ok');
      const cmi = await page.evaluate(() => window.cmi());
      assert.equal(version.status(cmi), 'completed');
      const score = version.score(cmi);
      assert.deepEqual([Number(score.raw), Number(score.min), Number(score.max)], [expectedRight, 0, scoredCount]);
      if (version.name === '2004') assert.equal(Number(score.scaled), Math.round((10000 * expectedRight) / scoredCount) / 10000);
      const records = interactionsOf(cmi);
      const result = (right) => (right ? 'correct' : version.wrong);
      for (const [i, letter] of [...student.mc].entries()) {
        const record = records.get(`multiple-choice-${i + 1}`);
        assert.equal(record.type, 'choice');
        assert.equal(record[version.response], letter);
        assert.equal(record.result, result(letter === rightMc[i]));
        assert.equal(record.correct_responses['0'].pattern, rightMc[i]);
      }
      for (const [i, letter] of [...student.tf].entries()) {
        const record = records.get(`true-false-${i + 1}`);
        assert.equal(record.type, 'true-false');
        assert.equal(record[version.response], version.tf(letter));
        assert.equal(record.result, result(letter === rightTf[i]));
      }
      for (const [i, answer] of student.fill.entries()) {
        const record = records.get(`fill-in-blank-${i + 1}`);
        assert.equal(record.type, 'fill-in');
        assert.equal(record[version.response], answer);
        assert.equal(record.result, result(student.fillRight[i]));
      }
      for (const [i, definition] of student.matching.entries()) {
        const record = records.get(`matching-${i + 1}`);
        assert.equal(record.type, 'matching');
        assert.equal(record[version.response], version.matching(i + 1, definition));
        assert.equal(record.result, result(definition === i + 1));
      }
      for (const [i, essay] of student.essays.entries()) {
        const record = records.get(`essay-${i + 1}`);
        assert.equal(record.type, version.essayType);
        assert.equal(record[version.response], essay.replace(/\n/g, ' '));
        assert.equal(record.result, 'neutral');
      }
      assert.match(records.get('multiple-choice-1').latency, version.name === '1.2' ? /^\d{2,4}:\d\d:\d\d(\.\d\d?)?$/ : /^PT\d+H\d+M[\d.]+S$/);
      // The essays whole, line breaks and all, in the suspend data.
      assert.deepEqual(JSON.parse(version.suspend(cmi))[7], student.essays);
      assert.deepEqual(page.problems, []);
      await page.close();
    });

    it('resumes at the same answers on the next launch', async () => {
      const first = await openPlatform(version.name);
      await playSample(first.frame);
      await first.page.evaluate(() => window.leaveSco());
      await pause(300);
      const stored = await first.page.evaluate(() => window.cmi());
      assert.equal(version.name === '1.2' ? stored.core.exit : stored.exit, 'suspend');
      assert.equal(version.status(stored), 'incomplete');
      await first.page.evaluate(() => localStorage.clear());
      await first.page.close();

      const { page, frame } = await openPlatform(version.name, version.resumeData(stored));
      // Back in the essay view where the student left, with the essays and no draft question.
      await frame.waitForSelector('#txtAnswer');
      assert.equal(await frame.$eval('#app', (n) => n.dataset.view), 'Essay');
      assert.equal(await frame.$('#dialog[open]'), null);
      assert.equal(await frame.$eval('#txtAnswer', (n) => n.value), student.essays[2]);
      await exitView(frame);
      await frame.click('#cmdMultiple');
      await frame.waitForSelector('#cmdScore:not([hidden])');
      await frame.click('#cmdScore');
      assert.equal(await frame.$eval('#lblScore', (n) => n.textContent), '3 Wrong!');
      await exitView(frame);
      await frame.click('#cmdFill');
      assert.equal(await frame.$eval('#txtAnswer', (n) => n.value), student.fill[student.fill.length - 1]);
      await exitView(frame);
      await frame.click('#cmdMatching');
      const boxes = await frame.$$eval('.box', (nodes) => nodes.map((n) => n.textContent));
      assert.ok(boxes.every((letter) => /^[a-e]$/.test(letter)), `boxes ${boxes}`);
      assert.equal(await frame.$eval('#cmdScore', (b) => b.disabled), false);
      await frame.click('#cmdScore');
      assert.equal(await frame.$eval('#lblScore', (n) => n.textContent), '2 Wrong!');
      assert.deepEqual(page.problems, []);
      await page.close();
    });

    it('keeps the answers when the platform refuses a commit, says so, and sends them with the next', async () => {
      const { page, frame } = await openPlatform(version.name);
      await page.evaluate(() => { window.refusals = 1; });
      await frame.click('#cmdMultiple');
      await frame.click('#lblanswer2');
      await frame.waitForSelector('#lms-notice:not([hidden])', { timeout: 5000 });
      assert.match(await frame.$eval('#lms-notice', (n) => n.textContent), /did not take your answers/);
      const kept = await frame.evaluate(() => Object.entries(localStorage).find(([key]) => key.startsWith('brightquill-scorm-'))?.[1]);
      assert.equal(JSON.parse(kept).pending, true);
      assert.equal(JSON.parse(JSON.parse(kept).state)[3], 'b-----');
      await frame.click('#lblanswer1');
      await frame.waitForSelector('#lms-notice[hidden]', { timeout: 5000 });
      const cmi = await page.evaluate(() => window.cmi());
      assert.equal(JSON.parse(version.suspend(cmi))[3], 'ba----');
      assert.equal(JSON.parse(JSON.parse(await frame.evaluate(() => Object.entries(localStorage).find(([key]) => key.startsWith('brightquill-scorm-'))[1])).pending), false);
      await frame.evaluate(() => localStorage.clear());
      await page.close();
    });

    it('asks before finishing with unanswered questions', async () => {
      const { page, frame } = await openPlatform(version.name);
      await frame.click('#cmdFinish');
      await frame.waitForSelector('#dialog[open]');
      assert.equal(await frame.$eval('#dialog-text', (n) => n.textContent), `Questions not answered yet: ${scoredCount + 3}. Do you want to finish anyway?`);
      await answerDialog(frame, 'no');
      assert.equal(version.status(await page.evaluate(() => window.cmi())), 'incomplete');
      await page.close();
    });
  });
}

// The second sample: one multiple-choice question (a) and five choice
// questions, keys b, a c d, a, a b, a.
const choiceKeys = ['b', 'acd', 'a', 'ab', 'a'];
const choiceStudent = ['b', 'ac', 'a', 'ab', 'b'];

async function answerSets(frame, sets) {
  for (const set of sets) {
    const many = await frame.$eval('#cmdNext', (b) => !b.hidden);
    for (const letter of set) await frame.click(`#${many ? 'chkAnswer' : 'optAnswer'}${letter.charCodeAt(0) - 96}`);
    if (many) await frame.click('#cmdNext');
  }
}

for (const version of versions) {
  describe(`choice questions in the SCORM ${version.name} package in ${browserName}`, () => {
    const set = (letters) => [...letters].join(version.name === '1.2' ? ',' : '[,]');
    before(() => {
      const folder = tempFolder();
      cpSync(dirname(samplePath), join(folder, 'sample'), { recursive: true });
      const zip = join(folder, 'planets.zip');
      const exported = exportScorm(join(folder, 'sample', 'planets_choice.thq'), zip, '--scorm', version.name, '--language', 'en');
      assert.equal(exported.status, 0, exported.report);
      packageFolder = unpack(zip, join(folder, 'unpacked'));
    });

    it('records each as a choice interaction with its set as the pattern, and counts it in the score', async () => {
      const { page, frame } = await openPlatform(version.name);
      await answerChoices(frame, 'cmdMultiple', 'a');
      await frame.click('#cmdChoice');
      await frame.waitForSelector('#optAnswer1');
      await answerSets(frame, choiceStudent);
      await exitView(frame);
      await frame.click('#cmdFinish');
      await answerDialog(frame, 'ok');
      const cmi = await page.evaluate(() => window.cmi());
      const score = version.score(cmi);
      // The multiple-choice question and three of the five sets.
      assert.deepEqual([Number(score.raw), Number(score.max)], [4, 6]);
      const records = interactionsOf(cmi);
      for (const [i, answer] of choiceStudent.entries()) {
        const record = records.get(`choice-${i + 1}`);
        assert.equal(record.type, 'choice');
        assert.equal(record[version.response], set(answer));
        assert.equal(record.correct_responses['0'].pattern, set(choiceKeys[i]));
        assert.equal(record.result, answer === choiceKeys[i] ? 'correct' : version.wrong, `question ${i + 1}`);
      }
      assert.deepEqual(page.problems, []);
      await page.close();
    });

    it('resumes at the same sets on the next launch', async () => {
      const first = await openPlatform(version.name);
      await first.frame.click('#cmdChoice');
      await first.frame.waitForSelector('#optAnswer1');
      await answerSets(first.frame, choiceStudent.slice(0, 3));
      await first.page.evaluate(() => window.leaveSco());
      await pause(300);
      const stored = await first.page.evaluate(() => window.cmi());
      assert.deepEqual(JSON.parse(version.suspend(stored))[10], choiceStudent.slice(0, 3));
      await first.page.evaluate(() => localStorage.clear());
      await first.page.close();

      const { page, frame } = await openPlatform(version.name, version.resumeData(stored));
      await frame.waitForSelector('.choice-list');
      assert.equal(await frame.$eval('#caption', (n) => n.textContent), 'Choice Question 4 of 5');
      await frame.click('#cmdPrev');
      await frame.click('#cmdPrev');
      const ticked = await frame.$$eval('.choice:not([hidden])', (nodes) => nodes.map((n) => n.getAttribute('aria-checked')));
      assert.deepEqual(ticked, ['true', 'false', 'true', 'false', 'false']);
      // Next takes the set as it stands, then a step to question 4.
      await frame.click('#cmdNext');
      await frame.click('#cmdNextQuestion');
      await answerSets(frame, choiceStudent.slice(3));
      await frame.click('#cmdScore');
      assert.equal(await frame.$eval('#lblScore', (n) => n.textContent), '2 Wrong!');
      assert.deepEqual(page.problems, []);
      // The other version's package is the same quiz: none of these answers stay in its browser.
      await frame.evaluate(() => localStorage.clear());
      await page.close();
    });
  });
}

describe(`a package in ${browserName}`, () => {
  it('tells the student when essays are too long for SCORM 1.2 and keeps them in the browser', async (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, ['|essay|', '1. Write at length.', 'url. ', '2. And again.', 'url. ', '|end|', '']);
    const zip = join(folder, 'long.zip');
    assert.equal(exportScorm(quiz, zip, '--language', 'en').status, 0);
    packageFolder = unpack(zip, join(folder, 'unpacked'));
    const { page, frame } = await openPlatform('1.2');
    await frame.click('#cmdEssay');
    const long = 'Planets '.repeat(700);
    await frame.$eval('#txtAnswer', (area, text) => { area.value = text; area.dispatchEvent(new Event('input', { bubbles: true })); }, long);
    await frame.waitForSelector('#lms-notice:not([hidden])', { timeout: 5000 });
    assert.match(await frame.$eval('#lms-notice', (n) => n.textContent), /too long/);
    const cmi = await page.evaluate(() => window.cmi());
    assert.ok(cmi.suspend_data.length <= 4096);
    assert.equal(JSON.parse(cmi.suspend_data)[7], null);
    // The whole essay is in the browser's draft, and the first 255
    // characters reach the platform as the interaction's response.
    const draft = await frame.evaluate(() => Object.entries(localStorage).find(([key]) => key.startsWith('brightquill-essay-'))?.[1]);
    assert.equal(JSON.parse(draft).answers[0], long);
    assert.equal(interactionsOf(cmi).get('essay-1').student_response, long.slice(0, 255));
    await frame.evaluate(() => localStorage.clear());
    await page.close();
  });

  it('works as the plain page without a platform, with no word of SCORM', async (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, ['|true false|', '1. The Sun is a star.', 'true', 'url. ', 'mm. ', '|end|', '']);
    const zip = join(folder, 'plain.zip');
    assert.equal(exportScorm(quiz, zip, '--language', 'en').status, 0);
    packageFolder = unpack(zip, join(folder, 'unpacked'));
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/package/index.html`);
    await page.waitForSelector('#app .view');
    assert.equal(await page.$('#cmdFinish'), null);
    assert.equal(await page.$('#lms-notice'), null);
    assert.doesNotMatch(await page.$eval('body', (b) => b.innerText), /SCORM|platform/i);
    await page.click('#cmdTrue');
    await page.click('#lblanswer1');
    await page.waitForSelector('#cmdScore:not([hidden])');
    await page.click('#cmdScore');
    assert.equal(await page.$eval('#lblScore', (n) => n.textContent), '0 Wrong!');
    assert.equal(await page.$('#lms-notice'), null);
    await page.close();
  });
});

// Every accepted answer of a blank is a correct response, and the page's
// explanations show inside the platform as in the plain page.
for (const version of versions) {
  describe(`extra accepted answers in the SCORM ${version.name} package in ${browserName}`, () => {
    it('records each accepted answer as a correct response and judges by all of them', async (t) => {
      const folder = tempFolder(t);
      const quiz = writeQuiz(folder, ['|fill in the blank|',
        '1. We live on [    ].', '[Earth]', 'also. the Earth', 'also. Terra', 'also. Terra', 'why. The third planet from the Sun.', '',
        '2. The red planet is [    ].', '[Mars]', '', '|end|', '']);
      const zip = join(folder, 'also.zip');
      assert.equal(exportScorm(quiz, zip, '--scorm', version.name, '--language', 'en').status, 0);
      packageFolder = unpack(zip, join(folder, 'unpacked'));
      const { page, frame } = await openPlatform(version.name);
      await frame.click('#cmdFill');
      for (const [i, answer] of [' TERRA', 'Mars'].entries()) {
        await frame.type('#txtAnswer', answer);
        await frame.click('#cmdCheck');
        assert.equal(await frame.$eval('#lblCheck', (n) => n.textContent), 'Correct!');
        assert.equal(await frame.$eval('#lblExplanation', (n) => n.textContent), i === 0 ? 'The third planet from the Sun.' : '');
        if (i === 0) await frame.click('#cmdNext');
      }
      await frame.click('#mnuExit');
      await frame.waitForSelector('#cmdFinish');
      await frame.click('#cmdFinish');
      await answerDialog(frame, 'ok');
      const records = interactionsOf(await page.evaluate(() => window.cmi()));
      const patterns = (id) => Object.values(records.get(id).correct_responses).map((r) => r.pattern).filter((p) => p !== undefined);
      const pattern = (answer) => (version.name === '2004' ? `{case_matters=false}${answer}` : answer);
      assert.deepEqual(patterns('fill-in-blank-1'), ['Earth', 'the Earth', 'Terra'].map(pattern));
      assert.deepEqual(patterns('fill-in-blank-2'), ['Mars'].map(pattern));
      assert.equal(records.get('fill-in-blank-1').result, 'correct');
      assert.deepEqual(page.problems, []);
      await page.close();
    });
  });
}

// The quiz's settings in a package: the pass mark in the status, extra time
// from the platform's launch data, the attempt kept with the answers and the
// drawn order reported by the file's numbers and letters.
describe(`a package with settings in ${browserName}`, () => {
  // The clock the test moves, in every frame (see settings.test.mjs).
  const testClock = (minutesOn) => {
    let now = Date.UTC(2026, 0, 5, 9, 0, 0) + minutesOn * 60000;
    Date.now = () => now;
    const beats = [];
    window.setInterval = (beat) => beats.push(beat);
    window.clearInterval = (id) => { beats[id - 1] = null; };
    window.advanceClock = (seconds) => { now += seconds * 1000; for (const beat of beats) beat?.(); };
  };
  const tf = (n, answer) => [`${n}. Statement ${n}.`, answer, 'url. ', 'mm. '];
  const packageOf = (t, lines, version) => {
    const folder = tempFolder(t);
    const zip = join(folder, 'set.zip');
    const exported = exportScorm(writeQuiz(folder, lines), zip, '--scorm', version, '--language', 'en');
    assert.equal(exported.status, 0, exported.report);
    packageFolder = unpack(zip, join(folder, 'unpacked'));
  };
  const dialogText = async (frame) => {
    await frame.waitForSelector('#dialog[open]');
    return frame.$eval('#dialog-text', (n) => n.textContent);
  };

  for (const version of versions) {
    it(`sets passed or failed by the pass mark, SCORM ${version.name}`, async (t) => {
      packageOf(t, ['|settings|', 'pass mark: 60', '|end|', '|true false|', ...[1, 2, 3, 4, 5].flatMap((n) => tf(n, 'true')), '|end|', ''], version.name);
      // 3 of 5 reach 60 percent exactly; 2 of 5 miss it.
      for (const [answers, passed] of [['tttff', true], ['ttfff', false]]) {
        const { page, frame } = await openPlatform(version.name);
        await frame.click('#cmdTrue');
        for (const letter of answers) await frame.click(`#${choiceIds[letter]}`);
        await frame.click('#mnuExit');
        await frame.click('#cmdFinish');
        await answerDialog(frame, 'ok');
        const cmi = await page.evaluate(() => window.cmi());
        const status = version.name === '1.2' ? cmi.core.lesson_status : cmi.success_status;
        assert.equal(status, passed ? 'passed' : 'failed', answers);
        if (version.name === '2004') assert.equal(cmi.completion_status, 'completed');
        await page.evaluate(() => localStorage.clear());
        await page.close();
      }
    });
  }

  it('declares the extra time of --extra-time as the launch data of its item', (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, ['|settings|', 'time limit: 10', '|end|', '|true false|', ...tf(1, 'true'), '|end|', '']);
    const cases = [
      ['1.2', '25%', 0, '<adlcp:datafromlms>extra-time=25</adlcp:datafromlms>'],
      ['2004', ' Unlimited ', 0, '<adlcp:dataFromLMS>extra-time=unlimited</adlcp:dataFromLMS>'],
      ['2004', null, 0, null],
      ['1.2', 'lots', 2, null],
    ];
    for (const [version, extra, status, element] of cases) {
      const zip = join(folder, `extra-${version}-${status}.zip`);
      const exported = exportScorm(quiz, zip, '--scorm', version, ...(extra === null ? [] : ['--extra-time', extra]));
      assert.equal(exported.status, status, exported.report);
      if (status !== 0) {
        assert.equal(exported.report, `quizmake: --extra-time takes a percentage from 0 to 1000 or "unlimited", not "${extra}"\n`);
        continue;
      }
      const manifest = readFileSync(join(unpack(zip, join(folder, `unpacked-${version}-${extra}`)), 'imsmanifest.xml'), 'utf8');
      const item = manifest.match(/<item identifier="quiz"[^]*?<\/item>/)[0];
      if (element) assert.match(item, new RegExp(`<title>quiz.thq</title>\\s*${element}`), extra);
      else assert.doesNotMatch(item, /fromlms/i);
    }
  });

  it('takes extra time from the launch data, the page address first', async (t) => {
    packageOf(t, ['|settings|', 'time limit: 10', '|end|', '|true false|', ...tf(1, 'true'), '|end|', ''], '2004');
    const cases = [
      ['extra-time=50', '', 'This quiz has a time limit of 15 minutes. Start?'],
      ['?extra-time=20%', '', 'This quiz has a time limit of 12 minutes. Start?'],
      ['extra-time=50', '?extra-time=25', 'This quiz has a time limit of 13 minutes. Start?'],
      ['extra-time=soon', '', 'This quiz has a time limit of 10 minutes. Start?'],
      ['extra-time=unlimited', '', null],
    ];
    for (const [launchData, query, question] of cases) {
      const { page, frame } = await openPlatform('2004', { launch_data: launchData }, { query });
      if (question) assert.equal(await dialogText(frame), question, launchData);
      else assert.equal(await frame.$eval('#cmdTrue', (b) => b.disabled), false, launchData);
      await page.close();
    }
  });

  it('keeps the clock and the order with the answers, and reports each answer by its number and letter in the file', async (t) => {
    const mc = (n, right) => [`${n}. Question ${n}?`, `a. first ${n}`, `b. second ${n}`, `c. third ${n}`, right, 'url. ', 'mm. '];
    const right = { 'Question 1?': 'second 1', 'Question 2?': 'third 2', 'Question 3?': 'first 3' };
    packageOf(t, ['|settings|', 'time limit: 10', 'shuffle questions: yes', 'shuffle choices: yes', '|end|',
      '|multiple choice|', ...mc(1, 'b'), ...mc(2, 'c'), ...mc(3, 'a'), '|end|', ''], '1.2');
    const first = await openPlatform('1.2', null, { beforeStart: (page) => page.evaluateOnNewDocument(testClock, 0) });
    assert.equal(await dialogText(first.frame), 'This quiz has a time limit of 10 minutes. Start?');
    await answerDialog(first.frame, 'yes');
    await first.frame.waitForSelector('#cmdMultiple:not([disabled])');
    await first.frame.click('#cmdMultiple');
    const shown = [];
    for (let n = 1; n <= 3; n += 1) {
      const [question, ...choices] = await first.frame.$$eval('#Label1, .choice', (nodes) => nodes.map((node) => node.textContent.trim()));
      shown.push(question);
      await first.frame.click(`#lblanswer${choices.findIndex((c) => c.endsWith(right[question])) + 1}`);
    }
    await first.page.evaluate(() => window.leaveSco());
    await pause(300);
    const stored = await first.page.evaluate(() => window.cmi());
    const records = interactionsOf(stored);
    for (const [n, letter] of [[1, 'b'], [2, 'c'], [3, 'a']]) {
      assert.equal(records.get(`multiple-choice-${n}`).student_response, letter);
      assert.equal(records.get(`multiple-choice-${n}`).result, 'correct');
    }
    assert.equal(JSON.parse(stored.suspend_data)[3], 'bca');
    await first.page.evaluate(() => localStorage.clear());
    await first.page.close();

    // The next launch, 2 minutes on: no question, the clock from its start, the same order.
    const { page, frame } = await openPlatform('1.2', version12Resume(stored), { beforeStart: (p) => p.evaluateOnNewDocument(testClock, 2) });
    await frame.waitForSelector('#lblTimeLeft:not([hidden])');
    assert.equal(await frame.$('#dialog[open]'), null);
    await frame.evaluate(() => window.advanceClock(1));
    assert.equal(await frame.$eval('#lblTimeLeft', (n) => n.textContent), 'Time left: 7:59');
    // Back where the student was: the last question shown.
    assert.equal(await frame.$eval('#caption', (n) => n.textContent), 'Multiple Choice Question 3 of 3');
    await frame.click('#cmdPrev');
    await frame.click('#cmdPrev');
    const again = [];
    for (let n = 1; n <= 3; n += 1) {
      again.push(await frame.$eval('#Label1', (node) => node.textContent.trim()));
      if (n < 3) await frame.click('#cmdNextQuestion');
    }
    assert.deepEqual(again, shown);
    await frame.click('#cmdScore');
    assert.equal(await frame.$eval('#lblScore', (n) => n.textContent), '0 Wrong!');
    await page.close();
  });

  it("reports a choice question's set of shuffled answers by the file's letters", async (t) => {
    packageOf(t, ['|settings|', 'shuffle choices: yes', '|end|', '|choice|', '1. Which are even?', 'a. two', 'b. three', 'c. four',
      'd. five', 'e. six', 'a c e', 'url. ', 'mm. ', '|end|', ''], '2004');
    const { page, frame } = await openPlatform('2004');
    await frame.click('#cmdChoice');
    const shown = await frame.$$eval('.choice:not([hidden])', (nodes) => nodes.map((n) => n.textContent.slice(3)));
    // The even ones and five: the file's a, c, d, e, whatever their places.
    for (const [i, answer] of shown.entries()) if (answer !== 'three') await frame.click(`#chkAnswer${i + 1}`);
    await frame.click('#cmdNext');
    await frame.click('#mnuExit');
    await frame.click('#cmdFinish');
    await answerDialog(frame, 'ok');
    const cmi = await page.evaluate(() => window.cmi());
    const record = interactionsOf(cmi).get('choice-1');
    assert.deepEqual([record.learner_response, record.correct_responses['0'].pattern, record.result], ['a[,]c[,]d[,]e', 'a[,]c[,]e', 'incorrect']);
    assert.deepEqual(JSON.parse(cmi.suspend_data)[10], ['acde']);
    await page.evaluate(() => localStorage.clear());
    await page.close();
  });
});

function version12Resume(cmi) {
  return { suspend_data: cmi.suspend_data, core: { lesson_status: cmi.core.lesson_status, lesson_location: cmi.core.lesson_location } };
}
