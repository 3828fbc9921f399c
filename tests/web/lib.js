// What the browser tests and the figures script share: the local server, Debian's Chromium
// through playwright-core, the native headless program on the same scripts, and screens as
// 640x480 palette numbers (from a PNG, from the page's canvas).
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');
const {serve} = require('./server.js');

const ROOT = path.resolve(__dirname, '../..');
const WEB_BUILD = path.resolve(process.env.UMLAUF_WEB_BUILD || path.join(ROOT, 'build-web'));
const SITE = path.join(WEB_BUILD, 'site');  // the edition's files, and only those
const NATIVE_BUILD = path.resolve(process.env.UMLAUF_NATIVE_BUILD || path.join(ROOT, 'build'));
const SCRIPTS = path.join(__dirname, 'scripts');
const PICTURES = ['galax2.pic', 'sonne1.pic', 'pk1.spr', 'pk2.spr'];
const CHROMIUM = process.env.UMLAUF_CHROMIUM || '/usr/bin/chromium';

async function start() {
  const server = await serve([SITE, SCRIPTS], 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: CHROMIUM,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  return {server, base, browser};
}

async function stop(env) {
  await env.browser.close();
  if (env.server.listening) {
    const closed = new Promise((resolve) => env.server.close(resolve));
    env.server.closeAllConnections();
    await closed;
  }
}

// The folders the native runs wrote in, removed when the tests end.
const nativeFolders = [];
process.on('exit', () => {
  for (const dir of nativeFolders) fs.rmSync(dir, {recursive: true, force: true});
});

// Runs the native program headless on a script in a fresh folder beside the intro's pictures;
// returns the folder, where the script's `shot` and `state` files are.
function runNative(script, args = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'umlauf-web-'));
  nativeFolders.push(dir);
  for (const p of PICTURES) fs.symlinkSync(path.join(NATIVE_BUILD, p), path.join(dir, p));
  const run = spawnSync(path.join(NATIVE_BUILD, 'umlaufkurven'),
                        ['--headless', ...args, '--script', path.join(SCRIPTS, script)],
                        {cwd: dir, encoding: 'utf8', timeout: 60000});
  if (run.status !== 0) throw new Error(`native run of ${script}: status ${run.status} ${run.stderr}`);
  return dir;
}

function crc32(bytes) {
  let c = 0xFFFFFFFF;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
  }
  return (c ^ 0xFFFFFFFF) >>> 0;
}

// An 8-bit indexed PNG as {pixels, palette}: palette numbers and their 0xRRGGBB colours.
function decodePng(bytes) {
  const buf = Buffer.from(bytes);
  let pos = 8, width = 0, height = 0;
  const idat = [], palette = [];
  while (pos + 12 <= buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (crc32(buf.subarray(pos + 4, pos + 8 + len)) !== buf.readUInt32BE(pos + 8 + len))
      throw new Error(`bad CRC in the ${type} chunk`);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[9] !== 3) throw new Error('not an 8-bit indexed PNG');
    } else if (type === 'PLTE') {
      for (let i = 0; i + 2 < len; i += 3) palette.push(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const pixels = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y) {
    if (raw[y * (width + 1)] !== 0) throw new Error('filtered row');
    pixels.set(raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1)), y * width);
  }
  return {width, height, pixels, palette};
}

// A browser screenshot (8-bit RGB or RGBA, any row filter) as {width, height, rgb}: one
// 0xRRGGBB number a pixel.
function decodeColourPng(bytes) {
  const buf = Buffer.from(bytes);
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos + 12 <= buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      channels = {2: 3, 6: 4}[data[9]];
      if (data[8] !== 8 || !channels || data[12]) throw new Error('not an 8-bit RGB(A) PNG');
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const cur = Buffer.alloc(stride), prev = Buffer.alloc(stride);
  const rgb = new Uint32Array(width * height);
  for (let y = 0; y < height; ++y) {
    const f = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? cur[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let p = 0;
      if (f === 1) p = a;
      else if (f === 2) p = b;
      else if (f === 3) p = (a + b) >> 1;
      else if (f === 4) {
        const q = a + b - c, qa = Math.abs(q - a), qb = Math.abs(q - b), qc = Math.abs(q - c);
        p = qa <= qb && qa <= qc ? a : qb <= qc ? b : c;
      }
      cur[i] = (line[i] + p) & 255;
    }
    for (let x = 0; x < width; ++x)
      rgb[y * width + x] = cur[x * channels] << 16 | cur[x * channels + 1] << 8 | cur[x * channels + 2];
    cur.copy(prev);
  }
  return {width, height, rgb};
}

function readShot(file) {
  return decodePng(fs.readFileSync(file));
}

// Opens the page with a query and waits until the program runs.
async function openPage(env, query = '', context = null) {
  const ctx = context || await env.browser.newContext({viewport: {width: 1400, height: 1000}});
  const page = await ctx.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(env.base + 'index.html' + (query ? '?' + query : ''));
  await page.waitForFunction(() => window.Module && Module.umlaufFigures && Module.umlaufFigures.frames > 0,
                             null, {timeout: 20000});
  return page;
}

// Waits for a file the page's script writes (`shot` or `state`) and returns its bytes.
async function pageFile(page, name, timeout = 30000) {
  await page.waitForFunction((n) => Module.umlaufFile(n) !== null, name, {timeout, polling: 20});
  return Buffer.from(await page.evaluate((n) => Array.from(Module.umlaufFile(n)), name));
}

// The canvas as palette numbers (255 for a colour the palette does not have); with `withScreen`
// also the visible page at the same moment, as [canvas, screen].
async function canvasPixels(page, palette, withScreen = false) {
  const values = await page.evaluate(([pal, both]) => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const index = new Map(pal.map((rgb, i) => [rgb, i]));
    let out = '';
    for (let i = 0; i < d.length; i += 4) {
      const k = index.get(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
      out += String.fromCharCode(k === undefined ? 255 : k);
    }
    if (!both) return [out];
    const shot = Module.umlaufShot();
    let screen = '';
    for (let i = 0; i < shot.length; ++i) screen += String.fromCharCode(shot[i]);
    return [out, screen];
  }, [palette, withScreen]);
  const bytes = values.map((v) => Uint8Array.from(v, (ch) => ch.charCodeAt(0)));
  return withScreen ? bytes : bytes[0];
}

// The page's visible page as palette numbers, without the pointer.
async function pageScreen(page) {
  return Uint8Array.from(await page.evaluate(() => Array.from(Module.umlaufShot())));
}

// How two screens differ: the count and the box around the differences.
function compare(a, b) {
  let count = 0, x0 = 640, y0 = 480, x1 = -1, y1 = -1;
  for (let i = 0; i < 640 * 480; ++i) {
    if (a[i] === b[i]) continue;
    ++count;
    const x = i % 640, y = Math.floor(i / 640);
    x0 = Math.min(x0, x); x1 = Math.max(x1, x);
    y0 = Math.min(y0, y); y1 = Math.max(y1, y);
  }
  return {count, box: count ? {x0, y0, x1, y1} : null};
}

// Page position of the centre of screen pixel (x, y).
async function screenPoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return {left: b.left, top: b.top, width: b.width, height: b.height};
  });
  return {x: r.left + (x + 0.5) * r.width / 640, y: r.top + (y + 0.5) * r.height / 480};
}

// The model list holds the rows of the topic table, a rule and "Programm beenden", 12 pixels
// each below its title line; the rows are counted in the table itself, so a new topic moves the
// end down without an edit here.
const TOPICS = (fs.readFileSync(path.join(ROOT, 'src/models/topic_table.h'), 'utf8')
                  .match(/^\s*\{"[^"]+",\s+Tx::Topic\d+,/gm) || []).length;
const QUIT_ROW = [60, 12 * (TOPICS + 2) + 6];

module.exports = {
  ROOT, WEB_BUILD, SITE, NATIVE_BUILD, SCRIPTS, start, stop, runNative, decodePng, decodeColourPng, readShot, openPage,
  pageFile, canvasPixels, pageScreen, compare, screenPoint, TOPICS, QUIT_ROW,
};
