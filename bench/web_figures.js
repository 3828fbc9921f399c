// Figures of the browser edition, printed one a line (see bench/README.md):
//   node bench/web_figures.js        (after `make web`; uses tests/web's playwright-core)
// First drawn frame after navigation, transfer size (gzip), unlimited pace against the native
// headless program, browser CPU while a menu waits, and the longest stretch without yielding.
'use strict';
const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const lib = require('../tests/web/lib.js');

const WAIT_S = Number(process.env.UMLAUF_FIGURE_SECONDS || 5);

function cpuTicksOfChromium() {
  // All Chromium processes under this one (browser, renderer, GPU, utility).
  let total = 0;
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (!cmd.includes('chromium')) continue;
      total += Number(fields[11]) + Number(fields[12]);  // utime + stime
    } catch (e) {
      // a process that ended meanwhile
    }
  }
  return total;
}
const TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

async function stepsPerSecond(page, seconds) {
  const read = () => page.evaluate(() => { const s = Module.umlaufState(); return [performance.now(), s.T, s.DT]; });
  const a = await read();
  await page.waitForTimeout(seconds * 1000);
  const b = await read();
  return (b[1] - a[1]) / a[2] / ((b[0] - a[0]) / 1000);
}

// Native headless steps per second on the same run: the difference of two runs of different
// lengths, so start-up does not count.
function nativeStepsPerSecond() {
  const time = (steps) => {
    const file = path.join(lib.SCRIPTS, `.bench${steps}.txt`);
    fs.writeFileSync(file, fs.readFileSync(path.join(lib.SCRIPTS, 'run_on.txt'), 'utf8') + `polls ${steps}\n`);
    const began = process.hrtime.bigint();
    const run = spawnSync(path.join(lib.NATIVE_BUILD, 'umlaufkurven'),
                          ['--headless', '--no-mouse', '--speed', '0', '--script', file],
                          {cwd: fs.mkdtempSync('/tmp/umlauf-bench-')});
    fs.unlinkSync(file);
    if (run.status !== 0) throw new Error('native run failed');
    return Number(process.hrtime.bigint() - began) / 1e9;
  };
  const few = 2000, many = 202000;
  const t = Math.min(...[1, 2, 3].map(() => time(many))) - Math.min(...[1, 2, 3].map(() => time(few)));
  return (many - few) / t;
}

(async () => {
  const env = await lib.start();
  const out = (name, value, goal) => console.log(`${name.padEnd(46)} ${value.padStart(12)}   goal ${goal}`);

  // Navigation to the first frame the program drew, local server, files cached by the browser
  // (the second of two visits, as a pupil's browser would have them).
  let page = await lib.openPage(env, 'no-mouse');
  await page.reload();
  await page.waitForFunction(() => Module.umlaufFigures && Module.umlaufFigures.frames > 0);
  const first = await page.evaluate(() => Module.umlaufFigures.firstFrameMs);
  await page.context().close();
  const cold = await env.browser.newContext();
  page = await cold.newPage();
  await page.goto(env.base + 'index.html?no-mouse');
  await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0);
  const firstCold = await page.evaluate(() => Module.umlaufFigures.firstFrameMs);
  await cold.close();
  out('first drawn frame after navigation, cached', `${first.toFixed(0)} ms`, '<= 300 ms');
  out('first drawn frame after navigation, first visit', `${firstCold.toFixed(0)} ms`, '<= 300 ms');

  // Everything the page loads is the edition's folder.
  let bytes = 0;
  for (const f of fs.readdirSync(lib.SITE))
    bytes += zlib.gzipSync(fs.readFileSync(path.join(lib.SITE, f)), {level: 9}).length;
  out('transfer size of all files, gzip -9', `${(bytes / 1024).toFixed(1)} KB`, '<= 275 KB');

  // Unlimited pace, the same run as the native figure.
  page = await lib.openPage(env, 'script=run_on.txt&no-mouse&speed=0');
  await lib.pageFile(page, 'running.png');
  await page.waitForTimeout(500);
  const web = await stepsPerSecond(page, WAIT_S);
  const stretch = await page.evaluate(() => Module.umlaufFigures.longestStretchMs);
  await page.context().close();
  const native = nativeStepsPerSecond();
  out('unlimited pace, steps/s in the page', web.toFixed(0), '');
  out('unlimited pace, steps/s native headless', native.toFixed(0), '');
  out('unlimited pace, page / native', `${(100 * web / native).toFixed(0)} %`, '>= 60 %');

  // A menu waiting for the user.
  page = await lib.openPage(env, 'script=start.txt&no-mouse');
  await lib.pageFile(page, 'start.png');
  await page.waitForTimeout(1000);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const task0 = await task(), ticks0 = cpuTicksOfChromium(), t0 = Date.now();
  await page.waitForTimeout(WAIT_S * 1000);
  const task1 = await task(), ticks1 = cpuTicksOfChromium(), t1 = Date.now();
  const wall = (t1 - t0) / 1000;
  out('menu waiting: page main thread busy', `${(100 * (task1 - task0) / wall).toFixed(1)} %`, '<= 5 %');
  out('menu waiting: all Chromium processes', `${(100 * (ticks1 - ticks0) / TICKS / wall).toFixed(1)} %`, '<= 5 %');
  await page.context().close();

  // Longest stretch without yielding: through the intro, the menus, a run of 300 steps and the
  // unlimited run above.
  page = await lib.openPage(env, 'script=run.txt&no-mouse');
  await lib.pageFile(page, 'run.png');
  const stretch2 = await page.evaluate(() => Module.umlaufFigures.longestStretchMs);
  await page.context().close();
  out('longest stretch without yielding', `${Math.max(stretch, stretch2).toFixed(1)} ms`, '<= 50 ms');

  await lib.stop(env);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
