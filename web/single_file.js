// The single file's own start (placed after the program's script): the program's other files
// travel inside the page, each as base64 of its gzip in a
// <script type="application/octet-stream" data-file="NAME"> block. They are unpacked once, by
// the browser's own decompression, and each start of the program gets them in place of the
// files the served edition loads beside the page; a fetch of one of them by name gets it too.
'use strict';
var UmlaufSingleFile = (function() {
  function bytesOf(text) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    var s = atob(text), b = new Uint8Array(s.length);
    for (var i = 0; i < s.length; ++i) b[i] = s.charCodeAt(i);
    return b;
  }
  var files = {};
  document.querySelectorAll('script[data-file]').forEach(function(block) {
    var packed = new Blob([bytesOf(block.textContent.replace(/\s+/g, ''))]);
    files[block.getAttribute('data-file')] =
        new Response(packed.stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
    block.remove();
  });

  var create = createUmlaufkurven;
  createUmlaufkurven = function(m) {
    return Promise.all([files['umlaufkurven.wasm'], files['umlaufkurven.data']]).then(function(b) {
      m.instantiateWasm = function(imports, receive) {
        WebAssembly.instantiate(b[0], imports)
            .then(function(result) { receive(result.instance, result.module); },
                  function(e) { m.printErr('umlaufkurven.wasm: ' + e.message); });
        return {};
      };
      // Each start owns its copy: the program's file system keeps the bytes it is given.
      m.getPreloadedPackage = function() { return b[1].slice(0); };
      return create(m);
    });
  };

  var fetchBeside = window.fetch;
  window.fetch = function(resource) {
    var name = typeof resource === 'string' ? resource.replace(/^\.\//, '') : '';
    if (Object.prototype.hasOwnProperty.call(files, name))
      return files[name].then(function(bytes) { return new Response(bytes.slice(0)); });
    return fetchBeside.apply(this, arguments);
  };
  return {files: Object.keys(files)};
})();
