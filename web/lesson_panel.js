// The lesson panel beside the screen: the recording of a lesson (Aufnahme, F8) and run data
// (Bahndaten, F9) as downloads, the ready lessons (Lektionen), the pause of a lesson with its
// text and the Weiter button, and the licence. The program reports its state through
// Module._umlauf_session_status(); the panel looks a few times a second.
(function() {
  'use strict';
  var params = new URLSearchParams(location.search);
  if (params.has('lesson')) Module.arguments.push('--lesson', params.get('lesson'));
  // A link's fragment holds a session: the program finds it in this file before it starts
  // and replays it, or says in one line why not and starts as usual.
  if (location.hash.length > 1) {
    Module.preRun = Module.preRun || [];
    Module.preRun.push(function() { FS.writeFile('/session-link.txt', location.hash.slice(1)); });
  }
  // A new link pasted into the address of this page is a new start.
  window.addEventListener('hashchange', function() { location.reload(); });

  var style = document.createElement('style');
  style.textContent =
      '#lesson-panel { position: fixed; right: 8px; bottom: 24px; width: 15em; font: 12px sans-serif;' +
      ' color: #aaa; display: flex; flex-direction: column; gap: 4px; z-index: 2; }' +
      '#lesson-panel.over { opacity: 0.85; }' +
      '#lesson-panel button, #lesson-panel select, #lesson-panel input { font: 12px sans-serif; }' +
      '#lesson-panel .row { display: flex; gap: 4px; }' +
      '#lesson-panel .row > * { flex: 1; }' +
      '#lesson-pause { color: #eee; background: rgba(0, 0, 80, 0.85); padding: 6px;' +
      ' border: 1px solid #66a; white-space: pre-wrap; }' +
      '#lesson-pause[hidden], #lesson-link-row[hidden] { display: none; }' +
      '#lesson-state { color: #c66; min-height: 1em; }' +
      '#lesson-licence { position: fixed; left: 50%; bottom: 2px; transform: translateX(-50%);' +
      ' font: 10px sans-serif; color: #555; }';
  document.head.appendChild(style);

  var panel = document.createElement('div');
  panel.id = 'lesson-panel';
  panel.innerHTML =
      '<div class="row"><button id="lesson-record" title="F8">Aufnahme</button>' +
      '<button id="lesson-run-data" title="F9">Bahndaten</button>' +
      '<button id="lesson-link">Link</button></div>' +
      '<div id="lesson-link-row" hidden><input id="lesson-link-text" aria-label="Link" ' +
      'name="Link" readonly></div>' +
      '<select id="lesson-list" aria-label="Lektionen"><option value="">Lektionen</option></select>' +
      '<div id="lesson-state"></div>' +
      '<div id="lesson-pause" hidden><div id="lesson-pause-text"></div>' +
      '<button id="lesson-continue">Weiter</button></div>';
  var licence = document.createElement('div');
  licence.id = 'lesson-licence';
  licence.textContent = 'Umlaufkurven \u00a9 2026 The Umlaufkurven authors \u00b7 MIT-Lizenz';

  function $(id) { return document.getElementById(id); }
  function ready() { return typeof Module._umlauf_session_status === 'function' && Module.umlaufFile; }

  // A file the program wrote, handed to the browser as a download.
  function download(name, type) {
    var data = Module.umlaufFile(name);
    if (!data) return;
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([data], {type: type}));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }

  // Beside the screen where the window leaves room for it; otherwise over the screen's lower
  // right corner, out of the way of the menu bar.
  function place() {
    var screen = document.getElementById('screen');
    if (!screen) return;
    var r = screen.getBoundingClientRect();
    var room = window.innerWidth - r.right;
    var beside = room >= 180;
    panel.classList.toggle('over', !beside);
    panel.style.left = beside ? (r.right + 8) + 'px' : 'auto';
    panel.style.top = beside ? r.top + 'px' : 'auto';
    panel.style.bottom = beside ? 'auto' : '24px';
    panel.style.width = beside ? Math.min(room - 16, 260) + 'px' : '15em';
  }

  var finishedSeen = 0;
  function show() {
    place();
    if (!ready()) return;
    var s = JSON.parse(Module.UTF8ToString(Module._umlauf_session_status()));
    $('lesson-record').textContent = s.lesson ? 'Aufnahme beenden' : 'Aufnahme';
    $('lesson-run-data').textContent = s.runData ? 'Bahndaten beenden' : 'Bahndaten';
    var state = [];
    if (s.lesson) state.push('Aufnahme läuft');
    if (s.runData) state.push('Bahndaten werden geschrieben');
    $('lesson-state').textContent = state.join(' \u00b7 ');
    // The title as the window has it: the pace, then what the session is doing.
    var title = 'Umlaufkurven - Tempo ' + (s.pace > 0 ? s.pace + ' Schritte/s' : 'unbegrenzt') + ' (F5/F6)';
    if (s.lesson) title += ' - Aufnahme läuft (F8)';
    if (s.runData) title += ' - Bahndaten (F9)';
    if (s.pausing) title += ' - Pause' + (s.pause ? ': ' + s.pause : '') + ' (Leertaste: weiter)';
    document.title = title;
    $('lesson-pause').hidden = !s.pausing;
    $('lesson-pause-text').textContent = s.pause || 'Pause';
    if (s.finished !== finishedSeen) {
      finishedSeen = s.finished;
      if (s.finishedFile) download(s.finishedFile, /\.csv$/.test(s.finishedFile) ? 'text/csv' : 'text/plain');
    }
  }

  // The address of the session so far: the page with the settings a replay needs (no mouse,
  // the pace) and the session's input, compressed, in the fragment.
  function makeLink() {
    if (!ready() || typeof Module._umlauf_session_link !== 'function') return;
    var code = Module.UTF8ToString(Module._umlauf_session_link());
    var q = new URLSearchParams();
    ['no-mouse', 'speed'].forEach(function(k) { if (params.has(k)) q.set(k, params.get(k)); });
    var query = q.toString().replace(/=(&|$)/g, '$1');
    var url = location.origin + location.pathname + (query ? '?' + query : '') + '#' + code;
    var field = $('lesson-link-text');
    field.value = url;
    $('lesson-link-row').hidden = false;
    field.focus();
    field.select();
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(url).catch(function() {});
  }

  function lessons() {
    var names = [];
    try {
      names = Module.FS.readdir('/lessons').filter(function(n) { return /\.txt$/.test(n); }).sort();
    } catch (e) {
      return;
    }
    var list = $('lesson-list');
    names.forEach(function(n) {
      var o = document.createElement('option');
      o.value = n.replace(/\.txt$/, '');
      o.textContent = o.value;
      list.appendChild(o);
    });
    if (params.has('lesson')) list.value = params.get('lesson');
  }

  function start() {
    document.body.appendChild(panel);
    document.body.appendChild(licence);
    // The buttons must not keep the keyboard: the program's keys go on reaching the page.
    panel.addEventListener('mouseup', function() { if (document.activeElement.tagName === 'BUTTON') document.activeElement.blur(); });
    $('lesson-record').addEventListener('click', function() { if (ready()) Module._umlauf_toggle_recording(); show(); });
    $('lesson-run-data').addEventListener('click', function() { if (ready()) Module._umlauf_toggle_run_data(); show(); });
    $('lesson-continue').addEventListener('click', function() { if (ready()) Module._umlauf_continue(); });
    $('lesson-list').addEventListener('change', function() {
      var name = this.value;
      if (!name) return;
      var q = new URLSearchParams(location.search);
      q.set('lesson', name);
      q.delete('script');
      location.href = location.pathname + '?' + q.toString();
    });
    $('lesson-link').addEventListener('click', makeLink);
    window.addEventListener('resize', place);
    setInterval(show, 250);
  }

  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function() {
    if (initialized) initialized();
    lessons();
    if (typeof Module._umlauf_session_link !== 'function') $('lesson-link').hidden = true;
    show();
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
