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
    // A failure after the browser was updated shows the version it came with.
    console.log(`chromium ${await served.browser.version()}`);
  });
  after(async () => {
    await served.browser?.close();
    served.server?.stop();
  });
  return served;
}

// The page asks for its language in the address: chromium has ignored
// flags such as --lang before.
export function launchBrowser() {
  // The machine's user may be root, for whom chromium has no sandbox.
  return puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: ['--no-sandbox', '--font-render-hinting=none'],
  });
}

const kLanguages = ['ja', 'en'];

// A new page of the server at `url` in `language` (?lang=), the viewport in
// CSS pixels at `ratio` device pixels each, ready for input. It has storage
// of its own, closed with it, so that no recovery copy or setting of
// another test reaches it; pages of one test that share storage (a tab
// closed and the next visit) are given the same `storage`, a browser
// context the test made and closes. Downloads go to the folder
// `downloads`. Without `filePickers` the page has the File System Access
// API's pickers taken away, and opens and saves through its own dialogs
// and downloads, as in a browser without them.
export async function openPage(browser, url, { language, width = 800, height = 600, ratio = 1,
  filePickers = true, storage = null, downloads = null } = {}) {
  if (!kLanguages.includes(language)) throw new Error(`openPage: the language must be one of ${kLanguages}, not ${language}`);
  const context = storage ?? await browser.createBrowserContext(
    downloads ? { downloadBehavior: { policy: 'allow', downloadPath: downloads } } : {});
  const page = await context.newPage();
  if (!storage) page.once('close', () => context.close().catch(() => {}));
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
  const address = new URL(url);
  address.searchParams.set('lang', language);
  await page.goto(address.href);
  await page.waitForFunction(() => window.zuzever?.ready, { timeout: 30000 });
  const shown = await page.evaluate(() => document.documentElement.lang);
  if (shown !== language) throw new Error(`the page asked for ${language} speaks ${shown}`);
  page.errors = errors;
  return page;
}
