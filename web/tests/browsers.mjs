// Debian's own browsers, headless, driven by puppeteer-core: Chromium over
// the DevTools protocol, Firefox over WebDriver BiDi. Nothing is downloaded.
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const executables = {
  chrome: ['/usr/bin/chromium'],
  firefox: ['/usr/bin/firefox-esr', '/usr/bin/firefox'],
};

export function browserPath(name) {
  return executables[name].find((path) => existsSync(path));
}

// Each launch has a profile of its own, removed when the browser closes.
export async function launch(name, { colorScheme } = {}) {
  const executablePath = browserPath(name);
  if (!executablePath) throw new Error(`no ${name} on this machine`);
  const profile = mkdtempSync(join(tmpdir(), `brightquill-${name}-`));
  let browser;
  if (name === 'chrome') {
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--allow-file-access-from-files'];
    // Chromium's sandbox refuses to start as root, as CI runs.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({ browser: 'chrome', executablePath, args, headless: true, userDataDir: profile });
  } else {
    browser = await puppeteer.launch({
      browser: 'firefox', executablePath, headless: true, userDataDir: profile,
      extraPrefsFirefox: {
        'browser.shell.checkDefaultBrowser': false,
        'datareporting.policy.dataSubmissionEnabled': false,
        // 0 dark, 1 light: what prefers-color-scheme answers.
        'layout.css.prefers-color-scheme.content-override': colorScheme === 'dark' ? 0 : 1,
      },
      env: { ...process.env, MOZ_HEADLESS: '1' },
    });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
