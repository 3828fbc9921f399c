// Figures of the browser edition, printed one a line (see bench/README.md):
//   node bench/web_figures.js        (after `make web`; uses tests/web's playwright-core)
// First drawn frame after navigation, transfer size (gzip), unlimited pace in the page beside
// the native headless program on the same runs, what the browser does while a menu waits (CPU
// of all its processes, timers, frames drawn, changes to the page) beside a blank page, and the
// longest stretch without yielding.
// UMLAUF_FIGURES=speed,idle picks parts (start, size, speed, idle, stretch; default all).
'use strict';
const {execFileSync, spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const lib = require('../tests/web/lib.js');

const IDLE_S = Number(process.env.UMLAUF_IDLE_SECONDS || 10);
const PARTS = (process.env.UMLAUF_FIGURES || 'start,size,speed,idle,stretch').split(',');

const out = (name, value, goal = '') =>
  console.log(`${name.padEnd(52)} ${String(value).padStart(12)}` + (goal ? `   goal ${goal}` : ''));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// CPU ticks (utime + stime) of each process of the browser this script started (browser,
// renderer, GPU, utility: every descendant of this process), by process id.
function browserCpuTicks() {
  const parent = new Map(), ticks = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(pid), Number(fields[1]));
      ticks.set(Number(pid), Number(fields[11]) + Number(fields[12]));
    } catch (e) {
      // a process that ended meanwhile
    }
  }
  const ours = new Map();
  for (const [pid, t] of ticks) {
    for (let p = parent.get(pid); p > 1; p = parent.get(p)) {
      if (p === process.pid) {
        ours.set(pid, t);
        break;
      }
    }
  }
  return ours;
}
// Ticks spent between two readings by the processes of the second (one that started meanwhile
// counts from zero).
function ticksBetween(a, b) {
  let total = 0;
  for (const [pid, t] of b) total += t - (a.get(pid) || 0);
  return total;
}
const TICKS = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

// The runs measured: a topic chosen in the model menu and started, then left to the user.
const TOPIC_DOWNS = {3: 2, 4: 3};
function runScript(topic) {
  return 'key Esc\n'.repeat(4) + 'key Enter\n' + 'key Down\n'.repeat(TOPIC_DOWNS[topic]) +
         'key Enter\nkey Enter\nkey Enter\npolls 2\n';
}
function writeScript(name, text) {
  const file = path.join(lib.SCRIPTS, name);
  fs.writeFileSync(file, text);
  return file;
}

// Steps per second of the running page: the simulated time over the fixed step, per second of
// wall time; the median of three windows of two seconds.
async function pageStepsPerSecond(page) {
  const read = () => page.evaluate(() => { const s = Module.umlaufState(); return [performance.now(), s.T, s.DT]; });
  const rates = [];
  for (let i = 0; i < 3; ++i) {
    const a = await read();
    await page.waitForTimeout(2000);
    const b = await read();
    rates.push((b[1] - a[1]) / a[2] / ((b[0] - a[0]) / 1000));
  }
  if (process.env.UMLAUF_FIGURES_VERBOSE) console.log(rates.map((r) => r.toFixed(0)).join(" "));
  return median(rates);
}

// Native headless steps per second on the same run at --speed 0: the difference of two runs of
// different lengths (best of three each), so start-up does not count.
function nativeStepsPerSecond(topic) {
  const time = (steps) => {
    const file = writeScript(`.bench${topic}_${steps}.txt`, runScript(topic) + `polls ${steps}\n`);
    const dir = fs.mkdtempSync('/tmp/umlauf-bench-');
    const began = process.hrtime.bigint();
    const run = spawnSync(path.join(lib.NATIVE_BUILD, 'umlaufkurven'),
                          ['--headless', '--no-mouse', '--speed', '0', '--script', file], {cwd: dir});
    const seconds = Number(process.hrtime.bigint() - began) / 1e9;
    fs.unlinkSync(file);
    fs.rmSync(dir, {recursive: true, force: true});
    if (run.status !== 0) throw new Error('native run failed');
    return seconds;
  };
  const few = 2000, many = 1002000;
  const best = (steps) => Math.min(...[1, 2, 3].map(() => time(steps)));
  return (many - few) / (best(many) - best(few));
}

// The page's unlimited pace as a user reaches it: the run started at the pace of 100 steps/s
// (asked for in the address: each topic brings a slower pace of its own), then F6 pressed
// twelve times, and F4 for the orbit's tone.
async function pageUnlimited(env, topic) {
  const name = `.unlimited${topic}.txt`;
  const file = writeScript(name, runScript(topic) + 'shot running.png\n');
  try {
    const page = await lib.openPage(env, `script=${name}&no-mouse&speed=100`);
    await lib.pageFile(page, 'running.png');
    for (let i = 0; i < 12; ++i) await page.keyboard.press('F6');
    const pace = await page.textContent('#pace');
    if (!/unbegrenzt/.test(pace)) throw new Error(`the page shows "${pace}" after F6`);
    // The orbit's tone on (F4), as a listener has it; the description and the recorder are
    // always on.
    // UMLAUF_TONE=0 leaves it off (for a build that has none).
    if (process.env.UMLAUF_TONE !== '0') {
      await page.keyboard.press('F4');
      await page.waitForTimeout(500);
      const tone = await page.evaluate(() => Module.umlaufTone());
      if (!(tone.hz > 0)) throw new Error(`the tone does not sound after F4: ${JSON.stringify(tone)}`);
    } else {
      await page.waitForTimeout(500);
    }
    const rate = await pageStepsPerSecond(page);
    const stretch = await page.evaluate(() => Module.umlaufFigures.longestStretchMs);
    await page.context().close();
    return {rate, stretch};
  } finally {
    fs.unlinkSync(file);
  }
}

(async () => {
  const env = await lib.start();
  let stretch = 0;

  if (PARTS.includes('start')) {
    // Navigation to the first frame the program drew, local server, files cached by the
    // browser (the second of two visits, as a pupil's browser would have them), then a first
    // visit.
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
  }

  if (PARTS.includes('size')) {
    // The page's own files load with it; of the languages' catalogue files only the one a visit
    // chooses (none in German), given apart; the worksheets' folder is fetched a sheet at a
    // time, when one is opened, and is given apart.
    const gz = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
    let bytes = 0, sheets = 0, sheetFiles = 0;
    const catalogues = [];
    for (const f of fs.readdirSync(lib.SITE, {withFileTypes: true})) {
      const where = path.join(lib.SITE, f.name);
      if (f.isFile() && /^catalogue_/.test(f.name)) {
        catalogues.push(`${f.name} ${(gz(where) / 1024).toFixed(1)} KB`);
      } else if (f.isFile()) {
        bytes += gz(where);
      } else {
        for (const g of fs.readdirSync(where)) {
          sheets += gz(path.join(where, g));
          ++sheetFiles;
        }
      }
    }
    out('transfer size of the page\'s files (a German visit), gzip -9', `${(bytes / 1024).toFixed(1)} KB`, '<= 300 KB');
    if (catalogues.length) out('another language adds its catalogue file', catalogues.join(', '));
    if (sheetFiles) out(`worksheets, ${sheetFiles} files fetched one sheet at a time`, `${(sheets / 1024).toFixed(1)} KB`);
  }

  if (PARTS.includes('speed')) {
    // Page and native alternate, so that both see the same load on the machine.
    for (const topic of (process.env.UMLAUF_TOPICS || '3,4').split(',').map(Number)) {
      const web = await pageUnlimited(env, topic);
      const native = nativeStepsPerSecond(topic);
      stretch = Math.max(stretch, web.stretch);
      out(`topic ${topic}, unlimited pace: steps/s in the page`, web.rate.toFixed(0));
      out(`topic ${topic}, unlimited pace: steps/s native headless`, native.toFixed(0));
      out(`topic ${topic}, unlimited pace: page / native`, `${(100 * web.rate / native).toFixed(0)} %`, '>= 75 %');
    }
  }

  if (PARTS.includes('idle')) {
    // The program waiting for the user at the menu bar, an open list and a dialog's number field
    // (with the pointer, the driver being there; the menu bar without it too), beside a blank page
    // in the same browser; each untouched, and after a key the program ignores (Shift), as a
    // keyboard user has it: the first key opens the speaker. The page's timers and drawing calls
    // are counted from outside its own code.
    const counting = () => {
      window.umlaufCounts = {timers: 0, frames: 0, changes: 0};
      // Any change to the page: the screen as text, the strip, the title.
      document.addEventListener('DOMContentLoaded', () => {
        new MutationObserver((records) => { window.umlaufCounts.changes += records.length; })
            .observe(document.documentElement, {subtree: true, childList: true, attributes: true, characterData: true});
      });
      const wrap = (owner, name, callbackAt) => {
        const original = owner[name];
        owner[name] = function(...args) {
          const f = args[callbackAt];
          if (typeof f === 'function') {
            args[callbackAt] = function(...a) {
              window.umlaufCounts.timers++;
              return f.apply(this, a);
            };
          }
          return original.apply(this, args);
        };
      };
      wrap(window, 'setTimeout', 0);
      wrap(window, 'setInterval', 0);
      wrap(window, 'requestAnimationFrame', 0);
      const context = CanvasRenderingContext2D.prototype;
      for (const name of ['putImageData', 'drawImage']) {
        const original = context[name];
        context[name] = function(...args) {
          window.umlaufCounts.frames++;
          return original.apply(this, args);
        };
      }
    };
    const intro = 'key Esc\n'.repeat(4);
    const states = [
      ['blank page', null, ''],
      ['menu bar', 'idle_menu.txt', intro],
      ['menu bar, no mouse', 'idle_menu.txt', intro, '&no-mouse'],
      ['list', 'idle_list.txt', intro + 'key Enter\n'],
      ['dialog', 'idle_dialog.txt', intro + 'key Right\nkey Right\nkey Enter\nkey Enter\n'],
    ];
    let blank = {};
    for (const [label, name, keys, extra = ''] of states) {
      const file = name && writeScript(name, keys + 'polls 2\nshot idle.png\n');
      for (const keyed of [false, true]) {
        const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}});
        await context.addInitScript(counting);
        let page;
        if (name) {
          page = await lib.openPage(env, `script=${name}${extra}`, context);
          await lib.pageFile(page, 'idle.png');
        } else {
          page = await context.newPage();
          await page.goto('about:blank');
        }
        if (keyed) await page.keyboard.press('Shift');
        await page.waitForTimeout(1000);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Performance.enable');
        const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
        const count = () => page.evaluate(() => window.umlaufCounts ? [window.umlaufCounts.frames, window.umlaufCounts.timers, window.umlaufCounts.changes] : [0, 0, 0]);
        const task0 = await task(), [frames0, timers0, changes0] = await count(), ticks0 = browserCpuTicks(), t0 = Date.now();
        await page.waitForTimeout(IDLE_S * 1000);
        const task1 = await task(), [frames1, timers1, changes1] = await count(), ticks1 = browserCpuTicks(), t1 = Date.now();
        const wall = (t1 - t0) / 1000;
        const cpu = 100 * ticksBetween(ticks0, ticks1) / TICKS / wall;
        const what = `${label}${keyed ? ', after a key' : ''}`;
        if (!name) blank[keyed] = cpu;
        out(`${what}: all browser processes, ${IDLE_S} s`, `${cpu.toFixed(1)} %`,
            name ? `<= ${(blank[keyed] + 1).toFixed(1)} % (blank page + 1 %)` : '');
        out(`${what}: page main thread busy`, `${(100 * (task1 - task0) / wall).toFixed(1)} %`);
        if (name) out(`${what}: timers fired / frames drawn`, `${timers1 - timers0} / ${frames1 - frames0}`, '0 / 0');
        if (name) out(`${what}: changes to the page`, changes1 - changes0, '0');
        await context.close();
      }
      if (file) fs.unlinkSync(file);
    }
  }

  if (PARTS.includes('stretch')) {
    // Longest stretch without yielding: through the intro, the menus, a run of 300 steps, and
    // the unlimited runs above.
    const page = await lib.openPage(env, 'script=run.txt&no-mouse');
    await lib.pageFile(page, 'run.png');
    stretch = Math.max(stretch, await page.evaluate(() => Module.umlaufFigures.longestStretchMs));
    await page.context().close();
    out('longest stretch without yielding', `${stretch.toFixed(1)} ms`, '<= 50 ms');
  }

  await lib.stop(env);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
