// Browser tests of the web edition: Debian's Chromium, headless, against the local server. The
// page runs the same scripts as the native headless program and must show the same screens
// pixel for pixel; the mouse, touch, keyboard, pace and the offline start are checked on the
// page as a user drives it. The last line reads `N passed, N failed`.
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('./lib.js');

const tests = [];
function test(name, fn) {
  tests.push({name, fn});
}
function check(ok, message) {
  if (!ok) throw new Error(message);
}

// Polls `probe` until it gives a result with count 0, or gives up with the last one.
async function until(probe, timeoutMs = 5000) {
  const end = Date.now() + timeoutMs;
  let last = await probe();
  while (last.count !== 0 && Date.now() < end) {
    await new Promise((r) => setTimeout(r, 50));
    last = await probe();
  }
  return last;
}
function describe(d) {
  return `${d.count} pixels differ` + (d.box ? ` in (${d.box.x0},${d.box.y0})-(${d.box.x1},${d.box.y1})` : '');
}

const PASS_TITLE = 'key Esc\nkey Esc\nkey Esc\nkey Esc\n';

// Scripts of tests/web/scripts that end on a screen: [script, shot, no mouse].
const SCREENS = [
  ['title.txt', 'title.png', false],
  ['start.txt', 'start.png', true],
  ['run.txt', 'run.png', true],
  ['dialog.txt', 'dialog.png', true],
  ['help.txt', 'help.png', true],
];

for (const [script, shot, noMouse] of SCREENS) {
  test(`${script}: the page's screen is the native headless one`, async (env) => {
    const native = lib.readShot(path.join(lib.runNative(script, noMouse ? ['--no-mouse'] : []), shot));
    const page = await lib.openPage(env, `script=${script}` + (noMouse ? '&no-mouse' : ''));
    const written = lib.decodePng(await lib.pageFile(page, shot));
    const d = lib.compare(written.pixels, native.pixels);
    check(d.count === 0, `the page's shot file: ${describe(d)}`);
    if (noMouse) {
      // The program waits here: the canvas shows the same screen, mapped back to palette numbers.
      const c = await until(async () => lib.compare(await lib.canvasPixels(page, native.palette), native.pixels));
      check(c.count === 0, `canvas: ${describe(c)}`);
    } else {
      // The title animates and shows the pointer: the canvas is the visible page with the
      // pointer over it, at any moment the page gets to look.
      const [canvas, screen] = await lib.canvasPixels(page, native.palette, true);
      const c = lib.compare(canvas, screen);
      check(!c.box || (c.box.x1 - c.box.x0 < 16 && c.box.y1 - c.box.y0 < 16),
            `canvas against the visible page beyond one pointer cell: ${describe(c)}`);
    }
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });
}

// Native shots of the mouse scenes: the start screen, then a click on the model menu's head,
// then on the list's third entry.
const MENU_HEAD = [30, 4], THIRD_ENTRY = [60, 46], LAST_ENTRY = lib.QUIT_ROW, END_CONFIRM = [60, 34];
function mouseScene(name, clicks) {
  const file = path.join(lib.SCRIPTS, `.${name}.txt`);
  let text = PASS_TITLE + 'polls 2\n';
  for (const [x, y] of clicks) text += `mouse ${x} ${y}\nclick\npolls 2\n`;
  fs.writeFileSync(file, text + `shot ${name}.png\nstate ${name}.json\n`);
  try {
    const dir = lib.runNative(path.basename(file));
    return {shot: lib.readShot(path.join(dir, `${name}.png`)),
            state: JSON.parse(fs.readFileSync(path.join(dir, `${name}.json`), 'utf8'))};
  } finally {
    fs.unlinkSync(file);
  }
}

async function startScreen(env, options = {}) {
  const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}, ...options});
  const page = await lib.openPage(env, 'script=start_mouse.txt', context);
  await lib.pageFile(page, 'start.png');
  return page;
}

async function sameScreen(page, shot) {
  return until(async () => lib.compare(await lib.pageScreen(page), shot.pixels));
}

test('mouse: a click on a bar head opens its list, a click on an entry chooses it', async (env) => {
  const head = mouseScene('head', [MENU_HEAD]);
  const entry = mouseScene('entry', [MENU_HEAD, THIRD_ENTRY]);
  const page = await startScreen(env);
  let p = await lib.screenPoint(page, ...MENU_HEAD);
  await page.mouse.click(p.x, p.y);
  let d = await sameScreen(page, head.shot);
  check(d.count === 0, `after the head click: ${describe(d)}`);
  p = await lib.screenPoint(page, ...THIRD_ENTRY);
  await page.mouse.click(p.x, p.y);
  d = await sameScreen(page, entry.shot);
  check(d.count === 0, `after the entry click: ${describe(d)}`);
  const state = await page.evaluate(() => Module.umlaufState());
  for (const k of ['NR', 'KOPFART', 'X', 'VY', 'DT'])
    check(state[k] === entry.state[k], `state ${k}: ${state[k]} in the page, ${entry.state[k]} native`);
  await page.context().close();
});

test('mouse: a quick click (press and release at once) is one click', async (env) => {
  const head = mouseScene('head', [MENU_HEAD]);
  const page = await startScreen(env);
  const p = await lib.screenPoint(page, ...MENU_HEAD);
  // Both events reach the page before the program's next poll.
  await page.evaluate(({x, y}) => {
    const c = document.getElementById('screen');
    const at = {clientX: x, clientY: y, pointerType: 'mouse', pointerId: 1, bubbles: true};
    c.dispatchEvent(new PointerEvent('pointermove', {...at, buttons: 0}));
    c.dispatchEvent(new PointerEvent('pointerdown', {...at, button: 0, buttons: 1}));
    c.dispatchEvent(new PointerEvent('pointerup', {...at, button: 0, buttons: 0}));
  }, p);
  const d = await sameScreen(page, head.shot);
  check(d.count === 0, `after a quick click on the head: ${describe(d)}`);
  await page.context().close();
});

test('touch: a tap is a click at that point', async (env) => {
  const head = mouseScene('head', [MENU_HEAD]);
  const page = await startScreen(env, {hasTouch: true});
  const p = await lib.screenPoint(page, ...MENU_HEAD);
  await page.touchscreen.tap(p.x, p.y);
  const d = await sameScreen(page, head.shot);
  check(d.count === 0, `after a tap on the head: ${describe(d)}`);
  await page.context().close();
});

test('touch: a drag that leaves the screen and lifts there moves the pointer and clicks nothing', async (env) => {
  const start = mouseScene('start', []);
  const page = await startScreen(env, {hasTouch: true});
  const cdp = await page.context().newCDPSession(page);
  // From the model menu's head, where a click would open its list, over the screen to below it.
  const from = await lib.screenPoint(page, ...MENU_HEAD), to = await lib.screenPoint(page, 300, 200);
  const off = await lib.screenPoint(page, 300, 520);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y}] : []});
  await touch('touchStart', from);
  for (let i = 1; i <= 10; ++i) {
    await touch('touchMove', {x: from.x + (to.x - from.x) * i / 10, y: from.y + (to.y - from.y) * i / 10});
    await page.waitForTimeout(20);
  }
  await page.waitForTimeout(200);
  const s = await page.evaluate(() => Module.umlaufState());
  check(s.MOUSEX === 300 && s.MOUSEY === 200, `pointer at (${s.MOUSEX}, ${s.MOUSEY}) during the drag`);
  check(await page.evaluate(() => !document.getElementById('lens').hidden), 'no lens during the drag');
  await touch('touchMove', off);
  await touch('touchEnd');
  await page.waitForTimeout(300);
  check(await page.evaluate(() => document.getElementById('lens').hidden), 'the lens stays after the lift');
  const d = await sameScreen(page, start.shot);
  check(d.count === 0, `the screen after the drag: ${describe(d)}`);
  check(await page.evaluate(() => Module.umlaufState().MOUSE_CLICKED) === false, 'a click was seen');
  await page.context().close();
});

test('touch: a tap beside the screen does nothing while the pointer is free', async (env) => {
  const start = mouseScene('start', []);
  const page = await startScreen(env, {hasTouch: true});
  const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  // Above the menu bar (a click there would open a list) and left of the screen.
  check(r.top >= 4 || r.left >= 4, `no room beside the screen: ${JSON.stringify(r)}`);
  if (r.top >= 4) await page.touchscreen.tap(r.left + 30, r.top / 2);
  if (r.left >= 4) await page.touchscreen.tap(r.left / 2, r.top + 4);
  await page.waitForTimeout(300);
  const d = await sameScreen(page, start.shot);
  check(d.count === 0, `the screen after taps beside it: ${describe(d)}`);
  await page.context().close();
});

test('touch: a finger that rests beside an open list shows the lens, and its lift closes the list', async (env) => {
  const start = mouseScene('start', []);
  const page = await startScreen(env, {hasTouch: true});
  const head = await lib.screenPoint(page, ...MENU_HEAD), beside = await lib.screenPoint(page, 500, 100);
  await page.touchscreen.tap(head.x, head.y);
  await page.waitForFunction(() => Module.umlaufState().MENUSIZE_ > 0, null, {timeout: 5000});
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [beside]});
  await page.waitForTimeout(600);
  check(await page.evaluate(() => !document.getElementById('lens').hidden), 'no lens over a resting finger');
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await page.waitForFunction(() => Module.umlaufState().MENUSIZE_ === 0, null, {timeout: 5000});
  // The resting finger held the pointer at the right end of the list's eighth row: a click
  // would have chosen topic 8. Closed without a choice, the screen under the bar is the one
  // before (the bar itself shows where the pointer went).
  await page.waitForTimeout(500);
  const s = await page.evaluate(() => Module.umlaufState());
  check(s.MENUSIZE_ === 0 && s.NR === 1, `after the lift: MENUSIZE_ ${s.MENUSIZE_}, NR ${s.NR}`);
  const d = lib.compare((await lib.pageScreen(page)).subarray(640 * 16), start.shot.pixels.subarray(640 * 16));
  check(d.count === 0, `the screen under the bar after the list closed: ${describe(d)}`);
  await page.context().close();
});

// Where the screen and the strip lie on the page.
async function layout(page) {
  return page.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return {x0: r.left, y0: r.top, x1: r.right, y1: r.bottom}; };
    return {screen: box(document.getElementById('screen')), strip: box(document.getElementById('strip')),
            buttons: [...document.querySelectorAll('#strip > *')].map(box),
            width: document.documentElement.clientWidth, height: document.documentElement.clientHeight,
            ratio: devicePixelRatio};
  });
}

test('fit: the screen fills the largest 4:3 room the strip leaves and nothing leaves the page', async (env) => {
  const cases = [[1366, 768, 1], [1024, 768, 1], [1920, 1080, 1], [360, 640, 1.5], [390, 844, 3], [844, 390, 3],
                 [1280, 800, 2], [800, 1280, 2], [600, 1024, 2], [700, 500, 2]];
  const wrong = [];
  for (const [width, height, deviceScaleFactor] of cases) {
    const context = await env.browser.newContext({viewport: {width, height}, deviceScaleFactor});
    const page = await lib.openPage(env, 'no-mouse', context);
    const l = await layout(page);
    const s = l.screen, w = s.x1 - s.x0, h = s.y1 - s.y0, at = `${width}x${height}@${deviceScaleFactor}`;
    const inside = (b) => b.x0 >= -0.01 && b.y0 >= -0.01 && b.x1 <= width + 0.01 && b.y1 <= height + 0.01;
    if (!inside(s)) wrong.push(`${at}: the screen ${JSON.stringify(s)} leaves the page`);
    l.buttons.forEach((b, i) => { if (!inside(b)) wrong.push(`${at}: strip cell ${i} leaves the page`); });
    if (Math.abs(w * 3 - h * 4) > 4 / deviceScaleFactor) wrong.push(`${at}: ${w}x${h} is not 4:3`);
    // The strip at the side or below; the screen as wide or as high as the room beside it.
    const side = l.strip.x0 > 0;
    const room = side ? {w: l.strip.x0, h: height} : {w: width, h: l.strip.y0};
    if (side ? s.x1 > l.strip.x0 + 0.01 : s.y1 > l.strip.y0 + 0.01) wrong.push(`${at}: the screen runs under the strip`);
    if (Math.max(w / room.w, h / room.h) < 1 - 2 / room.w) wrong.push(`${at}: ${w}x${h} in a room of ${room.w}x${room.h}`);
    if (width === 1366 && (w < 960 || h < 720)) wrong.push(`${at}: only ${w}x${h}`);
    await context.close();
  }
  check(wrong.length === 0, wrong.join('; '));
});

test('fit: "Scharf" chooses the largest whole factor of device pixels and the page remembers it', async (env) => {
  const context = await env.browser.newContext({viewport: {width: 1280, height: 800}, deviceScaleFactor: 2});
  const page = await lib.openPage(env, 'no-mouse', context);
  const sharp = page.getByRole('button', {name: 'Scharf', exact: true});
  check(await sharp.getAttribute('aria-pressed') === 'false', 'Scharf is on at the first visit');
  const before = (await layout(page)).screen;
  await sharp.click();
  let s = (await layout(page)).screen;
  // 1280x800 leaves 3.3 device pixels a screen pixel: whole factor 3.
  check(Math.abs((s.x1 - s.x0) * 2 - 640 * 3) < 0.01 && Math.abs((s.y1 - s.y0) * 2 - 480 * 3) < 0.01,
        `sharp: ${JSON.stringify(s)}, before ${JSON.stringify(before)}`);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0);
  s = (await layout(page)).screen;
  check(Math.abs((s.x1 - s.x0) * 2 - 640 * 3) < 0.01, `after a reload: ${JSON.stringify(s)}`);
  check(await sharp.getAttribute('aria-pressed') === 'true', 'Scharf is off after a reload');
  await sharp.click();
  s = (await layout(page)).screen;
  check(Math.abs((s.x1 - s.x0) - (before.x1 - before.x0)) < 0.01, 'Scharf does not switch off');
  await context.close();
});

test('fit: at a fractional scale taps hit their pixels and the page shows only palette colours', async (env) => {
  const entry = mouseScene('entry', [MENU_HEAD, THIRD_ENTRY]);
  const context = await env.browser.newContext({viewport: {width: 1280, height: 800}, deviceScaleFactor: 2,
                                               hasTouch: true});
  const page = await lib.openPage(env, 'script=start_mouse.txt', context);
  await lib.pageFile(page, 'start.png');
  const l = await layout(page);
  const k = (l.screen.x1 - l.screen.x0) * l.ratio / 640;
  check(Math.abs(k - Math.round(k)) > 0.1, `the scale ${k} is a whole factor`);
  for (const at of [MENU_HEAD, THIRD_ENTRY]) {
    const p = await lib.screenPoint(page, ...at);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(300);
  }
  const d = await sameScreen(page, entry.shot);
  check(d.count === 0, `the program's frame against the native one: ${describe(d)}`);
  // Every device pixel of the screen on the page is one of the program's colours: no blending.
  const png = lib.decodeColourPng(await page.screenshot({clip: {x: l.screen.x0, y: l.screen.y0,
                                                               width: l.screen.x1 - l.screen.x0, height: l.screen.y1 - l.screen.y0}}));
  const palette = new Set(entry.shot.palette);
  let blended = 0;
  // The edge rows and columns may meet the page's black half way.
  for (let y = 2; y < png.height - 2; ++y)
    for (let x = 2; x < png.width - 2; ++x)
      if (!palette.has(png.rgb[y * png.width + x])) ++blended;
  check(blended === 0, `${blended} of ${png.width * png.height} device pixels are not palette colours`);
  await context.close();
});

test('mouse: "Programm beenden" ends the program and the page says so', async (env) => {
  const page = await startScreen(env);
  for (const at of [MENU_HEAD, LAST_ENTRY, END_CONFIRM]) {
    const p = await lib.screenPoint(page, ...at);
    await page.mouse.click(p.x, p.y);
    await page.waitForTimeout(300);
  }
  await page.waitForFunction(() => Module.umlaufExitStatus !== undefined, null, {timeout: 5000});
  check(await page.evaluate(() => Module.umlaufExitStatus) === 0, 'exit status');
  const text = await page.textContent('#ended');
  check(text === 'Programm beendet', `the page says "${text}"`);
  check(page.errors.length === 0, page.errors.join('; '));
  await page.context().close();
});

test('a script\'s quit ends the program: the page says so, without an error', async (env) => {
  const page = await lib.openPage(env, 'script=quit.txt');
  await page.waitForFunction(() => Module.umlaufExitStatus !== undefined, null, {timeout: 10000});
  check(await page.evaluate(() => Module.umlaufExitStatus) === 0, 'exit status');
  check(await page.textContent('#ended') === 'Programm beendet', 'the page does not say "Programm beendet"');
  check(page.errors.length === 0, page.errors.join('; '));
  await page.context().close();
});

test('F12 downloads the visible page as the indexed PNG the window writes', async (env) => {
  const page = await lib.openPage(env, 'script=dialog.txt&no-mouse');
  await lib.pageFile(page, 'dialog.png');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F12')]);
  check(/^umlaufkurven-\d{8}-\d{6}\.png$/.test(download.suggestedFilename()), download.suggestedFilename());
  const png = lib.decodePng(fs.readFileSync(await download.path()));
  const d = lib.compare(png.pixels, await lib.pageScreen(page));
  check(d.count === 0, `the download against the visible page: ${describe(d)}`);
  await page.context().close();
});

test('trace: with &trace the run data go from the start, and the strip\'s "Bahndaten" ends them as the CSV the native --trace writes', async (env) => {
  const dir = lib.runNative('run.txt', ['--no-mouse', '--trace', 'trace.csv']);
  const native = fs.readFileSync(path.join(dir, 'trace.csv'), 'utf8');
  const page = await lib.openPage(env, 'script=run.txt&no-mouse&trace');
  await lib.pageFile(page, 'run.png');
  const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', {name: 'Bahndaten', exact: true}).click()]);
  const csv = fs.readFileSync(await download.path(), 'utf8');
  check(csv.startsWith('run,step,T_s,'), `header: ${csv.slice(0, 60)}`);
  const rows = csv.trim().split('\n');
  check(rows.length > 300, `${rows.length} lines`);
  check(csv === native, `the page's trace differs from the native one (${rows.length} lines against ` +
                        `${native.trim().split('\n').length})`);
  check(page.errors.length === 0, page.errors.join('; '));
  await page.context().close();
});

// Keys typed on the page, as the script names them; between them the program waits for the
// next, so that its code in every list and menu on the way must be able to wait.
const TYPED = [
  ['the model list', ['Enter', 'Down', 'Down']],
  ['the readout switches', ['Right', 'Right', 'Right', 'Enter', 'Down', 'Enter', 'Down', 'Enter', 'Down', 'Down']],
];
const PAGE_KEY = {Enter: 'Enter', Down: 'ArrowDown', Right: 'ArrowRight'};
for (const [name, keys] of TYPED) {
  test(`keyboard: keys typed on the page drive the program as a script does (${name})`, async (env) => {
    const file = path.join(lib.SCRIPTS, '.keys.txt');
    fs.writeFileSync(file, PASS_TITLE + keys.map((k) => `key ${k}\n`).join('') + 'polls 2\nshot keys.png\n');
    let native;
    try {
      native = lib.readShot(path.join(lib.runNative('.keys.txt', ['--no-mouse']), 'keys.png'));
    } finally {
      fs.unlinkSync(file);
    }
    const page = await lib.openPage(env, 'no-mouse');
    for (const k of ['Escape', 'Escape', 'Escape', 'Escape', ...keys.map((k) => PAGE_KEY[k])]) {
      await page.keyboard.press(k);
      await page.waitForTimeout(150);
    }
    const d = await until(async () => lib.compare(await lib.canvasPixels(page, native.palette), native.pixels));
    check(d.count === 0, `canvas: ${describe(d)}`);
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });
}

// Keys pressed on the page and the bytes the program's READKEY gets for them, as in the window.
const KEYS = [
  ['ä', [0x84]], ['ö', [0x94]], ['ü', [0x81]], ['ß', [0xE1]], ['Ä', [0x8E]], ['Ö', [0x99]],
  ['Ü', [0x9A]], ['a', [97]], ['Z', [90]], ['7', [55]], [' ', [32]], ['Enter', [13]],
  ['Escape', [27]], ['Backspace', [8]], ['Tab', [9]], ['Control+n', [14]],
  ['ArrowUp', [0, 72]], ['ArrowDown', [0, 80]], ['ArrowLeft', [0, 75]], ['ArrowRight', [0, 77]],
  ['Home', [0, 71]], ['End', [0, 79]], ['PageUp', [0, 73]], ['PageDown', [0, 81]],
  ['Insert', [0, 82]], ['Delete', [0, 83]], ['€', []], ['F1', []],
];

test('keyboard: umlauts, named keys and Ctrl+N arrive as their code page 437 codes', async (env) => {
  // A run whose script holds the keyboard back: what is pressed stays unread.
  const page = await lib.openPage(env, 'script=hold_keys.txt&no-mouse&speed=100');
  await lib.pageFile(page, 'holding.png');
  // Characters a German keyboard has and Playwright's US layout has not go in as the browser
  // gets them from such a keyboard.
  const cdp = await page.context().newCDPSession(page);
  const press = async (key) => {
    if (key.length === 1 && key.charCodeAt(0) > 127) {
      for (const type of ['keyDown', 'keyUp'])
        await cdp.send('Input.dispatchKeyEvent', {type, key, text: type === 'keyDown' ? key : undefined});
    } else {
      await page.keyboard.press(key);
    }
  };
  const wrong = [];
  for (const [key, bytes] of KEYS) {
    const before = (await page.evaluate(() => Module.umlaufPendingKeys())).length;
    await press(key);
    await page.waitForTimeout(30);
    const got = (await page.evaluate(() => Module.umlaufPendingKeys())).slice(before);
    if (JSON.stringify(got) !== JSON.stringify(bytes)) wrong.push(`${key}: ${got} instead of ${bytes}`);
  }
  check(wrong.length === 0, wrong.join('; '));
  // F5 halves the pace and shows it beside the screen; F6 doubles it again.
  await page.keyboard.press('F5');
  await page.waitForTimeout(50);
  check(await page.textContent('#pace') === 'Tempo 50 Schritte/s', await page.textContent('#pace'));
  await page.keyboard.press('F6');
  await page.waitForTimeout(50);
  check(await page.textContent('#pace') === 'Tempo 100 Schritte/s', await page.textContent('#pace'));
  await page.context().close();
});

// Steps a run makes over `seconds` of wall time, from the simulated time and the fixed step.
async function stepsPerSecond(page, seconds) {
  const t0 = await page.evaluate(() => { const s = Module.umlaufState(); return [performance.now(), s.T, s.DT]; });
  await page.waitForTimeout(seconds * 1000);
  const t1 = await page.evaluate(() => { const s = Module.umlaufState(); return [performance.now(), s.T, s.DT]; });
  return (t1[1] - t0[1]) / t0[2] / ((t1[0] - t0[0]) / 1000);
}

test('pace: a run at 100 steps/s makes 90 to 110 steps per second', async (env) => {
  const page = await lib.openPage(env, 'script=run_on.txt&no-mouse&speed=100');
  await lib.pageFile(page, 'running.png');
  await page.waitForTimeout(300);
  const rate = await stepsPerSecond(page, 3);
  console.log(`#   steps per second at pace 100: ${rate.toFixed(1)}`);
  check(rate >= 90 && rate <= 110, `${rate.toFixed(1)} steps/s`);
  await page.context().close();
});

test('topic pace: a topic load brings its own pace, shown beside the screen and in the title', async (env) => {
  // Topic 4 takes 36 steps an orbit at 5 steps/s; an explicit pace holds instead.
  const page = await lib.openPage(env, 'script=run_on.txt&no-mouse');
  await lib.pageFile(page, 'running.png');
  check(await page.textContent('#pace') === 'Tempo 5 Schritte/s', await page.textContent('#pace'));
  check((await page.title()).includes('Tempo 5 Schritte/s'), await page.title());
  await page.context().close();
});

test('lessons: the list offers the ready lessons; a pause shows its text until Weiter or Space', async (env) => {
  const page = await lib.openPage(env, 'lesson=kepler2&no-mouse');
  await page.waitForFunction(() => document.querySelectorAll('#lesson-list option').length > 1, null, {timeout: 5000});
  const options = await page.$$eval('#lesson-list option', (os) => os.map((o) => o.value).filter(Boolean));
  check(options.length >= 8 && options.includes('kepler2'), `lessons: ${options}`);
  await page.waitForSelector('#lesson-pause:not([hidden])', {timeout: 10000});
  const first = await page.textContent('#lesson-pause-text');
  check(first.startsWith('Zweites Keplersches Gesetz'), first);
  // The program is held: its clock stands still during the pause.
  const t0 = await page.evaluate(() => Module.umlaufState().T);
  await page.waitForTimeout(500);
  check(await page.evaluate(() => Module.umlaufState().T) === t0, 'the program ran on in a pause');
  await page.click('#lesson-continue');
  await page.waitForFunction((t) => document.getElementById('lesson-pause-text').textContent !== t &&
                                        !document.getElementById('lesson-pause').hidden, first, {timeout: 10000});
  const second = await page.textContent('#lesson-pause-text');
  check(second.startsWith('Jeder Schritt'), second);
  check(await page.evaluate(() => Module.umlaufState().NR) === 4, 'topic 4 is not loaded');
  await page.keyboard.press(' ');
  await page.waitForFunction((t) => document.getElementById('lesson-pause-text').textContent !== t, second, {timeout: 10000});
  check((await page.evaluate(() => Module.umlaufPendingKeys())).length === 0, 'the Space reached the program');
  check((await page.textContent('#lesson-licence')).includes('MIT'), 'no licence at the end of the page\'s help');
  check(page.errors.length === 0, page.errors.join('; '));
  await page.context().close();
});

test('Aufnahme and Bahndaten (F8, F9): downloads of a lesson that replays and of the run data', async (env) => {
  const page = await lib.openPage(env, 'script=run_on.txt&no-mouse&speed=100');
  await lib.pageFile(page, 'running.png');
  await page.click('#lesson-record');
  await page.keyboard.press('F9');
  await page.waitForFunction(() => /Aufnahme läuft.*Bahndaten/.test(document.getElementById('lesson-state').textContent));
  check((await page.title()).includes('Aufnahme läuft (F8)'), await page.title());
  await page.waitForTimeout(1000);
  const [lesson] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F8')]);
  const [runData] = await Promise.all([page.waitForEvent('download'), page.click('#lesson-run-data')]);
  check(/^umlaufkurven-lektion-\d{8}-\d{6}\.txt$/.test(lesson.suggestedFilename()), lesson.suggestedFilename());
  check(/^umlaufkurven-bahndaten-\d{8}-\d{6}\.csv$/.test(runData.suggestedFilename()), runData.suggestedFilename());
  const text = fs.readFileSync(await lesson.path(), 'utf8');
  check(/^# Lesson recorded/.test(text) && /\nspeed 0\n[^]*key Enter\n[^]*\nspeed 100\n/.test(text), text);
  const csv = fs.readFileSync(await runData.path(), 'utf8').trim().split('\n');
  check(csv[0].endsWith(',step_kind,L_m^2/s') && csv.length > 20, `${csv.length} lines: ${csv[0]}`);
  // The lesson replays natively to where the page was when it ended: a state the run data,
  // which went on a little longer, passed through.
  const file = path.join(lib.SCRIPTS, '.lesson.txt');
  fs.writeFileSync(file, text + 'state lesson.json\n');
  let state;
  try {
    state = JSON.parse(fs.readFileSync(path.join(lib.runNative('.lesson.txt', ['--no-mouse']), 'lesson.json'), 'utf8'));
  } finally {
    fs.unlinkSync(file);
  }
  const row = csv.map((r) => r.split(',')).find((r) => Number(r[2]) === state.T);
  check(state.NR === 4 && row && Number(row[3]) === state.X && Number(row[7]) === state.VY,
        `replayed T ${state.T} X ${state.X}: ${row ? row.join(',') : 'no such row in the run data'}`);
  check(page.errors.length === 0, page.errors.join('; '));
  await page.context().close();
});

test('link: the Link button gives an address that replays the session to the same screen and state', async (env) => {
  const page = await lib.openPage(env, 'no-mouse');
  for (const k of ['Escape', 'Escape', 'Escape', 'Escape', 'Enter', 'ArrowDown', 'ArrowDown', 'ArrowDown',
                   'Enter', 'Enter', 'Enter']) {
    await page.keyboard.press(k);
    await page.waitForTimeout(150);
  }
  await page.waitForTimeout(1500);  // a few steps of topic 4 at its own pace
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  await page.click('#lesson-link');
  const url = await page.inputValue('#lesson-link-text');
  const selected = await page.evaluate(() => {
    const f = document.getElementById('lesson-link-text');
    return document.activeElement === f && f.selectionStart === 0 && f.selectionEnd === f.value.length;
  });
  check(selected, 'the Link field is not selected');
  check(url.includes('#') && url.includes('no-mouse'), url);
  const hash = url.slice(url.indexOf('#'));
  console.log(`#   link of a short session: ${url.length} characters`);
  const want = await page.evaluate(() => Module.umlaufState());
  const screen = await lib.pageScreen(page);
  check(want.NR === 4 && want.T > 0, `the session did not run topic 4: NR ${want.NR}, T ${want.T}`);

  const replay = await lib.openPage(env, 'no-mouse' + hash);
  await replay.waitForFunction((t) => Module.umlaufState && Module.umlaufState().T === t, want.T, {timeout: 15000});
  const d = await until(async () => lib.compare(await lib.pageScreen(replay), screen));
  check(d.count === 0, `the replayed screen: ${describe(d)}`);
  const got = await replay.evaluate(() => Module.umlaufState());
  const differ = Object.keys(want).filter((k) => JSON.stringify(want[k]) !== JSON.stringify(got[k]));
  check(differ.length === 0, `state differs in ${differ.slice(0, 8).join(', ')}`);
  // Then the user has the program, at the pace in force (topic 4's own).
  check(await replay.textContent('#pace') === 'Tempo 5 Schritte/s', await replay.textContent('#pace'));
  check(await replay.textContent('#message') === '', await replay.textContent('#message'));
  check(replay.errors.length === 0, replay.errors.join('; '));
  await replay.context().close();
  await page.context().close();
});

test('link: a damaged or foreign fragment gives one line on the page and a normal start', async (env) => {
  const good = await lib.openPage(env, 'no-mouse');
  await good.keyboard.press('Escape');
  await good.waitForTimeout(300);
  await good.click('#lesson-link');
  const url = await good.inputValue('#lesson-link-text');
  await good.context().close();
  const code = url.slice(url.indexOf('#') + 1);
  const flipped = code.slice(0, 12) + (code[12] === 'A' ? 'B' : 'A') + code.slice(13);
  for (const fragment of ['#kein-link', '#' + flipped, '#' + code.slice(0, code.length - 3), '#%%%']) {
    const page = await lib.openPage(env, 'no-mouse' + fragment);
    await page.waitForFunction(() => document.getElementById('message').textContent !== '', null, {timeout: 10000});
    const text = await page.textContent('#message');
    check(text.trim().split('\n').length === 1 && /Link/.test(text), `${fragment}: ${JSON.stringify(text)}`);
    // A normal start: the title comes and the first key goes to the program.
    await page.waitForTimeout(500);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(300);
    const s = await page.evaluate(() => Module.umlaufState());
    check(s.NR === 1 && s.T === 0, `${fragment}: NR ${s.NR}, T ${s.T}`);
    check(page.errors.length === 0, `${fragment}: ${page.errors.join('; ')}`);
    await page.context().close();
  }
});

require('./page_tests.js').register(test);
require('./page_tests.js').registerPage(test);
// What the page gives those who do not watch the screen: tests/web/a11y_tests.js.
require('./a11y_tests.js')(test);
// The page in other languages: tests/web/lang_tests.js.
require('./lang_tests.js')(test, {check, until, describe});
// The description's hooks: tests/web/describe_tests.js.
require('./describe_tests.js')(test, {check});
// The single file, the app, tablets and gestures: tests/web/edition_tests.js.
require('./edition_tests.js')(test, {check, until, describe});
// The worksheets' print view: tests/web/worksheet_tests.js.
require('./worksheet_tests.js')(test, {check});

// Last: it stops the server.
test('offline: after one visit the page starts without the network', async (env) => {
  const file = path.join(lib.SCRIPTS, '.offline.txt');
  fs.writeFileSync(file, PASS_TITLE + 'polls 2\nshot offline.png\n');
  let native;
  try {
    native = lib.readShot(path.join(lib.runNative('.offline.txt', ['--no-mouse']), 'offline.png'));
  } finally {
    fs.unlinkSync(file);
  }
  const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}});
  const page = await lib.openPage(env, 'no-mouse', context);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
  });
  // A French visit too: its catalogue, which the worker keeps only once asked for, starts
  // offline as well.
  const french = await lib.openPage(env, 'no-mouse&lang=fr', context);
  await french.waitForFunction(async () => {
    const names = await caches.keys();
    for (const n of names)
      if (await (await caches.open(n)).match('catalogue_fr.txt', {ignoreSearch: true})) return true;
    return false;
  }, null, {timeout: 10000});
  // The network is cut: the server stops and the browser is offline.
  const closed = new Promise((resolve) => env.server.close(resolve));
  env.server.closeAllConnections();
  await closed;
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0,
                               null, {timeout: 20000});
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press('Escape');
      await page.waitForTimeout(150);
    }
    const d = await until(async () => lib.compare(await lib.canvasPixels(page, native.palette), native.pixels));
    check(d.count === 0, `the menu bar screen offline: ${describe(d)}`);
    await french.reload();
    for (let i = 0; i < 4; ++i) {
      await french.keyboard.press('Escape');
      await french.waitForTimeout(150);
    }
    await french.waitForFunction(() => window.Module && Module.umlaufState && Module.umlaufState()['WELT3D.NAME'] !== '',
                                 null, {timeout: 20000});
    const topic = await french.evaluate(() => Module.umlaufState()['WELT3D.NAME']);
    check(topic === ' Orbite terrestre en 3D (Kepler I)   ', `the French page offline runs in "${topic}"`);
  } finally {
    await context.close();
  }
});

(async () => {
  let passed = 0, failed = 0;
  const env = await lib.start();
  // UMLAUF_WEB_TESTS=PATTERN runs only the tests whose names match it.
  const only = process.env.UMLAUF_WEB_TESTS ? new RegExp(process.env.UMLAUF_WEB_TESTS) : null;
  for (const t of tests.filter((t) => !only || only.test(t.name))) {
    const began = Date.now();
    try {
      await t.fn(env);
      ++passed;
      console.log(`ok - ${t.name} (${Date.now() - began} ms)`);
    } catch (e) {
      ++failed;
      console.log(`not ok - ${t.name}: ${e.message.split('\n')[0]}`);
    }
  }
  await lib.stop(env).catch(() => {});
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
