// A static file server on 127.0.0.1 for the page and the browser tests:
//   node server.js FOLDER PORT [EXTRA_FOLDER]
// Files are looked up in FOLDER, then in EXTRA_FOLDER (the tests keep their scripts there).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
  '.json': 'application/json',
};

function serve(roots, port, host = '127.0.0.1') {
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (name.endsWith('/')) name += 'index.html';
    for (const root of roots) {
      const file = path.join(root, path.normalize(name));
      if (!file.startsWith(path.resolve(root))) break;
      if (fs.existsSync(file) && fs.statSync(file).isFile()) {
        res.writeHead(200, {
          'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
          'Cache-Control': 'no-cache',
        });
        fs.createReadStream(file).pipe(res);
        return;
      }
    }
    res.writeHead(404, {'Content-Type': 'text/plain'});
    res.end('not found\n');
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

module.exports = {serve};

if (require.main === module) {
  const [folder = '.', port = '8000', extra] = process.argv.slice(2);
  const roots = [path.resolve(folder)].concat(extra ? [path.resolve(extra)] : []);
  serve(roots, Number(port)).then(() => console.log(`Serving ${folder} on http://127.0.0.1:${port}/`));
}
