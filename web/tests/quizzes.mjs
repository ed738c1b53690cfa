// The quizzes the tests export, and the real quizmake that exports them.
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const repository = resolve(here, '..', '..');
export const quizmake = process.env.QUIZMAKE ?? join(repository, 'build', 'bin', 'quizmake');
export const samplePath = join(repository, 'samples', 'solar_system.thq');
// The same planets with explanations and extra accepted answers.
export const explainedSamplePath = join(repository, 'samples', 'solar_system_explained.thq');

export function tempFolder(t) {
  const folder = mkdtempSync(join(tmpdir(), 'brightquill-web-'));
  t?.after?.(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// quizmake --export-web, as a teacher runs it: exit status and report.
export function exportWeb(quiz, out, ...options) {
  const run = spawnSync(quizmake, ['--export-web', quiz, ...(out ? ['-o', out] : []), ...options], {
    encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: 'C.UTF-8', LANGUAGE: '' },
  });
  return { status: run.status, report: run.stderr, out };
}

// A quiz file (CR LF line ends, as the creator writes them) in `folder`,
// with any further files beside it.
export function writeQuiz(folder, lines, files = {}) {
  const quiz = join(folder, 'quiz.thq');
  writeFileSync(quiz, `${lines.join('\r\n')}\r\n`);
  for (const [name, content] of Object.entries(files)) {
    mkdirSync(dirname(join(folder, name)), { recursive: true });
    writeFileSync(join(folder, name), content);
  }
  return quiz;
}

// The sample with its media, exported once into `folder`.
export function exportSample(folder, ...options) {
  return exportSampleQuiz(folder, samplePath, ...options);
}

// One of the sample quizzes with the sample's media, exported into `folder`.
export function exportSampleQuiz(folder, quizPath, ...options) {
  const copy = join(folder, 'sample');
  cpSync(dirname(quizPath), copy, { recursive: true });
  const name = basename(quizPath, '.thq');
  const page = join(folder, `${name}${options.join('')}.html`);
  const result = exportWeb(join(copy, basename(quizPath)), page, ...options);
  if (result.status === 2) throw new Error(`export failed: ${result.report}`);
  return pathToFileURL(page).href;
}
