// Browser tests of the page around the screen: a whole lesson by taps, drags and the page's
// buttons alone (no key or mouse event) on tablets and phones, what each button gives the
// program, the keyboard beside the buttons, the help panel, the page opened as a file, what
// `make serve` answers, and random touch. Registered by run_tests.js.
'use strict';
const {spawn} = require('child_process');
const http = require('http');
const path = require('path');
const lib = require('./lib.js');

function check(ok, message) {
  if (!ok) throw new Error(message);
}

// Tablets and phones, both ways round, as a pupil holds them.
const DEVICES = [
  {width: 1280, height: 800, deviceScaleFactor: 2},
  {width: 800, height: 1280, deviceScaleFactor: 2},
  {width: 600, height: 1024, deviceScaleFactor: 2},
  {width: 844, height: 390, deviceScaleFactor: 3},
];

async function touchContext(env, {width, height, deviceScaleFactor}) {
  return env.browser.newContext({viewport: {width, height}, deviceScaleFactor, hasTouch: true, isMobile: true});
}

// Touch alone: a tap on a screen pixel, on a page point, on a button by its name, and a drag
// by touch events from one page point to another.
async function tap(page, x, y) {
  const p = await lib.screenPoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}
async function press(page, name) {
  await page.getByRole('button', {name, exact: true}).tap();
}
async function drag(page, from, to, steps = 12) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: p ? [{x: p.x, y: p.y}] : []});
  await touch('touchStart', from);
  for (let i = 1; i <= steps; ++i) {
    await touch('touchMove', {x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps});
    await page.waitForTimeout(15);
  }
  await page.waitForTimeout(100);
  await touch('touchEnd');
  await cdp.detach();
}

const state = (page) => page.evaluate(() => Module.umlaufState());
async function waitState(page, predicate, what, timeout = 10000) {
  const end = Date.now() + timeout;
  let s = await state(page);
  while (!predicate(s) && Date.now() < end) {
    await page.waitForTimeout(50);
    s = await state(page);
  }
  check(predicate(s), `${what} (state: NR ${s.NR}, DT ${s.DT}, T ${s.T}, KOPFART ${s.KOPFART}, ` +
                      `MENUSIZE_ ${s.MENUSIZE_}, MOUSEX ${s.MOUSEX}, MOUSEY ${s.MOUSEY})`);
  return s;
}
async function sameScreenAs(page, shot) {
  const end = Date.now() + 5000;
  let d = lib.compare(await lib.pageScreen(page), shot.pixels);
  while (d.count && Date.now() < end) {
    await page.waitForTimeout(50);
    d = lib.compare(await lib.pageScreen(page), shot.pixels);
  }
  return d.count;
}
async function box(page, selector) {
  return page.evaluate((s) => {
    const e = document.querySelector(s);
    if (!e || e.hidden) return null;
    const r = e.getBoundingClientRect();
    return {x0: r.left, y0: r.top, x1: r.right, y1: r.bottom};
  }, selector);
}
const overlaps = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;

// The menu bar screen after the intro, as the native program shows it.
function nativeStart() {
  return lib.readShot(path.join(lib.runNative('start_mouse.txt'), 'start.png'));
}

async function throughIntro(page, start) {
  for (let i = 0; i < 4; ++i) {
    await press(page, 'Esc');
    await page.waitForTimeout(150);
  }
  check(await sameScreenAs(page, start) === 0, 'the menu bar screen does not follow the intro');
  await waitState(page, (s) => s.MOUSEX === 67 && s.MOUSEY === 6, 'the bar holds the pointer on its first head');
}

// Screen points of the lesson: heads of the bar (model, simulation, parameters, help), rows
// of the lists under them, and the time step's field.
const HEAD = {model: [30, 4], simulation: [150, 4], parameter: [260, 4], help: [580, 4]};
const TOPIC_ROW = (i) => [60, 12 * i + 6];

function register(test) {
  for (const device of DEVICES) {
    const name = `${device.width}x${device.height}`;
    test(`touch alone at ${name}: the whole lesson, the end and a new start`, async (env) => {
      const start = nativeStart();
      const context = await touchContext(env, device);
      const page = await lib.openPage(env, '', context);
      try {
        // 1. Through the intro with the strip's Esc. No control of the strip, the lesson tools
        //    included, lies over the screen.
        await throughIntro(page, start);
        const screenBox = await box(page, '#screen');
        const covering = await page.evaluate(() => [...document.querySelectorAll('#strip > *')].map((e) => {
          const r = e.getBoundingClientRect();
          return {name: e.textContent || e.id, x0: r.left, y0: r.top, x1: r.right, y1: r.bottom};
        }));
        const over = covering.filter((b) => overlaps(b, screenBox) || b.x1 > device.width + 0.5 || b.y1 > device.height + 0.5);
        check(covering.length >= 13 && over.length === 0,
              `${covering.length} controls; over the screen or off the page: ${over.map((b) => b.name).join(', ')}`);

        // 2. Topic 4 from the topic list: a tap on the head opens it, a finger slides from the
        //    first row to the fourth and lifts there.
        await tap(page, ...HEAD.model);
        await waitState(page, (s) => s.MENUSIZE_ > 0, 'the topic list does not open');
        await drag(page, await lib.screenPoint(page, ...TOPIC_ROW(1)), await lib.screenPoint(page, ...TOPIC_ROW(4)));
        let s = await waitState(page, (s) => s.NR === 4 && s.MENUSIZE_ === 0, 'topic 4 is not chosen');

        // 3. The time step, 0.5 days typed on the keypad, which shows only while the field
        //    takes keys and never over it.
        check(await box(page, '#keypad') === null, 'the keypad shows without a number field');
        await tap(page, ...HEAD.parameter);
        await waitState(page, (s) => s.MENUSIZE_ > 0, 'the parameter list does not open');
        await tap(page, 260, 42);
        await page.waitForSelector('#keypad:not([hidden])', {timeout: 5000});
        const pad = await box(page, '#keypad');
        const r = await box(page, '#screen');
        const k = (r.x1 - r.x0) / 640;
        // The time step's cells with a margin, as the native program draws them.
        const field = {x0: r.x0 + 266 * k, y0: r.y0 + 48 * k, x1: r.x0 + 330 * k, y1: r.y0 + 66 * k};
        check(!overlaps(pad, field), `the keypad ${JSON.stringify(pad)} covers the field ${JSON.stringify(field)}`);
        check(pad.x0 >= 0 && pad.y0 >= 0 && pad.x1 <= device.width + 0.5 && pad.y1 <= device.height + 0.5,
              `the keypad ${JSON.stringify(pad)} leaves the page`);
        for (const key of ['0', '.', '5', 'OK']) {
          await press(page, key);
          await page.waitForTimeout(60);
        }
        s = await waitState(page, (s) => s.DT === 43200, 'the time step is not 0.5 days');
        await page.waitForSelector('#keypad[hidden]', {state: 'attached', timeout: 5000});

        // 4. Neustart, then the run stopped by a tap.
        await tap(page, ...HEAD.simulation);
        await waitState(page, (s) => s.MENUSIZE_ > 0, 'the simulation list does not open');
        await tap(page, 150, 18);
        await waitState(page, (s) => s.T > 20 * 43200, 'the run does not run');
        await tap(page, 400, 300);
        // The bar is back, its pointer on the simulation head.
        s = await waitState(page, (s) => s.MOUSEX === 174 && s.MOUSEY === 6, 'the run does not stop at a tap');
        const stoppedAt = s.T;
        await page.waitForTimeout(400);
        s = await state(page);
        check(s.T === stoppedAt, `the run goes on after the tap: T ${stoppedAt} then ${s.T}`);

        // 5. A list opened, then closed by a tap beside it: nothing chosen, nothing changed.
        const before = await state(page);
        await tap(page, ...HEAD.model);
        await waitState(page, (s) => s.MENUSIZE_ > 0, 'the topic list does not open again');
        await tap(page, 500, 400);
        s = await waitState(page, (s) => s.MENUSIZE_ === 0, 'a tap beside the list does not close it');
        for (const key of ['NR', 'T', 'DT', 'X', 'Y', 'VX', 'VY', 'SCHRITTART', 'ANSICHTSART'])
          check(s[key] === before[key], `${key} changed from ${before[key]} to ${s[key]} by a tap beside the list`);

        // 6. A help page opened from the help list and left with a tap.
        await tap(page, ...HEAD.help);
        await waitState(page, (s) => s.MENUSIZE_ > 0, 'the help list does not open');
        const shown = await lib.pageScreen(page);
        await tap(page, 560, 30);
        await waitState(page, (s) => s.MENUSIZE_ === 0, 'no help page is chosen');
        await page.waitForTimeout(300);
        const helpPage = await lib.pageScreen(page);
        check(lib.compare(helpPage, shown).count > 5000, 'no help page shows');
        await tap(page, 320, 470);
        const end = Date.now() + 5000;
        while (lib.compare(await lib.pageScreen(page), helpPage).count < 5000 && Date.now() < end)
          await page.waitForTimeout(50);
        check(lib.compare(await lib.pageScreen(page), helpPage).count >= 5000, 'the help page stays after a tap');

        // 7. The pace raised with "Tempo +": the strip shows the pace in force, topic 4's own
        //    after its load, then twice that.
        check(await page.textContent('#pace') === 'Tempo 5 Schritte/s', await page.textContent('#pace'));
        await press(page, 'Tempo +');
        await page.waitForFunction(() => document.getElementById('pace').textContent === 'Tempo 10 Schritte/s',
                                   null, {timeout: 5000});

        // 8. "Programm beenden", confirmed; "Neu starten" brings the program back from its
        //    intro, without a new page.
        await page.evaluate(() => { window.samePage = true; });
        await tap(page, ...HEAD.model);
        await waitState(page, (s) => s.MENUSIZE_ > 0, 'the topic list does not open for the end');
        await tap(page, ...lib.QUIT_ROW);
        await page.waitForTimeout(300);
        await tap(page, 60, 34);
        await page.waitForFunction(() => Module.umlaufExitStatus === 0, null, {timeout: 5000});
        check(await page.textContent('#ended') === 'Programm beendet', 'the end box does not say "Programm beendet"');
        await press(page, 'Neu starten');
        await page.waitForFunction(() => Module.umlaufFigures && Module.umlaufFigures.frames > 0 &&
                                             Module.umlaufExitStatus === undefined, null, {timeout: 20000});
        check(await page.evaluate(() => window.samePage === true), 'the page was loaded again');
        check(await page.textContent('#pace') === 'Tempo 100 Schritte/s', 'the new start keeps the old pace');
        await throughIntro(page, start);
        s = await state(page);
        check(s.NR === 1 && s.DT === 1296000, `the new start is not fresh: NR ${s.NR}, DT ${s.DT}`);
        check(page.errors.length === 0, page.errors.join('; '));
      } finally {
        await context.close();
      }
    });
  }
}

// The page's buttons and the bytes the program's READKEY gets from each, as from its key.
const BUTTON_KEYS = [
  ['Esc', [27]], ['Enter', [13]], ['0', [48]], ['1', [49]], ['2', [50]], ['3', [51]], ['4', [52]],
  ['5', [53]], ['6', [54]], ['7', [55]], ['8', [56]], ['9', [57]], ['.', [46]], ['-', [45]], ['+', [43]],
  ['E', [69]], ['←', [0, 75]], ['→', [0, 77]], ['⌫', [8]], ['Entf', [0, 83]], ['OK', [13]],
];

async function pending(page) {
  return page.evaluate(() => Module.umlaufPendingKeys());
}

// `make serve` on a port of its own; stopped with its process group.
function makeServe(port) {
  const child = spawn('make', ['--no-print-directory', 'serve', `PORT=${port}`, `WEB_BUILD=${lib.WEB_BUILD}`,
                               `BUILD=${lib.NATIVE_BUILD}`], {cwd: lib.ROOT, detached: true, stdio: 'ignore'});
  return child;
}
function freePort() {
  return new Promise((resolve) => {
    const probe = http.createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}
function status(url) {
  return new Promise((resolve) => {
    http.get(url, (res) => { res.resume(); resolve(res.statusCode); }).on('error', () => resolve(0));
  });
}

function registerPage(test) {
  test('buttons: each strip and keypad button gives the program what its key would', async (env) => {
    // A start data field that takes keys while the script holds them back unread, at a pace
    // that holds (topic 1's own would be 3 steps/s).
    const context = await touchContext(env, DEVICES[0]);
    const page = await lib.openPage(env, 'script=hold_field.txt&speed=100', context);
    await lib.pageFile(page, 'field.png');
    await page.waitForSelector('#keypad:not([hidden])', {timeout: 5000});
    const wrong = [];
    for (const [name, bytes] of BUTTON_KEYS) {
      const before = (await pending(page)).length;
      await press(page, name);
      await page.waitForTimeout(30);
      const got = (await pending(page)).slice(before);
      if (JSON.stringify(got) !== JSON.stringify(bytes)) wrong.push(`${name}: ${got} instead of ${bytes}`);
    }
    check(wrong.length === 0, wrong.join('; '));
    // The pace keys as F5 and F6, "Bild" as F12 and "Vollbild" as F11: the whole page.
    await press(page, 'Tempo -');
    await page.waitForFunction(() => document.getElementById('pace').textContent === 'Tempo 50 Schritte/s');
    await press(page, 'Tempo +');
    await page.waitForFunction(() => document.getElementById('pace').textContent === 'Tempo 100 Schritte/s');
    const [download] = await Promise.all([page.waitForEvent('download'), press(page, 'Bild')]);
    check(/^umlaufkurven-\d{8}-\d{6}\.png$/.test(download.suggestedFilename()), download.suggestedFilename());
    await press(page, 'Vollbild');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, null, {timeout: 5000});
    await press(page, 'Vollbild');
    await page.waitForFunction(() => !document.fullscreenElement, null, {timeout: 5000});
    check(page.errors.length === 0, page.errors.join('; '));
    await context.close();
  });

  test('buttons: the keyboard stays the program\'s after a click on any of them', async (env) => {
    const page = await lib.openPage(env, 'script=hold_field.txt');
    await lib.pageFile(page, 'field.png');
    await page.waitForSelector('#keypad:not([hidden])', {timeout: 5000});
    const wrong = [];
    for (const name of ['Esc', 'Enter', 'Tempo -', 'Tempo +', 'Aufnahme', 'Bahndaten', 'Scharf', '?', 'Schließen', '7', 'OK']) {
      await page.getByRole('button', {name, exact: true}).click();
      await page.waitForTimeout(30);
      // The focus is nowhere or on the screen's text for screen readers, never on a button.
      const focus = await page.evaluate(() => {
        const a = document.activeElement;
        return a === document.body || document.getElementById('spoken').contains(a) ? 'PROGRAM' : a.tagName;
      });
      const before = (await pending(page)).length;
      // Space and Enter would press a button that had the focus; they must reach the program once.
      await page.keyboard.press('Space');
      await page.keyboard.press('Enter');
      await page.keyboard.press('a');
      await page.waitForTimeout(30);
      const got = (await pending(page)).slice(before);
      if (focus !== 'PROGRAM' || JSON.stringify(got) !== '[32,13,97]') wrong.push(`${name}: focus on ${focus}, keys ${got}`);
    }
    check(wrong.length === 0, wrong.join('; '));
    // Tab does not walk into the strip either: it is a key of the program.
    const before = (await pending(page)).length;
    const focused = await page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Tab');
    await page.waitForTimeout(30);
    check(JSON.stringify((await pending(page)).slice(before)) === '[9]', 'Tab does not reach the program');
    check(await page.evaluate(() => document.activeElement.id) === focused, 'Tab moves the focus');
    await page.context().close();
  });

  test('link: "Neu starten" after the end replays the link again, in the same page', async (env) => {
    const first = await lib.openPage(env, '', await touchContext(env, DEVICES[0]));
    for (const k of ['Escape', 'Escape', 'Escape', 'Escape', 'Enter', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) {
      await first.keyboard.press(k);
      await first.waitForTimeout(150);
    }
    await waitState(first, (s) => s.NR === 4 && s.MENUSIZE_ === 0, 'topic 4 is not loaded');
    await press(first, 'Link');
    const url = await first.inputValue('#lesson-link-text');
    await first.context().close();
    const page = await lib.openPage(env, url.slice(url.indexOf('#')), await touchContext(env, DEVICES[0]));
    await waitState(page, (s) => s.NR === 4, 'the link does not load topic 4');
    await page.evaluate(() => { window.samePage = true; });
    // "Programm beenden" from the topic list, confirmed.
    await tap(page, ...HEAD.model);
    await waitState(page, (s) => s.MENUSIZE_ > 0, 'the topic list does not open for the end');
    await tap(page, ...lib.QUIT_ROW);
    await page.waitForTimeout(300);
    await tap(page, 60, 34);
    await page.waitForFunction(() => Module.umlaufExitStatus === 0, null, {timeout: 5000});
    await press(page, 'Neu starten');
    await page.waitForFunction(() => Module.umlaufFigures && Module.umlaufFigures.frames > 0 &&
                                         Module.umlaufExitStatus === undefined, null, {timeout: 20000});
    const s = await waitState(page, (s) => s.NR === 4 && s.MENUSIZE_ === 0, 'the new start does not replay the link');
    check(s.T === 0, `the replay ran on: T ${s.T}`);
    check(await page.evaluate(() => window.samePage === true), 'the page was loaded again');
    check(await page.textContent('#message') === '', await page.textContent('#message'));
    check(page.errors.length === 0, page.errors.join('; '));
    await page.context().close();
  });

  test('page: it names the program, and "?" opens a German panel on keys, mouse, touch and the strip', async (env) => {
    const context = await touchContext(env, DEVICES[3]);
    const page = await lib.openPage(env, 'no-mouse', context);
    check(/Umlaufkurven/.test(await page.title()), `title "${await page.title()}"`);
    const panel = page.locator('#help');
    check(!(await panel.isVisible()), 'the panel shows before "?"');
    await press(page, '?');
    check(await panel.isVisible(), 'no panel after "?"');
    const text = await panel.textContent();
    for (const word of ['Himmelsmechanik', 'Tastatur', 'Maus', 'Berührung', 'Tastenleiste', 'Tempo +', 'Vollbild', 'Scharf'])
      check(text.includes(word), `the panel does not mention "${word}"`);
    const b = await box(page, '#help');
    check(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= DEVICES[3].width && b.y1 <= DEVICES[3].height, 'the panel leaves the page');
    await press(page, 'Schließen');
    check(!(await panel.isVisible()), 'the panel stays after "Schließen"');
    await context.close();
  });

  test('page: opened as a file it says how to serve it', async (env) => {
    const page = await env.browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto('file://' + path.join(lib.SITE, 'index.html'));
    await page.waitForTimeout(500);
    const text = await page.textContent('#served');
    check(await page.isVisible('#served'), 'no message');
    check(text.includes('Webserver') && text.includes('make serve') && text.includes('http://127.0.0.1:8000/'),
          `the message: ${text}`);
    check(errors.length === 0, errors.join('; '));
    await page.context().close();
  });

  test('make serve answers the edition\'s files and nothing of the build', async (env) => {
    const port = await freePort();
    const child = makeServe(port);
    try {
      const base = `http://127.0.0.1:${port}/`;
      const end = Date.now() + 120000;
      while (await status(base + 'index.html') !== 200 && Date.now() < end) await new Promise((r) => setTimeout(r, 200));
      const wrong = [];
      for (const f of ['', 'index.html', 'page.js', 'touch.js', 'page_texts.js', 'page_text_table.js', 'lesson_panel.js', 'sw.js', 'umlaufkurven.js',
                       'umlaufkurven.wasm', 'umlaufkurven.data'])
        if (await status(base + f) !== 200) wrong.push(`${f || '/'} is not served`);
      for (const f of ['CMakeCache.txt', 'build.ninja', 'site/index.html', '../CMakeCache.txt', 'generated/font_tables.h'])
        if (await status(base + f) !== 404) wrong.push(`${f} is served`);
      check(wrong.length === 0, wrong.join('; '));
    } finally {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch (e) {
        // already gone
      }
    }
  });

  const DOWNLOADS = ['Bild', 'Aufnahme', 'Bahndaten'];
  test('random touch: two minutes of taps, drags and button presses end without a page error', async (env) => {
    const seconds = Number(process.env.UMLAUF_RANDOM_TOUCH_SECONDS || 120);
    let seed = 20;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const context = await touchContext(env, DEVICES[1]);
    const page = await lib.openPage(env, '', context);
    const url = page.url();
    // The language switch and a lesson chosen from the list load a new page, which would end
    // this one's run; the language and lesson tests try them.
    await page.evaluate(() => {
      document.querySelectorAll('[id^="lang-"], #lesson-list').forEach((b) => b.remove());
      UmlaufPage.layout();
    });
    const {width, height} = DEVICES[1];
    const point = () => ({x: random() * width, y: random() * height});
    const statuses = [];
    const end = Date.now() + seconds * 1000;
    let actions = 0;
    while (Date.now() < end) {
      const r = random();
      if (r < 0.55) {
        const p = point();
        await page.touchscreen.tap(p.x, p.y);
      } else if (r < 0.8) {
        await drag(page, point(), point(), 1 + Math.floor(random() * 8));
      } else {
        // A finger on a button that shows, wherever it is; whatever lies over it gets the tap.
        const spots = await page.evaluate((downloads) => [...document.querySelectorAll('button')]
                                              .filter((b) => b.offsetParent !== null && !downloads.includes(b.textContent))
                                              .map((b) => { const r = b.getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2}; }), DOWNLOADS);
        // Not the buttons that download: a download each time says nothing more, and the phone
        // the browser plays leaves the page for a recording's.
        if (spots.length) {
          const p = spots[Math.floor(random() * spots.length)];
          await page.touchscreen.tap(p.x, p.y);
        }
      }
      ++actions;
      const s = await page.evaluate(() => Module.umlaufExitStatus);
      if (s !== undefined && !statuses.includes(s)) statuses.push(s);
      await page.waitForTimeout(Math.floor(random() * 120));
    }
    console.log(`#   ${actions} touch actions; program ends seen: ${JSON.stringify(statuses)}`);
    check(page.url() === url, `the page went to ${page.url()}`);
    check(page.errors.length === 0, page.errors.join('; '));
    check(statuses.every((s) => s === 0), `the program failed: status ${statuses}`);
    await context.close();
  });
}

module.exports = {registerPage,register, DEVICES, touchContext, tap, press, drag, state, waitState, box, overlaps, nativeStart};
