// Put before the program's JavaScript (--pre-js): the program's WebAssembly is compiled from
// its bytes rather than while it streams in. Compiled while streaming, the browser keeps the
// compiled code and a later visit starts from that copy, whose hot functions then run at
// about half their speed for good; compiled from the bytes, each visit compiles afresh and
// optimises what turns out hot.
if (!Module['instantiateWasm'] && typeof WebAssembly === 'object' && typeof fetch === 'function') {
  Module['instantiateWasm'] = function(imports, receive) {
    var file = Module['locateFile'] ? Module['locateFile']('umlaufkurven.wasm', '') : 'umlaufkurven.wasm';
    fetch(file, {credentials: 'same-origin'})
        .then(function(response) {
          if (!response.ok) throw new Error(file + ': ' + response.status);
          return response.arrayBuffer();
        })
        .then(function(bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function(result) { receive(result.instance, result.module); })
        .catch(function(e) {
          if (Module['printErr']) Module['printErr']('umlaufkurven.wasm: ' + e.message);
        });
    return {};
  };
}
