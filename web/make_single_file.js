// Writes the browser edition as one file that starts from a disk, a USB stick or a course
// page's file link, without a server or a network:
//   node make_single_file.js SITE LISTING LOADER OUT
// SITE is the served edition's folder and LISTING its list of files (one a line). The page's
// scripts and styles go inline, its icons become data addresses, and every other file of the
// site travels inside the page as base64 of its gzip, which LOADER (placed after the
// program's script) unpacks. Only the installed app's files stay out: the service worker, the
// manifest and the icons it alone names. A file in the site's folder that the list lacks, or
// a page reference to a file the site lacks, stops the build.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [site, listing, loader, out] = process.argv.slice(2);
function fail(message) {
  console.error(`make_single_file: ${message}`);
  process.exit(1);
}
if (!out) {
  console.error('usage: node make_single_file.js SITE LISTING LOADER OUT');
  process.exit(2);
}
const files = fs.readFileSync(listing, 'utf8').split('\n').filter(Boolean);
// The list is the site: a file in the folder that the list lacks would be missing from the
// single file and from what the service worker keeps.
(function walk(dir) {
  for (const entry of fs.readdirSync(path.join(site, dir), {withFileTypes: true})) {
    const name = path.posix.join(dir, entry.name);
    if (entry.isDirectory()) walk(name);
    else if (!files.includes(name)) fail(`${name} is in the site's folder but not in its list ${listing}`);
  }
})('');
const read = (name) => fs.readFileSync(path.join(site, name));
const known = new Set(files);
const carried = new Set(['index.html']);
const appOnly = new Set(['sw.js']);
function siteFile(name) {
  if (!known.has(name)) fail(`the page names ${name}, which the site does not have`);
  return name;
}
// Text inside <script> or <style> must not close its element early.
const inlineText = (name, tag) => read(name).toString('utf8').replace(new RegExp(`</(${tag})`, 'gi'), '<\\/$1');

let html = read('index.html').toString('utf8');
html = html.replace(/<html\b([^>]*)>/, '<html$1 data-edition="single">');

html = html.replace(/<link\b[^>]*>/g, (tag) => {
  const href = /\bhref="([^"]+)"/.exec(tag), rel = /\brel="([^"]+)"/.exec(tag);
  if (!href || /^[a-z]+:/i.test(href[1])) return tag;
  const name = siteFile(href[1]);
  if (rel && rel[1] === 'apple-touch-icon') return '';  // the home screen's: the served site's
  if (rel && rel[1] === 'manifest') {
    // The app installs from the served site; the file has no use for its manifest.
    appOnly.add(name);
    for (const icon of JSON.parse(read(name)).icons || []) appOnly.add(icon.src);
    return '';
  }
  carried.add(name);
  if (rel && rel[1] === 'stylesheet') return `<style>\n${inlineText(name, 'style')}</style>`;
  const type = name.endsWith('.png') ? 'image/png' : 'application/octet-stream';
  return tag.replace(href[0], `href="data:${type};base64,${read(name).toString('base64')}"`);
});

let program = false;
html = html.replace(/<script\b([^>]*)\bsrc="([^"]+)"([^>]*)><\/script>/g, (tag, before, src, after) => {
  if (/^[a-z]+:/i.test(src)) return tag;
  const name = siteFile(src);
  carried.add(name);
  let text = `<script${before}${after}>\n${inlineText(name, 'script')}</script>`;
  if (name === 'umlaufkurven.js') {
    program = true;
    text += `\n<script>\n${fs.readFileSync(loader, 'utf8').replace(/<\/(script)/gi, '<\\/$1')}</script>`;
  }
  return text;
});
if (!program) fail('the page does not load umlaufkurven.js');

// Files an icon is named by in the page travel as data; one the manifest alone names stays out.
for (const name of carried) appOnly.delete(name);
const blocks = [];
for (const name of files) {
  if (carried.has(name) || appOnly.has(name)) continue;
  const packed = zlib.gzipSync(read(name), {level: 9}).toString('base64');
  blocks.push(`<script type="application/octet-stream" data-file="${name}">${packed}</script>`);
}
for (const name of ['umlaufkurven.wasm', 'umlaufkurven.data'])
  if (!blocks.some((b) => b.includes(`data-file="${name}"`))) fail(`${name} is not in the site's list`);
if (!/<body>/.test(html)) fail('the page has no <body>');
html = html.replace('<body>', () => '<body>\n' + blocks.join('\n'));
fs.writeFileSync(out, html);
