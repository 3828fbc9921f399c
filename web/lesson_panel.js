// The lesson tools in the key strip: the recording of a lesson (Aufnahme, F8) and run data
// (Bahndaten, F9) as downloads, the link to the session so far (Link), the ready lessons
// (Lektionen), the chosen lesson's worksheet to print (Arbeitsblatt) and the end of a lesson's
// pause (Weiter). Beside them, where the screen leaves
// room, a box shows what is being written, a pause's text and the link's field. The program
// reports its state through Module._umlauf_session_status(); the page looks a few times a
// second.
'use strict';
(function() {
  var T = PAGE_TEXTS;
  var params = new URLSearchParams(location.search);
  // A new link pasted into the address of this page is a new start.
  window.addEventListener('hashchange', function() { location.reload(); });

  function $(id) { return document.getElementById(id); }
  function program() {
    var m = window.Module;
    return m && typeof m._umlauf_session_status === 'function' && m.umlaufFile ? m : null;
  }

  var record = UmlaufPage.addStripButton('Aufnahme', 'F8');
  record.id = 'lesson-record';
  record.title = T.recordTitle;
  var runData = UmlaufPage.addStripButton('Bahndaten', 'F9');
  runData.id = 'lesson-run-data';
  runData.title = T.runDataTitle;
  var link = UmlaufPage.addStripButton('Link', makeLink);
  link.id = 'lesson-link';
  link.title = T.linkTitle;
  var list = document.createElement('select');
  list.id = 'lesson-list';
  list.setAttribute('aria-label', T.lessons);
  list.innerHTML = '<option value=""></option>';
  list.options[0].textContent = T.lessons;
  $('strip').insertBefore(list, $('pace'));
  var sheet = UmlaufPage.addStripButton('Arbeitsblatt', openWorksheet);
  sheet.id = 'lesson-worksheet';
  sheet.title = T.worksheetTitle;
  sheet.disabled = !params.get('lesson');
  var go = UmlaufPage.addStripButton('Weiter', function() {
    var m = program();
    if (m) m._umlauf_continue();
  });
  go.id = 'lesson-continue';
  go.title = T.continueTitle;
  go.disabled = true;

  var style = document.createElement('style');
  style.textContent =
      '#lesson-list { font: inherit; font-size: 13px; color: #eee; background: #222; border: 1px solid #666;' +
      ' border-radius: 6px; min-height: 44px; width: 100%; }' +
      '#lesson-continue:disabled { color: #666; }' +
      '#lesson-box { position: fixed; z-index: 2; display: flex; flex-direction: column; gap: 6px;' +
      ' font-size: 13px; color: #ccc; box-sizing: border-box; }' +
      '#lesson-box.over { background: rgba(0, 0, 40, 0.85); padding: 6px; border: 1px solid #66a; }' +
      '#lesson-pause { color: #eee; background: rgba(0, 0, 80, 0.85); padding: 6px; border: 1px solid #66a;' +
      ' white-space: pre-wrap; }' +
      '#lesson-state { color: #c66; }' +
      '#lesson-link-text { font: inherit; width: 100%; box-sizing: border-box; user-select: text; }' +
      '#lesson-licence { font-size: 12px; color: #888; }';
  document.head.appendChild(style);

  var box = document.createElement('div');
  box.id = 'lesson-box';
  box.hidden = true;
  box.innerHTML = '<div id="lesson-state"></div><div id="lesson-pause" hidden><div id="lesson-pause-text"></div></div>' +
      '<div id="lesson-link-row" hidden><input id="lesson-link-text" readonly></div>';
  document.body.appendChild(box);
  $('lesson-link-text').setAttribute('aria-label', T.link);
  $('lesson-link-text').name = T.link;
  // The licence closes the page's help.
  var licence = document.createElement('p');
  licence.id = 'lesson-licence';
  licence.textContent = T.licence;
  $('help').appendChild(licence);

  // The box goes into the largest room the screen and the strip leave; where none is wide and
  // high enough it lies over the screen's lower edge (it shows only while there is something
  // to read: a pause holds the program anyway).
  function place() {
    var W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    var s = $('screen').getBoundingClientRect(), st = $('strip').getBoundingClientRect();
    var side = document.body.classList.contains('side');
    var right = side ? st.left : W, bottom = side ? H : st.top, m = 8;
    var rooms = [
      {x: s.right + m, y: m, w: right - s.right - 2 * m, h: bottom - 2 * m},
      {x: m, y: m, w: s.left - 2 * m, h: bottom - 2 * m},
      {x: m, y: s.bottom + m, w: right - 2 * m, h: bottom - s.bottom - 2 * m},
      {x: m, y: m, w: right - 2 * m, h: s.top - 2 * m},
    ].filter(function(r) { return r.w >= 160 && r.h >= 60; });
    rooms.sort(function(a, b) { return b.w * b.h - a.w * a.h; });
    var r = rooms[0];
    box.classList.toggle('over', !r);
    if (!r) r = {x: s.left + m, y: s.top + s.height / 2, w: s.width - 2 * m, h: s.height / 2 - m};
    var w = Math.min(r.w, 360);
    box.style.left = r.x + (r.w - w) / 2 + 'px';
    box.style.width = w + 'px';
    box.style.top = 'auto';
    box.style.bottom = H - (r.y + r.h) + 'px';
    box.style.maxHeight = r.h + 'px';
  }

  // A file the program wrote, handed to the browser as a download.
  function download(m, name, type) {
    var data = m.umlaufFile(name);
    if (!data) return;
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([data], {type: type}));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }

  // The ready lessons the program's files hold, once per program.
  var listed = null;
  function fillList(m) {
    if (listed === m) return;
    listed = m;
    var names = [];
    try {
      names = m.FS.readdir('/lessons').filter(function(n) { return /\.txt$/.test(n); }).sort();
    } catch (e) {
      return;
    }
    while (list.options.length > 1) list.remove(1);
    names.forEach(function(n) {
      var o = document.createElement('option');
      o.value = n.replace(/\.txt$/, '');
      o.textContent = (T.lessonTitles && T.lessonTitles[o.value]) || o.value;
      list.appendChild(o);
    });
    if (params.has('lesson')) list.value = params.get('lesson');
  }

  var seen = {module: null, finished: 0};
  function show() {
    var m = program();
    if (!m) return;
    fillList(m);
    var s = JSON.parse(m.UTF8ToString(m._umlauf_session_status()));
    record.setAttribute('aria-pressed', s.lesson ? 'true' : 'false');
    runData.setAttribute('aria-pressed', s.runData ? 'true' : 'false');
    go.disabled = !s.pausing;
    var state = [];
    if (s.lesson) state.push(T.recording);
    if (s.runData) state.push(T.writingRunData);
    $('lesson-state').textContent = state.join(' \u00b7 ');
    $('lesson-state').hidden = !state.length;
    document.title = s.title;
    $('lesson-pause').hidden = !s.pausing;
    $('lesson-pause-text').textContent = s.pause || T.pause;
    box.hidden = !state.length && !s.pausing && $('lesson-link-row').hidden;
    if (!box.hidden) place();
    // A new program counts its files afresh.
    if (seen.module !== m) seen = {module: m, finished: 0};
    if (s.finished !== seen.finished) {
      seen.finished = s.finished;
      if (s.finishedFile) download(m, s.finishedFile, /\.csv$/.test(s.finishedFile) ? 'text/csv' : 'text/plain');
    }
  }

  // The address of the session so far: the page with the settings a replay needs (no mouse,
  // the pace) and the session's input, compressed, in the fragment.
  function makeLink() {
    var m = program();
    if (!m || typeof m._umlauf_session_link !== 'function') return;
    var code = m.UTF8ToString(m._umlauf_session_link());
    var q = new URLSearchParams();
    ['no-mouse', 'speed', 'lang'].forEach(function(k) { if (params.has(k)) q.set(k, params.get(k)); });
    var query = q.toString().replace(/=(&|$)/g, '$1');
    // The page's own address (a file's has no origin), then the settings and the session.
    var url = location.href.replace(/[?#].*$/, '') + (query ? '?' + query : '') + '#' + code;
    var field = $('lesson-link-text');
    field.value = url;
    $('lesson-link-row').hidden = false;
    box.hidden = false;
    place();
    field.focus();
    field.select();
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(url).catch(function() {});
  }

  // The chosen lesson's worksheet in a window of its own: A4 pages with the lesson's picture,
  // the teacher's answers last, and a button that prints them. Each sheet is a page of its own
  // with its picture beside it (worksheets/NAME.LANG.html and NAME.png; German where the page's
  // language has none), fetched only when asked for; the picture goes into the page as data,
  // so the window needs nothing from the site (nor does the single file, whose fetch has them).
  function openWorksheet() {
    var name = params.get('lesson');
    if (!name) return;
    var view = window.open('', '_blank');
    if (!view) return;
    var base = 'worksheets/' + encodeURIComponent(name);
    function get(url, as) {
      return fetch(url).then(function(r) { return r.ok ? r[as]() : Promise.reject(new Error(url)); });
    }
    var picture = get(base + '.png', 'blob').then(function(blob) {
      return new Promise(function(done) {
        var reader = new FileReader();
        reader.onload = function() { done(reader.result); };
        reader.readAsDataURL(blob);
      });
    });
    function write(html) {
      view.document.open();
      view.document.write(html);
      view.document.close();
    }
    var langs = [PageTexts.lang, 'en', 'de'];
    (function next() {
      var lang = langs.shift();
      if (!lang) return write('<p>' + T.noWorksheet + '</p>');
      Promise.all([get(base + '.' + lang + '.html', 'text'), picture]).then(function(got) {
        write(got[0].split('src="' + name + '.png"').join('src="' + got[1] + '"'));
      }, next);
    })();
  }

  list.addEventListener('change', function() {
    var name = list.value;
    if (!name) return;
    var q = new URLSearchParams(location.search);
    q.set('lesson', name);
    q.delete('script');
    location.href = location.pathname + '?' + q.toString();
  });
  // The field gives the keyboard back once the link is copied.
  $('lesson-link-text').addEventListener('blur', function() {
    $('lesson-link-row').hidden = true;
    show();
  });
  window.addEventListener('resize', function() { if (!box.hidden) place(); });
  // The program says when the session's state changes (the pace's notice carries it), so the
  // page looks then, and not on a timer: an idle page stays idle. Until the program is there,
  // it looks for it now and then to fill the list of lessons.
  var paceHook = UmlaufPage.hooks.pace;
  UmlaufPage.hooks.pace = function(pace) {
    paceHook(pace);
    setTimeout(show, 0);
  };
  (function untilLoaded() {
    if (program()) show();
    else setTimeout(untilLoaded, 250);
  })();
})();
