// The page in Debian's chromium against the tool: a set of the scenarios
// played through real input give the same report and the same canvas;
// a figure opened, changed and saved on the page loads back in the tool
// with the same report.
//   node --test tests/web/page.test.mjs  (after scripts/build and scripts/build-wasm)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { kRepository, openPage, servedForTests } from './browser.mjs';
import { compareCanvas, printed, readPpm } from './compare.mjs';
import { ScenarioDriver } from './scenario-driver.mjs';

const kTool = process.env.ZUZEVER_TOOL || path.join(kRepository, 'build/zuzever-tool');
const kPage = path.join(kRepository, 'build-wasm/page');
const kScenarios = path.join(kRepository, 'tests/scenarios');
const kReportMenu = 'mnuEditFigDataView';

// Menus, picks and drags, keys, the number dialog, input boxes, questions,
// the new-figure confirmation, the About box, loading and saving.
const kPlayed = process.env.ZUZEVER_SCENARIOS ? process.env.ZUZEVER_SCENARIOS.split(' ') : ['drag_point', 'circumcentre', 'division', 'number_dialog_inputs', 'option_answers',
  'unsaved_changes', 'new_figure', 'about_box', 'locus_traces'];

const served = servedForTests(kPage);

function scratchFolder(name) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `zuzever-web-${name}-`));
  fs.cpSync(path.join(kScenarios, 'figures'), path.join(folder, 'figures'), { recursive: true });
  return folder;
}

function playTool(folder, script, width, height) {
  const file = path.join(folder, 'script.scn');
  fs.writeFileSync(file, script);
  const run = spawnSync(kTool, ['play', file, '--size', `${width}x${height}`, '--language', 'ja'],
    { cwd: folder, encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

async function canvasOf(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, rgba: Array.from(data.data) };
  });
}

const reportWindowText = (page) => page.$eval('#TextViewer pre', (pre) => pre.textContent);

for (const name of kPlayed) {
  test(`scenario ${name} on the page`, async () => {
    const script = fs.readFileSync(path.join(kScenarios, `${name}.scn`), 'utf8');
    const folder = scratchFolder(name);
    const page = await openPage(served.browser, `${served.server.url}?lang=ja`, { filePickers: false });
    try {
      const driver = new ScenarioDriver(page, folder);
      await driver.start();
      await driver.play(script);
      const shown = await canvasOf(page);
      const played = driver.played.join('\n');
      await driver.play(`menu ${kReportMenu}`);
      const report = await reportWindowText(page);
      assert.deepEqual(page.errors, []);
      assert.deepEqual(driver.skipped, []);

      const transcript = playTool(folder, `${played}\nrender expected.ppm\nmenu ${kReportMenu}\nprint report-window\n`,
        shown.width, shown.height);
      const shownReport = printed(transcript, 'print report-window');
      if (shownReport === null) {
        // "終了": the tool read no further, and the page shows nothing more.
        assert.ok(await page.$eval('body', (body) => body.classList.contains('ended')));
        return;
      }
      // A browser gives the page a file's name, never its folder.
      assert.equal(report.trimEnd(), shownReport.replace(/^(FileName : ).*\//m, '$1').trimEnd());
      const canvas = compareCanvas(readPpm(path.join(folder, 'expected.ppm')), shown.rgba, shown.width, shown.height);
      assert.ok(canvas.sameSize, 'the canvas has the size the tool drew at');
      assert.deepEqual(canvas.notText, [], `${canvas.differing} pixels differ outside texts`);
    } finally {
      await page.close();
      fs.rmSync(folder, { recursive: true, force: true });
    }
  });
}
