// The page's own texts in each language of the program, the choice of language and the
// `DE | EN` switch beside the screen. The language is `?lang=` when the address names one the
// program knows, else the one the switch chose on an earlier visit, else German: nothing picks
// English by itself. The program gets it as `--lang`; switching reloads the page, which starts
// the program anew in the other language.
'use strict';
var PageTexts = (function() {
  var TEXTS = {
    de: {
      trace: 'Bahndaten (CSV)',
      noTrace: 'Noch keine Bahndaten.',
      scriptFailed: 'Skript {0}: {1}',
      pace: 'Tempo {0} Schritte/s (F5/F6)',
      paceUnlimited: 'Tempo unbegrenzt (F5/F6)',
      ended: 'Programm beendet',
      endedStatus: 'Programm beendet (Status {0})',
      language: 'Sprache',
    },
    en: {
      trace: 'Orbit data (CSV)',
      noTrace: 'No orbit data yet.',
      scriptFailed: 'Script {0}: {1}',
      pace: 'Pace {0} steps/s (F5/F6)',
      paceUnlimited: 'Pace unlimited (F5/F6)',
      ended: 'Program ended',
      endedStatus: 'Program ended (status {0})',
      language: 'Language',
    },
  };
  var STORE = 'umlaufkurven-lang';

  function remembered() {
    try { return localStorage.getItem(STORE); } catch (e) { return null; }
  }
  function remember(code) {
    try { localStorage.setItem(STORE, code); } catch (e) {}
  }

  var asked = new URLSearchParams(location.search).get('lang');
  var lang = TEXTS[asked] ? asked : TEXTS[remembered()] ? remembered() : 'de';

  // The text KEY in the page's language, with {0}, {1}, ... replaced by the further arguments.
  function t(key) {
    var text = (TEXTS[lang] && TEXTS[lang][key]) || TEXTS.de[key] || key;
    var args = Array.prototype.slice.call(arguments, 1);
    return text.replace(/\{(\d+)\}/g, function(m, i) { return String(args[i]); });
  }

  // Remembers CODE and reloads the page in it; the address's ?lang= follows, so that it does
  // not hold the old language against the switch.
  function choose(code) {
    if (!TEXTS[code] || code === lang) return;
    remember(code);
    var url = new URL(location.href);
    url.searchParams.set('lang', code);
    location.replace(url.toString());
  }

  // Elements with data-text="KEY" show that text.
  function translate(root) {
    var nodes = (root || document).querySelectorAll('[data-text]');
    for (var i = 0; i < nodes.length; ++i) nodes[i].textContent = t(nodes[i].getAttribute('data-text'));
  }

  function buildSwitch() {
    var box = document.getElementById('lang');
    if (!box) return;
    box.setAttribute('role', 'group');
    box.setAttribute('aria-label', t('language'));
    box.style.cssText = 'position: fixed; top: 6px; right: 8px; z-index: 2; font: 14px sans-serif; color: #888;';
    Object.keys(TEXTS).forEach(function(code, i) {
      if (i > 0) box.appendChild(document.createTextNode(' | '));
      var b = document.createElement('button');
      b.type = 'button';
      b.id = 'lang-' + code;
      b.textContent = code.toUpperCase();
      b.setAttribute('aria-pressed', code === lang ? 'true' : 'false');
      b.style.cssText = 'background: none; border: none; padding: 6px 10px; font: inherit; cursor: pointer; color: ' +
                        (code === lang ? '#eee; font-weight: bold;' : '#888;');
      // Keys and clicks on the switch stay away from the program.
      b.addEventListener('keydown', function(e) { e.stopPropagation(); });
      b.addEventListener('click', function() { choose(code); });
      box.appendChild(b);
    });
  }

  document.documentElement.lang = lang;
  translate();
  buildSwitch();
  if (window.Module && Module.arguments) Module.arguments.push('--lang', lang);

  return {lang: lang, t: t, translate: translate, choose: choose, languages: Object.keys(TEXTS)};
})();
