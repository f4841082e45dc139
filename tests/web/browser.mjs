// The page served from its folder and opened in Debian's chromium,
// headless: for the browser tests and the page's benchmark.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';

// Serves `folder` until stop() is called; resolves with its address.
export async function servePage(folder) {
  const server = spawn('python3', [path.join(kRepository, 'web/serve-page.py'), folder],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  let printed = '';
  while (!/http:\S+/.test(printed)) {
    const [chunk] = await once(server.stdout, 'data');
    printed += chunk;
  }
  return { url: printed.match(/http:\S+/)[0], stop: () => server.kill() };
}

// The page of `folder` served and a browser launched before the tests of
// a file, both gone after them: {server, browser}, filled in by then.
export function servedForTests(folder) {
  const served = {};
  before(async () => {
    served.server = await servePage(folder);
    served.browser = await launchBrowser();
  });
  after(async () => {
    await served.browser?.close();
    served.server?.stop();
  });
  return served;
}

export function launchBrowser() {
  // The machine's user may be root, for whom chromium has no sandbox.
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ['--no-sandbox', '--lang=ja', '--font-render-hinting=none'],
  });
}

// A new page at `url`, the viewport in CSS pixels at `ratio` device pixels
// each, ready for input. Unless it `shares` the browser's storage with the
// other pages that do, it has storage of its own, so that no recovery copy
// or setting of another test reaches it. Without `filePickers` the page has
// the File System Access API's pickers taken away, and opens and saves
// through its own dialogs and downloads, as in a browser without them.
export async function openPage(browser, url,
  { width = 800, height = 600, ratio = 1, filePickers = true, shares = false } = {}) {
  const context = shares ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  if (!shares) page.once('close', () => context.close().catch(() => {}));
  if (!filePickers) {
    await page.evaluateOnNewDocument(() => {
      for (const picker of ['showOpenFilePicker', 'showSaveFilePicker']) {
        Object.defineProperty(window, picker, { value: undefined });
      }
    });
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.goto(url);
  await page.waitForFunction(() => window.zuzever?.ready, { timeout: 30000 });
  page.errors = errors;
  return page;
}
