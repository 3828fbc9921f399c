// The page around the screen: the layout (the largest 4:3 screen beside the key strip), the
// key strip with the language switch, the keypad while a number field takes keys, the help
// panel and the end box, all in the page's language (page_texts.js). The
// buttons feed the program what the keys would; none of them takes the keyboard's focus.
'use strict';
var UmlaufPage = (function() {
  var T = PAGE_TEXTS;
  var screen = document.getElementById('screen');
  var strip = document.getElementById('strip');
  var keypad = document.getElementById('keypad');
  var help = document.getElementById('help');
  var endBox = document.getElementById('endbox');
  var paceLabel = document.getElementById('pace');
  var field = null;  // the number field taking keys: its box in screen pixels

  // The key strip, one line a button: its name (shown as PAGE_TEXTS.buttons says, with the tip
  // PAGE_TEXTS.tips gives), the key it gives (named as scripts name it, or a host key) or what it
  // does, and for a switch the field of the session's status that says whether it is on.
  var STRIP = [
    ['Esc', 'Esc'],
    ['Enter', 'Enter'],
    ['Tempo -', 'F5'],
    ['Tempo +', 'F6'],
    ['Vollbild', 'F11'],
    ['Bild', 'F12'],
    ['Ton', 'F4', 'tone'],
    ['Vorlesen', 'F7'],
  ];
  // The keypad, row by row; OK takes two places.
  var KEYPAD = [
    [['7', '7'], ['8', '8'], ['9', '9'], ['←', 'Left'], ['→', 'Right']],
    [['4', '4'], ['5', '5'], ['6', '6'], ['⌫', 'Backspace'], ['Entf', 'Del']],
    [['1', '1'], ['2', '2'], ['3', '3'], ['+', '+'], ['-', '-']],
    [['0', '0'], ['.', '.'], ['E', 'E'], ['OK', 'Enter', 2]],
  ];
  // Without a mouse the pointer's keys: the arrows, each with the key it gives and the name of
  // its spoken name in PAGE_TEXTS.arrowNames.
  var ARROWS = [['←', 'Left', 'ArrowLeft'], ['↑', 'Up', 'ArrowUp'], ['↓', 'Down', 'ArrowDown'],
                ['→', 'Right', 'ArrowRight']];
  // A strip cell: as wide as its widest label needs (within MIN_W..MAX_W); at the side CELL_H
  // high, or down to MIN_H where that keeps the strip in fewer columns, and MIN_H below.
  var MIN_W = 60, MAX_W = 96, CELL_H = 48, MIN_H = 44, GAP = 6, PAD = 6;

  function feed(what) {
    if (typeof what === 'function') what();
    else if (window.Module && Module.umlaufInput) Module.umlaufInput.key(what, false);
  }

  // A button that acts on a tap or a click and never takes the focus, so the keyboard stays
  // the program's.
  function button(name, what, parent, before) {
    var b = document.createElement('button');
    b.type = 'button';
    b.textContent = T.buttons[name] || name;
    b.tabIndex = -1;
    b.addEventListener('pointerdown', function(e) { e.preventDefault(); });
    b.addEventListener('click', function(e) {
      e.preventDefault();
      b.blur();
      // A screen reader's click may have put the focus here: it goes back to the program's
      // text (screen_text.js).
      if (window.ScreenText) ScreenText.refocus();
      feed(what);
    });
    parent.insertBefore(b, before || null);
    return b;
  }

  // Adds a button to the strip, before the pace and the page's own switches.
  function addStripButton(name, what) {
    var b = button(name, what, strip, paceLabel);
    layout();
    return b;
  }

  var switches = [];  // [button, status field]
  STRIP.forEach(function(k) {
    var b = button(k[0], k[1], strip, paceLabel);
    if (T.tips && T.tips[k[0]]) b.title = T.tips[k[0]];
    if (k[2]) {
      b.setAttribute('aria-pressed', 'false');
      switches.push([b, k[2]]);
    }
  });
  // The switches show what the session's status says; the program tells the page when it
  // changes (with the pace).
  function showSwitches() {
    var m = window.Module;
    if (!m || typeof m._umlauf_session_status !== 'function' || !m.UTF8ToString) return;
    var s = JSON.parse(m.UTF8ToString(m._umlauf_session_status()));
    switches.forEach(function(w) { w[0].setAttribute('aria-pressed', s[w[1]] ? 'true' : 'false'); });
  }
  if (new URLSearchParams(location.search).has('no-mouse')) {
    ARROWS.forEach(function(k) {
      var b = button(k[0], k[1], strip, paceLabel);
      b.classList.add('arrow');
      b.setAttribute('aria-label', T.arrowNames[k[2]]);
    });
  }
  var sharpButton = button(T.sharp, function() { setSharp(!sharp); }, strip);
  sharpButton.title = T.sharpTitle;
  var helpButton = button(T.helpButton, function() { showHelp(help.hidden); }, strip);
  helpButton.title = T.helpTitle;
  // The language switch, a button for each language beside the others of the strip; the one in
  // use is pressed. Choosing another loads the page anew in it (page_texts.js).
  PageTexts.languages.forEach(function(code) {
    var b = button(code.toUpperCase(), function() { PageTexts.choose(code); }, strip);
    b.id = 'lang-' + code;
    b.title = T.language + ': ' + PageTexts.name(code);
    b.setAttribute('aria-pressed', code === PageTexts.lang ? 'true' : 'false');
  });
  KEYPAD.forEach(function(row) {
    row.forEach(function(k) {
      var b = button(k[0], k[1], keypad);
      if (k[2]) b.style.gridColumn = 'span ' + k[2];
    });
  });
  strip.setAttribute('aria-label', T.stripLabel);
  keypad.setAttribute('aria-label', T.keypadLabel);
  help.querySelector('.text').innerHTML = T.help;
  help.setAttribute('aria-label', T.helpTitle);
  // Which edition this is (the served site or the single file) and the program's version.
  var edition = document.createElement('p');
  edition.id = 'edition';
  edition.textContent = T.edition(document.documentElement.getAttribute('data-edition') === 'single',
                                  document.documentElement.getAttribute('data-version'));
  help.appendChild(edition);
  button(T.close, function() { showHelp(false); }, help, help.firstChild);
  document.title = T.title;

  var sharp = false;
  try {
    sharp = localStorage.getItem('umlaufkurven.scharf') === '1';
  } catch (e) {
    // no storage (a private window): the choice lasts for this visit
  }
  function setSharp(on) {
    sharp = on;
    sharpButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    try {
      localStorage.setItem('umlaufkurven.scharf', on ? '1' : '0');
    } catch (e) {
      // as above
    }
    layout();
  }
  sharpButton.setAttribute('aria-pressed', sharp ? 'true' : 'false');

  function showHelp(on) {
    help.hidden = !on;
    helpButton.setAttribute('aria-expanded', on ? 'true' : 'false');
  }

  // The width a strip cell needs for the widest label (the lessons' list shows its first entry).
  var measure = document.createElement('canvas').getContext('2d');
  function cellWidth() {
    var widest = 0;
    Array.prototype.forEach.call(strip.children, function(c) {
      if (c === paceLabel) return;
      var style = getComputedStyle(c);
      measure.font = style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
      var select = c.tagName === 'SELECT';
      var text = select ? (c.options[0] ? c.options[0].textContent : '') : c.textContent;
      widest = Math.max(widest, measure.measureText(text).width + (select ? 30 : 14));
    });
    return Math.min(MAX_W, Math.max(MIN_W, Math.ceil(widest)));
  }

  // The strip at the side, in as few columns as its cells fit (one or two on a tablet), or
  // below, whichever leaves the larger screen (the side on a tie); the screen at the largest
  // fractional factor of that room, or with Scharf the largest whole factor of device pixels
  // (fractional when not even one fits). Either way a screen pixel is a block of one colour.
  function arrangement(W, H) {
    var n = strip.children.length, cw = cellWidth(), best = null;
    function consider(side, cols, rows, ch) {
      var room = side ? {w: W - (cols * (cw + GAP) - GAP + 2 * PAD), h: H}
                      : {w: W, h: H - (rows * (ch + GAP) - GAP + 2 * PAD)};
      var scale = Math.min(room.w / 640, room.h / 480);
      if (!best || scale > best.scale + 1e-9)
        best = {side: side, cols: cols, rows: rows, cw: cw, ch: ch, room: room, scale: scale};
    }
    for (var cols = 1; cols <= n; ++cols) {
      var rows = Math.ceil(n / cols);
      var ch = Math.min(CELL_H, Math.floor((H - 2 * PAD + GAP) / rows) - GAP);
      if (ch >= MIN_H || cols === n) {
        consider(true, cols, rows, Math.max(ch, MIN_H));
        break;
      }
    }
    var across = Math.max(1, Math.floor((W - 2 * PAD + GAP) / (cw + GAP)));
    consider(false, Math.min(across, n), Math.ceil(n / across), MIN_H);
    return best;
  }

  function layout() {
    var W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    var ratio = window.devicePixelRatio || 1;
    var a = arrangement(W, H), side = a.side, room = a.room;
    var scale = Math.max(0.05, a.scale);
    var k = Math.floor(scale * ratio + 1e-9);
    // Whole device pixels for the width; the height follows at 4:3.
    var w = sharp && k >= 1 ? 640 * k / ratio : Math.floor(640 * scale * ratio) / ratio;
    var h = w * 3 / 4;
    screen.style.width = w + 'px';
    screen.style.height = h + 'px';
    screen.style.left = Math.round((room.w - w) / 2 * ratio) / ratio + 'px';
    // Below the screen, the room between it and the strip is the keypad's.
    screen.style.top = side ? Math.round((room.h - h) / 2 * ratio) / ratio + 'px' : '0px';
    document.body.classList.toggle('side', side);
    strip.style.gridAutoColumns = a.cw + 'px';
    strip.style.gridAutoRows = a.ch + 'px';
    strip.style.gridTemplateColumns = side ? '' : 'repeat(' + a.cols + ', ' + a.cw + 'px)';
    strip.style.gridTemplateRows = side ? 'repeat(' + a.rows + ', ' + a.ch + 'px)' : '';
    placeKeypad();
  }

  function rect(e) {
    var r = e.getBoundingClientRect();
    return {x0: r.left, y0: r.top, x1: r.right, y1: r.bottom};
  }
  function overlap(a, b) {
    return Math.max(0, Math.min(a.x1, b.x1) - Math.max(a.x0, b.x0)) *
           Math.max(0, Math.min(a.y1, b.y1) - Math.max(a.y0, b.y0));
  }

  // The keypad goes where it covers neither the field nor the strip: into the room beside
  // or below the screen when it fits there, else over the corner of the screen farthest from
  // the field.
  function placeKeypad() {
    keypad.hidden = !field;
    if (!field) return;
    var W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    var kw = keypad.offsetWidth, kh = keypad.offsetHeight;
    var s = rect(screen), st = rect(strip);
    var sx = (s.x1 - s.x0) / 640, sy = (s.y1 - s.y0) / 480;
    var f = {x0: s.x0 + field.x1 * sx - 8, y0: s.y0 + field.y1 * sy - 8,
             x1: s.x0 + (field.x2 + 1) * sx + 8, y1: s.y0 + (field.y2 + 1) * sy + 8};
    var m = 6;
    var spots = [
      [s.x1 + m, (H - kh) / 2], [s.x0 - kw - m, (H - kh) / 2],  // beside the screen
      [(W - kw) / 2, s.y1 + m], [(W - kw) / 2, s.y0 - kh - m],  // below or above it
      [s.x1 - kw - m, s.y1 - kh - m], [s.x0 + m, s.y1 - kh - m],  // over its corners
      [s.x1 - kw - m, s.y0 + m], [s.x0 + m, s.y0 + m],
    ];
    var best = null, bestCost = Infinity;
    spots.forEach(function(p, i) {
      var r = {x0: p[0], y0: p[1], x1: p[0] + kw, y1: p[1] + kh};
      if (r.x0 < 0 || r.y0 < 0 || r.x1 > W || r.y1 > H) return;
      // Over the field never; over the strip or the screen only when nothing else fits.
      var cost = overlap(r, f) * 1e6 + overlap(r, st) * 10 + overlap(r, s) + i;
      if (cost < bestCost) best = p, bestCost = cost;
    });
    if (!best) best = [Math.max(0, W - kw), Math.max(0, H - kh)];
    keypad.style.left = best[0] + 'px';
    keypad.style.top = best[1] + 'px';
  }

  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  document.addEventListener('webkitfullscreenchange', layout);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', layout);

  // What the program tells the page (web_canvas.js).
  var hooks = {
    pace: function(pace) {
      paceLabel.textContent = T.pace(pace);
      setTimeout(showSwitches, 0);
    },
    numberField: function(on, x1, y1, x2, y2) {
      field = on ? {x1: x1, y1: y1, x2: x2, y2: y2} : null;
      placeKeypad();
    },
    ended: function(status) {
      field = null;
      placeKeypad();
      document.getElementById('ended').textContent = T.ended(status);
      endBox.hidden = false;
      document.body.classList.add('ended');
    },
  };

  function restartButton(start) {
    button(T.restart, function() {
      endBox.hidden = true;
      document.body.classList.remove('ended');
      start();
    }, endBox);
  }

  layout();
  return {hooks: hooks, addStripButton: addStripButton, layout: layout, restartButton: restartButton,
          say: function(text) { document.getElementById('message').textContent += text + '\n'; }};
})();
