// The page's texts in the language of the page, and the choice of it. The texts themselves
// are the catalogues' (src/texts), which the build writes into PAGE_TEXT_TABLE
// (page_text_table.js), a language each in the order of the program's list. The language is
// `?lang=` when the address names one the program knows, else the one the switch chose on an
// earlier visit, else German: nothing picks another by itself. The program gets it as `--lang`;
// the switch loads the page anew in the chosen language.
'use strict';
var PageTexts = (function() {
  var TABLE = PAGE_TEXT_TABLE;
  var STORE = 'umlaufkurven-lang';
  var languages = Object.keys(TABLE);

  function remembered() {
    try { return localStorage.getItem(STORE); } catch (e) { return null; }
  }
  function remember(code) {
    try { localStorage.setItem(STORE, code); } catch (e) {}
  }

  var asked = new URLSearchParams(location.search).get('lang');
  var lang = TABLE[asked] ? asked : TABLE[remembered()] ? remembered() : languages[0];

  // Remembers CODE and loads the page anew in it; the address's ?lang= follows, so that it does
  // not hold the old language against the switch.
  function choose(code) {
    if (!TABLE[code] || code === lang) return;
    remember(code);
    var url = new URL(location.href);
    url.searchParams.set('lang', code);
    location.replace(url.toString());
  }

  // TEXT with {1}, {2}, ... replaced by the further arguments.
  function format(text) {
    var args = arguments;
    return text.replace(/\{(\d)\}/g, function(all, n) { return n < args.length ? String(args[n]) : all; });
  }

  var t = TABLE[lang];
  var texts = Object.assign({}, t, {
    pace: function(pace) { return pace > 0 ? format(t.paceSteps, pace) : t.paceUnlimited; },
    ended: function(status) { return status === 0 ? t.ended : format(t.endedStatus, status); },
    edition: function(single, version) { return format(single ? t.editionSingle : t.editionWeb, version); },
    script: function(name, error) { return format(t.script, name, error); },
    help: format(t.help, languages.map(function(code) { return '<b>' + code.toUpperCase() + '</b>'; }).join(' ')),
  });

  document.documentElement.lang = lang;
  return {lang: lang, languages: languages, texts: texts, choose: choose, format: format,
          name: function(code) { return TABLE[code].languageName; }};
})();
var PAGE_TEXTS = PageTexts.texts;
