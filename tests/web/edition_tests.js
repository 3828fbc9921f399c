// Browser tests of the editions around the served page: the single file opened from disk
// without a network, the app's manifest and icons, the fit on tablets, the lens beside a
// finger, the arrow keys without a mouse, and gestures that must not leave the page.
// Registered by run_tests.js.
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const lib = require('./lib.js');
const {touchContext, drag} = require('./page_tests.js');

const SINGLE = path.join(lib.WEB_BUILD, 'umlaufkurven.html');
const VERSION = /project\(umlaufkurven VERSION ([0-9.]+)/.exec(
    fs.readFileSync(path.join(lib.ROOT, 'CMakeLists.txt'), 'utf8'))[1];
const PALETTE = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
                 '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];

// Opens the single file from disk, the browser offline, and waits until the program runs.
async function openSingle(env, query = '', options = {}) {
  const context = await env.browser.newContext({viewport: {width: 1400, height: 1000}, acceptDownloads: true,
                                               ...options});
  await context.setOffline(true);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto('file://' + SINGLE + query);
  await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0,
                             null, {timeout: 20000});
  return page;
}

async function pressEscapes(page) {
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press('Escape');
    await page.waitForTimeout(150);
  }
}

// The screen as the page shows it, in device pixels.
async function screenImage(page) {
  const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return lib.decodeColourPng(await page.screenshot({clip: {x: r.x, y: r.y, width: r.width, height: r.height}}));
}

function sameImage(a, b) {
  if (a.width !== b.width || a.height !== b.height) return `${a.width}x${a.height} against ${b.width}x${b.height}`;
  let count = 0;
  for (let i = 0; i < a.rgb.length; ++i) count += a.rgb[i] !== b.rgb[i];
  return count ? `${count} device pixels differ` : '';
}

function gzipSize(file) {
  return zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
}

// The width, height, colour type and the alpha of the corner pixel of an 8-bit RGBA PNG.
function pngFacts(bytes) {
  const buf = Buffer.from(bytes);
  const facts = {width: buf.readUInt32BE(16), height: buf.readUInt32BE(20), type: buf[25]};
  let pos = 8;
  const idat = [];
  while (pos + 12 <= buf.length) {
    const len = buf.readUInt32BE(pos);
    if (buf.toString('latin1', pos + 4, pos + 8) === 'IDAT') idat.push(buf.subarray(pos + 8, pos + 8 + len));
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = facts.width * 4 + 1;
  // Unfiltered rows, as the picture generator writes them.
  facts.alpha = (x, y) => raw[y * stride + 1 + x * 4 + 3];
  facts.filtered = [...Array(facts.height).keys()].some((y) => raw[y * stride] !== 0);
  return facts;
}

// The single file's builder on a small site of its own: what goes inline, what travels packed,
// what stays out, and the faults that stop it.
function buildSingle(files, listing) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'umlauf-single-'));
  try {
    fs.mkdirSync(path.join(dir, 'site'));
    for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, 'site', name), text);
    fs.writeFileSync(path.join(dir, 'list.txt'), (listing || Object.keys(files)).join('\n') + '\n');
    const run = spawnSync(process.execPath, [path.join(lib.ROOT, 'web/make_single_file.js'), path.join(dir, 'site'),
                                             path.join(dir, 'list.txt'), path.join(lib.ROOT, 'web/single_file.js'),
                                             path.join(dir, 'out.html')], {encoding: 'utf8'});
    return {status: run.status, error: run.stderr,
            html: run.status === 0 ? fs.readFileSync(path.join(dir, 'out.html'), 'utf8') : ''};
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

function register(test, {check, until, describe}) {
  test('single file: the builder carries every file of the site\'s list once, and stops at a file it would lose', () => {
    const site = {
      'index.html': '<html lang="de"><head><link rel="manifest" href="app.webmanifest">' +
          '<link rel="icon" href="i.png"><link rel="stylesheet" href="s.css"></head><body>' +
          '<script src="a.js"></script><script src="umlaufkurven.js"></script></body></html>',
      'a.js': 'var a = "</script>";', 's.css': 'b { color: red }', 'i.png': 'PNG', 'big.png': 'BIG',
      'app.webmanifest': JSON.stringify({icons: [{src: 'i.png'}, {src: 'big.png'}]}),
      'umlaufkurven.js': 'var createUmlaufkurven = 1;', 'umlaufkurven.wasm': 'WASM', 'umlaufkurven.data': 'DATA',
      'extra.txt': 'EXTRA', 'sw.js': 'self;',
    };
    const ok = buildSingle(site);
    check(ok.status === 0, ok.error);
    const h = ok.html;
    const packed = (name) => new RegExp(`data-file="${name.replace('.', '\\.')}">([^<]*)<`).exec(h);
    check(h.includes('data-edition="single"'), 'no edition mark');
    check(h.includes('var a = "<\\/script>";') && h.includes('b { color: red }'), 'a script or the style is not inline');
    check(h.includes(`href="data:image/png;base64,${Buffer.from('PNG').toString('base64')}"`), 'the icon is not a data address');
    for (const [name, text] of [['umlaufkurven.wasm', 'WASM'], ['umlaufkurven.data', 'DATA'], ['extra.txt', 'EXTRA']]) {
      const m = packed(name);
      check(m && zlib.gunzipSync(Buffer.from(m[1], 'base64')).toString() === text, `${name} does not travel packed`);
    }
    check(!/manifest|self;|data-file="(big\.png|i\.png|a\.js)"/.test(h), 'an app-only file or an inline one travels too');
    check(h.indexOf('UmlaufSingleFile') > h.indexOf('createUmlaufkurven = 1'), 'the loader is not after the program');
    const wrong = [];
    for (const [what, files, listing] of [
      ['a file of the folder the list lacks', site, Object.keys(site).filter((f) => f !== 'extra.txt')],
      ['a script the site lacks', {...site, 'index.html': site['index.html'].replace('a.js', 'b.js')}, null],
      ['no program', {...site, 'index.html': site['index.html'].replace('umlaufkurven.js', 'a.js')}, null],
    ]) {
      const r = buildSingle(files, listing);
      if (r.status === 0) wrong.push(`${what}: built`);
    }
    check(wrong.length === 0, wrong.join('; '));
  });

  test('single file: from disk and offline it reaches the menu bar with the served edition\'s pixels', async (env) => {
    const single = await openSingle(env, '?no-mouse');
    const served = await lib.openPage(env, 'no-mouse');
    await Promise.all([pressEscapes(single), pressEscapes(served)]);
    const d = await until(async () => lib.compare(await lib.pageScreen(single), await lib.pageScreen(served)));
    check(d.count === 0, `the program's screen: ${describe(d)}`);
    check((await single.evaluate(() => Module.umlaufState())).NR === 1, 'not at the menu bar');
    const diff = sameImage(await screenImage(single), await screenImage(served));
    check(diff === '', `the page's pixels: ${diff}`);
    // Its own edition and version in the "?" panel; the served one names its own.
    await single.getByRole('button', {name: '?', exact: true}).click();
    const line = await single.textContent('#edition');
    check(line.includes('Einzeldatei') && line.includes(VERSION), `the single file's panel says "${line}"`);
    const servedLine = await served.textContent('#edition');
    check(servedLine.includes('Web') && servedLine.includes(VERSION), `the served panel says "${servedLine}"`);
    check(single.errors.length === 0, single.errors.join('; '));
    await served.context().close();
    await single.context().close();

    const budget = 1.35 * fs.readFileSync(path.join(lib.WEB_BUILD, 'site-files.txt'), 'utf8').split('\n')
                              .filter((f) => f && f !== 'sw.js').reduce((n, f) => n + gzipSize(path.join(lib.SITE, f)), 0);
    const size = gzipSize(SINGLE);
    console.log(`#   single file: ${size} bytes gzipped, ${Math.round(budget / 1.35)} for the served edition`);
    check(size <= budget, `the single file is ${size} bytes gzipped, more than ${Math.round(budget)}`);
  });

  test('single file: a lesson plays, F8 records, and a served edition\'s link replays', async (env) => {
    // The lesson to its first pause, in both editions.
    const served = await lib.openPage(env, 'lesson=kepler2&no-mouse');
    const single = await openSingle(env, '?lesson=kepler2&no-mouse');
    for (const page of [served, single]) await page.waitForSelector('#lesson-pause:not([hidden])', {timeout: 15000});
    check(await single.textContent('#lesson-pause-text') === await served.textContent('#lesson-pause-text'),
          'the pause texts differ');
    let d = await until(async () => lib.compare(await lib.pageScreen(single), await lib.pageScreen(served)));
    check(d.count === 0, `the lesson's screen at its pause: ${describe(d)}`);
    await served.context().close();
    await single.context().close();

    // A recording made in the single file comes as a download.
    const page = await openSingle(env, '?no-mouse');
    await page.keyboard.press('F8');
    await page.waitForFunction(() => /Aufnahme/.test(document.getElementById('lesson-state').textContent));
    await pressEscapes(page);
    const [lesson] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('F8')]);
    check(/^umlaufkurven-lektion-.*\.txt$/.test(lesson.suggestedFilename()), lesson.suggestedFilename());
    check(/key Esc/.test(fs.readFileSync(await lesson.path(), 'utf8')), 'the recording lacks the keys');
    await page.context().close();

    // The served edition's link, its fragment on the file's address.
    const first = await lib.openPage(env, 'no-mouse');
    await pressEscapes(first);
    await first.click('#lesson-link');
    const url = await first.inputValue('#lesson-link-text');
    const want = await first.evaluate(() => Module.umlaufState());
    const screen = await lib.pageScreen(first);
    await first.context().close();
    const replay = await openSingle(env, '?no-mouse' + url.slice(url.indexOf('#')));
    await replay.waitForFunction((n) => Module.umlaufState().NR === n, want.NR, {timeout: 15000});
    d = await until(async () => lib.compare(await lib.pageScreen(replay), screen));
    check(d.count === 0, `the replayed link: ${describe(d)}`);
    check(await replay.textContent('#message') === '', await replay.textContent('#message'));
    // A link made in the single file names the file itself.
    await replay.click('#lesson-link');
    const own = await replay.inputValue('#lesson-link-text');
    check(own.startsWith('file://' + SINGLE + '?no-mouse#'), own);
    check(replay.errors.length === 0, replay.errors.join('; '));
    await replay.context().close();
  });

  test('app: the manifest parses, names its icons at their sizes, and the service worker keeps them', async (env) => {
    const page = await lib.openPage(env, 'no-mouse');
    const href = await page.getAttribute('link[rel="manifest"]', 'href');
    const base = new URL(href, env.base + 'index.html');
    const manifest = JSON.parse(await (await fetch(base)).text());
    for (const k of ['name', 'short_name', 'start_url']) check(manifest[k], `the manifest lacks ${k}`);
    check(manifest.display === 'standalone', `display ${manifest.display}`);
    check(PALETTE.includes(manifest.theme_color.toLowerCase()), `theme colour ${manifest.theme_color}`);
    check(new URL(manifest.start_url, base).href === env.base, `start URL ${manifest.start_url}`);
    const sizes = new Set();
    let maskable = 0;
    for (const icon of manifest.icons) {
      const res = await fetch(new URL(icon.src, base));
      check(res.ok, `${icon.src}: ${res.status}`);
      const png = pngFacts(await res.arrayBuffer());
      const [w, h] = icon.sizes.split('x').map(Number);
      check(png.width === w && png.height === h && png.type === 6, `${icon.src}: ${png.width}x${png.height}, not ${icon.sizes}`);
      check(!png.filtered, `${icon.src}: filtered rows`);
      sizes.add(icon.sizes);
      if (/maskable/.test(icon.purpose)) {
        ++maskable;
        // A launcher may cut it to any shape: the whole square is painted.
        check(png.alpha(0, 0) === 255 && png.alpha(w - 1, h - 1) === 255, `${icon.src} is clear at its corners`);
      } else {
        check(png.alpha(0, 0) === 0 && png.alpha(w >> 1, h >> 1) === 255, `${icon.src}: not a globe on clear ground`);
      }
    }
    check(sizes.has('192x192') && sizes.has('512x512') && maskable === 1, `icons ${[...sizes]}, ${maskable} maskable`);
    const kept = await page.evaluate(async (names) => {
      await navigator.serviceWorker.ready;
      return Promise.all(names.map(async (n) => !!(await caches.match(n))));
    }, [href, manifest.start_url, ...manifest.icons.map((i) => i.src)]);
    // The installed app starts from its start address, offline too.
    check(kept.every(Boolean), `not kept by the service worker (manifest, start, icons): ${kept}`);
    await page.context().close();
  });

  // Landscape and portrait tablets (and a phone), with the mouse and without (the arrow keys).
  const VIEWPORTS = [[1024, 768], [1080, 810], [1180, 820], [1280, 800], [1366, 1024], [1194, 834],
                     [768, 1024], [810, 1080], [800, 1280], [844, 390]];
  test('fit: on tablets the strip stands where it leaves the larger screen, which fills the room beside it', async (env) => {
    const wrong = [];
    for (const [width, height] of VIEWPORTS) {
      for (const query of ['', 'no-mouse']) {
        const context = await touchContext(env, {width, height, deviceScaleFactor: 2});
        const page = await lib.openPage(env, query, context);
        const l = await page.evaluate(() => {
          const box = (e) => { const r = e.getBoundingClientRect(); return {x0: r.left, y0: r.top, x1: r.right, y1: r.bottom}; };
          return {screen: box(document.getElementById('screen')), strip: box(document.getElementById('strip')),
                  cells: [...document.getElementById('strip').children].map(box)};
        });
        const at = `${width}x${height}${query ? ' ' + query : ''}`;
        const side = l.strip.y0 <= 0.01 && l.strip.x0 > 0;
        const room = side ? {w: l.strip.x0, h: height} : {w: width, h: l.strip.y0};
        const best = Math.min(room.w / 640, room.h / 480);
        const w = l.screen.x1 - l.screen.x0;
        if (w * w * 3 / 4 < 0.95 * 640 * 480 * best * best) wrong.push(`${at}: ${w} wide in a room of ${room.w}x${room.h}`);
        if (l.cells.some((c) => c.x0 < -0.01 || c.y0 < -0.01 || c.x1 > width + 0.01 || c.y1 > height + 0.01 ||
                                c.y1 - c.y0 < 43.9 || c.x1 - c.x0 < 43.9))
          wrong.push(`${at}: a strip cell is off the page or too small to tap`);
        // Every arrangement of the same cells, at the side in any number of columns (44 pixels
        // high at least) or below in as few rows as fit, leaves no larger screen.
        const n = l.cells.length, cw = Math.max(...l.cells.map((c) => c.x1 - c.x0)), gap = 6, pad = 6;
        let other = 0;
        for (let cols = 1; cols <= n; ++cols) {
          if (Math.ceil(n / cols) * (44 + gap) - gap + 2 * pad > height) continue;
          other = Math.max(other, Math.min((width - cols * (cw + gap) + gap - 2 * pad) / 640, height / 480));
          break;
        }
        const across = Math.floor((width - 2 * pad + gap) / (cw + gap));
        other = Math.max(other, Math.min(width / 640, (height - Math.ceil(n / across) * (44 + gap) + gap - 2 * pad) / 480));
        if (w / 640 < other - 0.01) wrong.push(`${at}: ${w} wide, ${Math.round(other * 640)} would fit`);
        const columns = new Set(l.cells.map((c) => Math.round(c.x0))).size;
        if (side && width >= 1000 && columns > 2) wrong.push(`${at}: ${columns} columns at the side`);
        if (width < height && side) wrong.push(`${at}: the strip at the side of a portrait tablet`);
        await context.close();
      }
    }
    check(wrong.length === 0, wrong.join('; '));
  });

  test('touch: the lens opens above the finger, else beside it away from the hand, never below the fingertip', async (env) => {
    const context = await touchContext(env, {width: 1180, height: 820, deviceScaleFactor: 2});
    const page = await lib.openPage(env, 'no-mouse', context);
    const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
    const cdp = await context.newCDPSession(page);
    const wrong = [];
    // Fingers on the screen: high and low, left and right, and at its top edge.
    for (const [fx, fy] of [[0.5, 0.9], [0.1, 0.6], [0.9, 0.1], [0.1, 0.1], [0.6, 0.02], [0.95, 0.3], [0.02, 0.25]]) {
      const p = {x: r.x + fx * r.width, y: r.y + fy * r.height};
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [p]});
      await page.waitForTimeout(500);
      const lens = await page.evaluate(() => {
        const l = document.getElementById('lens');
        return l.hidden ? null : l.getBoundingClientRect().toJSON();
      });
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
      await page.waitForTimeout(100);
      const at = `finger at (${Math.round(p.x)}, ${Math.round(p.y)})`;
      if (!lens) {
        if (p.y > 40) wrong.push(`${at}: no lens`);
        continue;
      }
      if (lens.bottom > p.y + 0.5) wrong.push(`${at}: the lens reaches down to ${lens.bottom}`);
      const above = lens.bottom <= p.y - 40 && lens.left <= p.x && lens.right >= p.x;
      const roomAbove = p.y >= 44 + 195 + 4;
      if (roomAbove && !above) wrong.push(`${at}: not above the finger though there is room (${JSON.stringify(lens)})`);
      if (!roomAbove) {
        // A finger on the right half is a right hand's: the lens goes to its left.
        const away = p.x >= 590 ? lens.right <= p.x : lens.left >= p.x;
        if (!away) wrong.push(`${at}: the lens at ${lens.left}..${lens.right} lies on the hand's side`);
      }
    }
    check(wrong.length === 0, wrong.join('; '));
    await context.close();
  });

  test('arrow keys: without a mouse the strip has the four arrows, which give the program their keys', async (env) => {
    const page = await lib.openPage(env, 'script=hold_field.txt&no-mouse', await touchContext(env, {width: 1280, height: 800, deviceScaleFactor: 2}));
    await lib.pageFile(page, 'field.png');
    const wrong = [];
    for (const [name, bytes] of [['Pfeil links', [0, 75]], ['Pfeil hoch', [0, 72]], ['Pfeil runter', [0, 80]],
                                 ['Pfeil rechts', [0, 77]]]) {
      const before = (await page.evaluate(() => Module.umlaufPendingKeys())).length;
      await page.locator('#strip').getByRole('button', {name, exact: true}).tap();
      await page.waitForTimeout(30);
      const got = (await page.evaluate(() => Module.umlaufPendingKeys())).slice(before);
      if (JSON.stringify(got) !== JSON.stringify(bytes)) wrong.push(`${name}: ${got} instead of ${bytes}`);
    }
    check(wrong.length === 0, wrong.join('; '));
    await page.context().close();
    const withMouse = await lib.openPage(env, '');
    check(await withMouse.locator('#strip button.arrow').count() === 0, 'arrows in the strip with a mouse');
    await withMouse.context().close();
  });

  test('gestures: swipes from the edges, pulls, drags off every side, a drop and the back key leave the page as it is', async (env) => {
    const {width, height} = {width: 1180, height: 820};
    const context = await touchContext(env, {width, height, deviceScaleFactor: 2});
    const page = await lib.openPage(env, 'no-mouse', context);
    const url = page.url();
    // A mark on this document: a reload or another page would lose it.
    await page.evaluate(() => { window.stays = Module; });
    const mid = {x: width / 2, y: height / 2};
    const strokes = [
      [{x: 1, y: mid.y}, {x: width / 2, y: mid.y}], [{x: width - 1, y: mid.y}, {x: 100, y: mid.y}],  // edge swipes
      [{x: mid.x, y: 1}, {x: mid.x, y: height - 10}], [{x: mid.x, y: height - 1}, {x: mid.x, y: 10}],
      [{x: 200, y: 20}, {x: 220, y: height - 1}], [{x: width - 40, y: 30}, {x: width - 40, y: height - 1}],  // pulls
      [mid, {x: -40, y: mid.y}], [mid, {x: width + 40, y: mid.y}], [mid, {x: mid.x, y: -40}], [mid, {x: mid.x, y: height + 40}],
    ];
    for (const [from, to] of strokes) await drag(page, from, to, 10);
    // The same strokes with the mouse, held down off every side.
    for (const [from, to] of strokes.slice(6)) {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, {steps: 8});
      await page.mouse.up();
    }
    // A dragged address dropped onto the page would load in its place.
    const cdp = await context.newCDPSession(page);
    const data = {items: [{mimeType: 'text/uri-list', data: 'about:blank'}, {mimeType: 'text/plain', data: 'about:blank'}],
                  dragOperationsMask: 1};
    for (const type of ['dragEnter', 'dragOver', 'drop'])
      await cdp.send('Input.dispatchDragEvent', {type, x: mid.x, y: mid.y, data});
    await page.waitForTimeout(300);
    // The back gesture, key or button.
    await page.goBack({timeout: 2000}).catch(() => {});
    await page.waitForTimeout(300);
    check(page.url() === url, `the page went to ${page.url()}`);
    const frames = await page.evaluate(() => window.stays === Module && Module.umlaufFigures.frames);
    check(frames !== false, 'the page was loaded anew');
    await page.waitForFunction((f) => Module.umlaufFigures.frames > f, frames, {timeout: 5000});
    const scrolled = await page.evaluate(() => [scrollX, scrollY, document.getElementById('screen').getBoundingClientRect().top]);
    check(scrolled[0] === 0 && scrolled[1] === 0, `the page scrolled to ${scrolled}`);
    check(page.errors.length === 0, page.errors.join('; '));
    await context.close();
  });

  test('leaving: closing the tab while a recording or run data are written asks first, otherwise not', async (env) => {
    for (const [key, asks] of [['F8', true], ['F9', true], [null, false]]) {
      const page = await lib.openPage(env, 'no-mouse');
      await page.keyboard.press('Escape');
      if (key) {
        await page.keyboard.press(key);
        await page.waitForFunction(() => document.getElementById('lesson-state').textContent !== '');
      }
      let asked = null;
      page.on('dialog', (dialog) => {
        asked = dialog.type();
        dialog.dismiss();
      });
      await page.close({runBeforeUnload: true});
      await new Promise((r) => setTimeout(r, 500));
      check((asked === 'beforeunload') === asks, `${key || 'nothing written'}: ${asked ? 'asked' : 'did not ask'}`);
      check(page.isClosed() === !asks, `${key || 'nothing written'}: the tab is ${page.isClosed() ? '' : 'not '}closed`);
      await page.context().close();
    }
  });
}

module.exports = register;
