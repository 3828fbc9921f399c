// The program's screen as text beside the canvas, for screen readers: the menu bar as a menu
// bar, an open list as a list box whose active option is the highlighted entry, a dialog as its
// prompt, field and text, a help page as its text, the readout as labelled values, the stop
// message; and a polite live region that says what the program announces. The program says
// when its words change (Module.umlaufHooks.words) and what it announces (.announce); the page
// changes only then, never on a timer.
//
// Focus: keys always go to the program, wherever the focus is (web_canvas.js listens on the
// window, and Tab is the program's too), so the focus is free to say where the program is: the
// page puts it on the part of this text the program's keys work in (the list, the dialog's
// field, the help page, the menu bar), which also brings a screen reader into its mode that
// hands keys to the page. None of it is in the Tab order, and the strip's buttons still never
// keep the focus: after a button it comes back here. The page moves the focus only when it is
// here, on the canvas or nowhere, so a field of the page that took it (the link) keeps it.
'use strict';
var ScreenText = (function() {
  var T = PAGE_TEXTS;
  var canvas = document.getElementById('screen');
  var root = document.getElementById('spoken');

  function make(tag, attrs, parent) {
    var e = document.createElement(tag);
    Object.keys(attrs).forEach(function(k) { e.setAttribute(k, attrs[k]); });
    if (parent) parent.appendChild(e);
    return e;
  }

  root.setAttribute('aria-label', T.spokenLabel);
  root.tabIndex = -1;
  canvas.setAttribute('role', 'group');  // a picture of the screen, whose words follow as text
  canvas.setAttribute('aria-label', T.screenName);
  var topic = make('h2', {id: 'spoken-topic'}, root);
  var bar = make('div', {id: 'spoken-bar', role: 'menubar', 'aria-label': T.menuBar, tabindex: '-1'}, root);
  var list = make('div', {id: 'spoken-list', role: 'listbox', tabindex: '-1'}, root);
  var dialog = make('div', {id: 'spoken-dialog', role: 'dialog'}, root);
  var prompt = make('p', {id: 'spoken-prompt'}, dialog);
  // Read-only, and no on-screen keyboard when it has the focus: the program takes the keys, a
  // touch screen's from the page's keypad.
  var field = make('input', {id: 'spoken-field', type: 'text', readonly: '', tabindex: '-1',
                             inputmode: 'none', 'aria-labelledby': 'spoken-prompt'}, dialog);
  var dialogText = make('div', {}, dialog);
  var help = make('div', {id: 'spoken-help', role: 'document', 'aria-label': T.helpPage, tabindex: '-1'}, root);
  var readout = make('dl', {id: 'spoken-readout', 'aria-label': T.readout}, root);
  var stop = make('p', {id: 'spoken-stop'}, root);
  var live = make('div', {id: 'spoken-live', 'aria-live': 'polite', 'aria-relevant': 'additions'}, root);
  [topic, bar, list, dialog, help, readout, stop].forEach(function(e) { e.hidden = true; });

  var shown = {};  // what each part shows now, as its words joined, so an unchanged part stays

  // Fills `parent` with one `tag` element a text, when the texts differ from those shown.
  function lines(key, parent, texts, tag) {
    var joined = JSON.stringify(texts);
    if (shown[key] === joined) return false;
    shown[key] = joined;
    parent.textContent = '';
    texts.forEach(function(t) { make(tag, {}, parent).textContent = t; });
    return true;
  }

  function showBar(b) {
    bar.hidden = !b || !b.heads.length;
    if (bar.hidden) return;
    if (lines('bar', bar, b.heads, 'div')) {
      Array.prototype.forEach.call(bar.children, function(e, i) {
        e.id = 'spoken-head-' + i;
        e.setAttribute('role', 'menuitem');
        e.setAttribute('aria-haspopup', 'listbox');
      });
    }
    var active = b.active === null || b.active === undefined ? -1 : b.active;
    Array.prototype.forEach.call(bar.children, function(e, i) {
      e.setAttribute('aria-expanded', i === active && shown.listOpen ? 'true' : 'false');
    });
    if (active >= 0 && bar.children[active]) bar.setAttribute('aria-activedescendant', 'spoken-head-' + active);
    else bar.removeAttribute('aria-activedescendant');
  }

  function showList(l) {
    shown.listOpen = !!l;
    list.hidden = !l;
    if (!l) return;
    list.setAttribute('aria-label', l.title || T.choice);
    if (lines('list', list, l.items, 'div')) {
      // A row of dashes parts the list on the screen; it is no choice, and the choices are
      // counted without it.
      var options = Array.prototype.filter.call(list.children, function(e) {
        return !/^[\s\-\u2500]*$/.test(e.textContent);
      });
      Array.prototype.forEach.call(list.children, function(e, i) {
        e.id = 'spoken-option-' + i;
        if (options.indexOf(e) < 0) {
          e.setAttribute('role', 'none');
          e.setAttribute('aria-hidden', 'true');
          return;
        }
        e.setAttribute('role', 'option');
        e.setAttribute('aria-posinset', options.indexOf(e) + 1);
        e.setAttribute('aria-setsize', options.length);
      });
    }
    Array.prototype.forEach.call(list.children, function(e, i) {
      if (e.getAttribute('role') === 'option') e.setAttribute('aria-selected', i === l.active ? 'true' : 'false');
    });
    if (list.children[l.active]) list.setAttribute('aria-activedescendant', 'spoken-option-' + l.active);
    else list.removeAttribute('aria-activedescendant');
  }

  function showDialog(d) {
    dialog.hidden = !d;
    if (!d) return;
    prompt.textContent = d.prompt;
    dialog.setAttribute('aria-label', d.prompt || T.dialog);
    field.value = d.field;
    field.hidden = d.field === '' && !d.prompt;
    lines('dialog', dialogText, d.text || [], 'p');
  }

  function showReadout(values) {
    readout.hidden = !values || !values.length;
    if (readout.hidden) return;
    // The labels stay while a run changes the values: only the values are written again.
    var labels = values.map(function(v) { return v.label; });
    if (shown.readout !== JSON.stringify(labels)) {
      shown.readout = JSON.stringify(labels);
      readout.textContent = '';
      values.forEach(function(v) {
        make('dt', {}, readout).textContent = v.label;
        make('dd', {}, readout);
      });
    }
    values.forEach(function(v, i) {
      var dd = readout.children[2 * i + 1];
      if (dd.textContent !== v.value) dd.textContent = v.value;
    });
  }

  // Where the program's keys work now.
  function keyTarget(w) {
    if (w.list) return list;
    if (w.dialog) return field.hidden ? dialog : field;
    if (w.help) return help;
    if (!bar.hidden) return bar;
    return root;
  }
  var target = root;
  function refocus() {
    var a = document.activeElement;
    if (a && a !== document.body && a !== canvas && !root.contains(a)) return;
    if (a !== target) target.focus({preventScroll: true});
  }

  function words(json) {
    var w = JSON.parse(json);
    topic.hidden = !w.topic;
    topic.textContent = w.topic || '';
    showList(w.list);
    showBar(w.bar);
    showDialog(w.dialog);
    help.hidden = !w.help;
    if (w.help) lines('help', help, w.help, 'p');
    showReadout(w.readout);
    stop.hidden = !w.stop;
    stop.textContent = w.stop || '';
    target = keyTarget(w);
    refocus();
  }

  // Each announcement is a new line of the live region, which screen readers say as it comes;
  // the last few stay for whoever reads the region again.
  var KEPT = 8;
  function announce(text, kind) {
    // The focused list or menu bar says its highlighted entry itself: said here as well, the
    // reader would hear it twice.
    var focused = document.activeElement;
    if (kind === 'entry' && (focused === list || focused === bar)) return;
    var p = make('p', {'data-kind': kind || ''}, live);
    p.textContent = text;
    while (live.children.length > KEPT) live.removeChild(live.firstChild);
  }

  return {words: words, announce: announce, refocus: refocus};
})();
// The program's end is said too, as the end box says it.
var endedHook = UmlaufPage.hooks.ended;
UmlaufPage.hooks.ended = function(status) {
  endedHook(status);
  ScreenText.announce(PAGE_TEXTS.ended(status), 'stop');
};
// The program calls these from inside its run: a fault here is reported, never the program's end.
['words', 'announce'].forEach(function(name) {
  UmlaufPage.hooks[name] = function(a, b) {
    try {
      ScreenText[name](a, b);
    } catch (e) {
      console.error('screen_text.js: ' + name + ': ' + e.message);
    }
  };
});
