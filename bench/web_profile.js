// Where the page spends its time, from Chromium's sampling profiler (DevTools protocol):
//   node bench/web_profile.js [TOPIC] [SECONDS]
// runs the topic (default 3) at unlimited pace as bench/web_figures.js does and prints the
// functions with the most time of their own, and the share of the program's WebAssembly, of
// the page's JavaScript and of the browser's own work. Build the page with function names for
// it to name the program's functions: UMLAUF_WEB_BUILD=DIR with a build configured with
// -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs. UMLAUF_PROFILE_QUERY=... profiles an idle page
// instead (the address's options, e.g. script=start.txt&no-mouse), UMLAUF_PROFILE_TOP=N rows.
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('../tests/web/lib.js');

const TOPIC = Number(process.argv[2] || 3);
const SECONDS = Number(process.argv[3] || 4);
const TOP = Number(process.env.UMLAUF_PROFILE_TOP || 25);
const TOPIC_DOWNS = {3: 2, 4: 3};

(async () => {
  const env = await lib.start();
  let page, script = null;
  if (process.env.UMLAUF_PROFILE_QUERY) {
    page = await lib.openPage(env, process.env.UMLAUF_PROFILE_QUERY);
    await page.waitForTimeout(2000);
  } else {
    script = path.join(lib.SCRIPTS, `.profile${TOPIC}.txt`);
    fs.writeFileSync(script, 'key Esc\n'.repeat(4) + 'key Enter\n' + 'key Down\n'.repeat(TOPIC_DOWNS[TOPIC]) +
                     'key Enter\nkey Enter\nkey Enter\npolls 2\nshot running.png\n');
    page = await lib.openPage(env, `script=${path.basename(script)}&no-mouse&speed=0`);
    await lib.pageFile(page, 'running.png');
    await page.waitForTimeout(3000);  // the optimising compiler's turn
  }
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', {interval: 200});
  await cdp.send('Profiler.start');
  await page.waitForTimeout(SECONDS * 1000);
  const {profile} = await cdp.send('Profiler.stop');
  await page.context().close();
  if (script) fs.unlinkSync(script);
  await lib.stop(env);

  // Samples per node, then time of its own per function.
  const count = new Map();
  for (const id of profile.samples) count.set(id, (count.get(id) || 0) + 1);
  const self = new Map();
  let total = 0;
  const kinds = {wasm: 0, js: 0, browser: 0, idle: 0};
  for (const node of profile.nodes) {
    const n = count.get(node.id) || 0;
    if (!n) continue;
    const f = node.callFrame;
    const name = f.functionName || '(anonymous)';
    const where = f.url ? path.basename(f.url.split('?')[0]) : '';
    const key = `${name}  ${where}`.trim();
    self.set(key, (self.get(key) || 0) + n);
    total += n;
    if (name === '(idle)') kinds.idle += n;
    else if (f.url.includes('.wasm') || /^\$?wasm-function/.test(name) || f.url.startsWith('wasm://')) kinds.wasm += n;
    else if (f.url) kinds.js += n;
    else kinds.browser += n;
  }
  const pct = (n) => `${(100 * n / total).toFixed(1)} %`.padStart(8);
  console.log(`samples ${total}: program (wasm) ${pct(kinds.wasm)}, page JavaScript ${pct(kinds.js)},` +
              ` browser ${pct(kinds.browser)}, idle ${pct(kinds.idle)}`);
  for (const [key, n] of [...self].sort((a, b) => b[1] - a[1]).slice(0, TOP)) console.log(pct(n), key);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
