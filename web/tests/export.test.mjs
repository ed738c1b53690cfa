// quizmake --export-web through the real binary: its exit codes, its report
// on standard error, and the one file it writes.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { exportWeb, tempFolder, writeQuiz } from './quizzes.mjs';

// A 2 x 2 BMP, 24 bits: the smallest picture the player shows.
const bmp = Buffer.from('424d460000000000000036000000280000000200000002000000010018000000000010000000130b0000130b00000000000000000000ff000000ff000000000000ff00ff00ff00000000', 'hex');
// A WAV header with no samples: plays as silence.
const wav = Buffer.from('52494646240000005741564566d7420100000001000100401f0000401f0000010008006461746100000000', 'hex');

const question = (n, media, url = '') => [`${n}. Question ${n}?`, 'a. one', 'b. two', 'c. three', 'a', `url. ${url}`, `mm. ${media}`];

describe('quizmake --export-web', () => {
  it('carries everything over with exit code 0 and an empty report', (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, ['|multiple choice|', ...question(1, 'pictures\\dot.bmp', 'pages/p.html'), ...question(2, 'ring.wav'), '|end|', ''],
      { 'pictures/dot.bmp': bmp, 'ring.wav': wav, 'pages/p.html': '<html><body><img src="../pictures/dot.bmp"><a href="q.html">q</a><a href=\'../notes.txt#top\'>notes</a><a href="../../outside.txt">no</a></body></html>',
        'pages/q.html': '<p>q</p>', 'notes.txt': 'notes' });
    writeFileSync(join(folder, '..', 'outside.txt'), 'not the quiz folder');
    t.after(() => rmSync(join(folder, '..', 'outside.txt'), { force: true }));
    const result = exportWeb(quiz, null);
    assert.equal(result.report, '');
    assert.equal(result.status, 0);
    // Beside the quiz by default, with the quiz's name.
    const page = readFileSync(join(folder, 'quiz.html'), 'utf8');
    const data = JSON.parse(page.match(/<script type="application\/json" id="quiz-data">(.*?)<\/script>/s)[1]);
    assert.deepEqual(Object.keys(data.media).sort(), ['pictures\\dot.bmp', 'ring.wav']);
    assert.deepEqual(Object.keys(data.pages).sort(), ['pages/p.html', 'pages/q.html']);
    // The files the pages link inside the quiz folder, and none outside it.
    assert.deepEqual(Object.keys(data.files).sort(), ['notes.txt', 'pictures/dot.bmp']);
    assert.deepEqual(Object.keys(data.texts).sort(), ['de', 'en', 'es', 'fr']);
    assert.match(data.sha256, /^[0-9a-f]{64}$/);
    // One file that fetches nothing: the policy allows nothing from outside.
    const policy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
    assert.match(policy, /^default-src 'none'; script-src 'sha256-[^ ]+'; style-src 'sha256-/);
    assert.doesNotMatch(page, /<link|<script src|<img/);
  });

  it('gives the page the explanations, the extra answers and what the results file says of the quiz', (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, ['Week 1 planets',
      '|multiple choice|', 'why. before any question: skipped', ...question(1, ''), 'why. One', 'why. and two.', ...question(2, ''), '|end|',
      '|fill in the blank|', '1. The [ ] star.', '[Sun]', 'also. Sol', 'also.  the Sun ', 'why. Ours.', '', '|end|',
      '|matching|', '1. a', '2. b', '', 'a. A', 'b. B', '', 'url. ', 'why. Of the section.', '|end|', '']);
    const out = join(folder, 'feedback.html');
    assert.equal(exportWeb(quiz, out).status, 0);
    const data = JSON.parse(readFileSync(out, 'utf8').match(/<script type="application\/json" id="quiz-data">(.*?)<\/script>/s)[1]);
    assert.deepEqual(data.feedback, {
      multipleChoice: { 1: { explanation: 'One and two.' } },
      fillInBlank: { 1: { explanation: 'Ours.', extraAnswers: ['Sol', 'the Sun'] } },
      matching: { 0: { explanation: 'Of the section.' } },
    });
    assert.deepEqual([data.results.file, data.results.title], ['quiz.thq', 'Week 1 planets']);
    assert.deepEqual(data.results.kinds.map((k) => k.key), ['multipleChoice', 'matching', 'essay', 'trueFalse', 'fillInBlank', 'choice']);
    // The readers' sections stay as they were: the new lines are not in them.
    assert.deepEqual(Object.keys(data.quiz.fillInBlank.questions[0]).sort(), ['answer', 'text']);
  });

  it('reports each attachment it leaves out on a line of its own, with exit code 1', (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, [
      '|multiple choice|', ...question(1, 'clip.avi'), ...question(2, 'gone.wav'), '|end|',
      '|true false|', '1. True?', 'true', 'url. missing.html', 'mm. ', '|end|',
      '|choice|', '1. Which?', 'a. one', 'b. two', 'a b', 'url. ', 'mm. gone.bmp', '|end|', ''],
    { 'clip.avi': Buffer.from('RIFF\x10\x00\x00\x00AVI LIST not a video at all') });
    const out = join(folder, 'out.html');
    const result = exportWeb(quiz, out);
    assert.equal(result.status, 1);
    const lines = result.report.trimEnd().split('\n');
    assert.equal(lines.length, 4, result.report);
    assert.match(lines[0], /^Multiple choice question 1: clip\.avi is left out: .+$/);
    assert.equal(lines[1], 'Multiple choice question 2: gone.wav is left out: the file is not there');
    assert.equal(lines[2], 'Choice question 1: gone.bmp is left out: the file is not there');
    assert.equal(lines[3], 'True / false question 1: missing.html is left out: the page is not there');
    assert.ok(existsSync(out));
  });

  for (const [name, lines] of [['holds no question', ['no sections here', '']], ['holds an empty section', ['|essay|', '|end|', '']]]) {
    it(`writes nothing for a quiz that ${name}, with exit code 2`, (t) => {
      const folder = tempFolder(t);
      const out = join(folder, 'out.html');
      const result = exportWeb(writeQuiz(folder, lines), out);
      assert.equal(result.status, 2);
      assert.match(result.report, /^quizmake: .*quiz\.thq holds no question\n$/);
      assert.equal(existsSync(out), false);
    });
  }

  it('gives exit code 2 for a quiz that cannot be read, a bad language or a page that cannot be written', (t) => {
    const folder = tempFolder(t);
    assert.equal(exportWeb(join(folder, 'none.thq'), join(folder, 'a.html')).status, 2);
    const quiz = writeQuiz(folder, ['|essay|', '1. Why?', 'url. ', '|end|', '']);
    const language = exportWeb(quiz, join(folder, 'b.html'), '--language', 'xx');
    assert.equal(language.status, 2);
    assert.match(language.report, /--language must be one of: en, de, fr, es/);
    const unwritable = exportWeb(quiz, join(folder, 'no', 'such', 'folder', 'c.html'));
    assert.equal(unwritable.status, 2);
    assert.match(unwritable.report, /^quizmake: cannot write /);
  });

  it('speaks one language with --language, in place of the page that was there', (t) => {
    const folder = tempFolder(t);
    const quiz = writeQuiz(folder, ['|essay|', '1. Why?', 'url. ', '|end|', '']);
    const out = join(folder, 'page.html');
    writeFileSync(out, 'the page before');
    assert.equal(exportWeb(quiz, out, '--language', 'de').status, 0);
    const page = readFileSync(out, 'utf8');
    assert.match(page, /<html lang="de">/);
    assert.match(page, /"language":"de"/);
  });
});
