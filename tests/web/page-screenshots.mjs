// Pictures of the page for docs/: the example of triangle centres at
// device pixel ratios 1 and 2, the construction menu open on the first.
//   node tests/web/page-screenshots.mjs   (after scripts/build-wasm)
import path from 'node:path';

import { kRepository, launchBrowser, openPage, servePage } from './browser.mjs';
import { ScenarioDriver } from './scenario-driver.mjs';

const server = await servePage(path.join(kRepository, 'build-wasm/page'));
const browser = await launchBrowser();
try {
  for (const ratio of [1, 2]) {
    const page = await openPage(browser, server.url, { language: 'ja', width: 900, height: 620, ratio });
    const driver = new ScenarioDriver(page, path.join(kRepository, 'examples'));
    await driver.start();
    await driver.play('file triangle-centres.dat\nmenu mnuLoad');
    if (ratio === 1) await page.click('[data-name="mnuConstruction"]');
    await page.screenshot({ path: path.join(kRepository, `docs/web-page-ratio${ratio}.png`) });
    await page.close();
  }
} finally {
  await browser.close();
  server.stop();
}
