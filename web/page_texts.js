// Every text the page itself shows, in one table with a column for each language of the
// program, and the choice among them. The program's own screens bring their texts with them.
// The language is `?lang=` when the address names one the program knows, else the one the
// switch chose on an earlier visit, else German: nothing picks English by itself. The program
// gets it as `--lang`; the switch loads the page anew in the other language.
'use strict';
var PageTexts = (function() {
  var TEXTS = {
    de: {
      title: 'Umlaufkurven',
      // The strip's and keypad's buttons by the names page.js knows them by (German), as shown.
      buttons: {'Esc': 'Esc', 'Enter': 'Enter', 'Tempo -': 'Tempo -', 'Tempo +': 'Tempo +',
                'Vollbild': 'Vollbild', 'Bild': 'Bild', 'Entf': 'Entf', 'OK': 'OK',
                'Aufnahme': 'Aufnahme', 'Bahndaten': 'Bahndaten', 'Link': 'Link', 'Weiter': 'Weiter',
                'Ton': 'Ton', 'Vorlesen': 'Vorlesen',
                'Arbeitsblatt': 'Arbeitsblatt'},
      // The strip's buttons' tips, by the same names.
      tips: {'Ton': 'Die Bahn hören: ein Ton, der mit der Geschwindigkeit steigt, und ein Klick im Perihel und Aphel (F4)',
             'Vorlesen': 'Die Lage jetzt ansagen: Thema, Zeit, r, v und die Bahnelemente (F7)'},
      // The screen as text for screen readers (screen_text.js).
      screenName: 'Bildschirm von Umlaufkurven',
      spokenLabel: 'Bildschirm als Text',
      menuBar: 'Menüleiste',
      choice: 'Auswahl',
      dialog: 'Eingabe',
      helpPage: 'Hilfeseite',
      readout: 'Anzeige',
      stripLabel: 'Tasten',
      keypadLabel: 'Zahlentasten',
      pace: function(pace) { return 'Tempo ' + (pace > 0 ? pace + ' Schritte/s' : 'unbegrenzt'); },
      sharp: 'Scharf',
      sharpTitle: 'Ganzzahlig vergrößern: jedes Bildpixel gleich groß',
      helpButton: '?',
      helpTitle: 'Hilfe zur Seite',
      close: 'Schließen',
      ended: function(status) { return status === 0 ? 'Programm beendet' : 'Programm beendet (Status ' + status + ')'; },
      restart: 'Neu starten',
      // The lesson tools: their buttons' tips, the list of ready lessons, what is being written,
      // a pause without a text, the link's field and the licence (the page's title is the
      // window's, which the program makes).
      recordTitle: 'Lektion aufnehmen (F8)',
      runDataTitle: 'Bahndaten schreiben (F9)',
      linkTitle: 'Link zu dieser Sitzung',
      continueTitle: 'Weiter nach der Pause (Leertaste)',
      worksheetTitle: 'Das Arbeitsblatt der gewählten Lektion zum Ausdrucken, mit den Lösungen',
      noWorksheet: 'Zu dieser Lektion gibt es kein Arbeitsblatt.',
      lessons: 'Lektionen',
      // The ready lessons in the list, by their file names in lessons/.
      lessonTitles: {
        'kepler1': 'Kepler I: Ellipsenbahnen', 'kepler2': 'Kepler II: Flächensatz',
        'kepler3': 'Kepler III: Umlaufzeiten', 'flucht': 'Flucht aus dem Sonnensystem',
        'raketenschub': 'Raketenschub auf eine neue Bahn', 'doppelstern': 'Doppelstern',
        'periheldrehung': 'Periheldrehung', 'komet-jupiter': 'Komet nahe Jupiter',
        'erhaltung': 'Erhaltungssätze', 'geozentrisch': 'Geozentrische Schleifen',
        'sonnenschuss': 'Schuß an die Sonne', 'hohmann': 'Hohmann-Bahn',
      },
      recording: 'Aufnahme läuft',
      writingRunData: 'Bahndaten werden geschrieben',
      pause: 'Pause',
      link: 'Link',
      licence: 'Umlaufkurven \u00a9 2026 The Umlaufkurven authors \u00b7 MIT-Lizenz',
      script: function(name, error) { return 'Skript ' + name + ': ' + error; },
      language: 'Sprache',
      arrowNames: {ArrowLeft: 'Pfeil links', ArrowUp: 'Pfeil hoch', ArrowDown: 'Pfeil runter',
                   ArrowRight: 'Pfeil rechts'},
      leave: 'Aufnahme oder Bahndaten laufen noch. Seite wirklich verlassen?',
      edition: function(single, version) {
        return (single ? 'Einzeldatei umlaufkurven.html' : 'Web-Ausgabe') + ', Version ' + version;
      },
      // Shown instead of the program when the page is opened as a file.
      served: '<h1>Umlaufkurven muss von einem Webserver kommen</h1>' +
          '<p>Diese Seite wurde als Datei geöffnet. Aus einer Datei lädt der Browser das Programm nicht.</p>' +
          '<p>Im Ordner des Projekts:</p><pre>make serve</pre>' +
          '<p>und dann im Browser <b>http://127.0.0.1:8000/</b> öffnen.</p>' +
          '<p>Oder im Ordner dieser Seite einen beliebigen Webserver starten, zum Beispiel</p>' +
          '<pre>python3 -m http.server 8000</pre><p>und dieselbe Adresse öffnen.</p>',
      help: '<h2>Umlaufkurven</h2>' +
          '<p>Ein Lernprogramm zur Himmelsmechanik: Es verfolgt einen Körper (Planet, Komet, Raumsonde) ' +
          'im Schwerefeld der Sonne und zeichnet seine Bahn, während es rechnet. In der Menüleiste oben ' +
          'wählen Sie eines von 16 Modellen, starten die Simulation und stellen Anfangsdaten, Zeitschritt ' +
          'und Darstellung ein.</p>' +
          '<h3>Tastatur</h3><p>Pfeiltasten wählen, <b>Enter</b> bestätigt, <b>Esc</b> schließt eine Liste. ' +
          'Zahlen werden direkt getippt. <b>F5</b>/<b>F6</b> ändern das Tempo, <b>F11</b> schaltet ' +
          'Vollbild, <b>F12</b> speichert ein Bild des Schirms, <b>F8</b> nimmt eine Lektion auf, <b>F9</b> ' +
          'schreibt Bahndaten.</p>' +
          '<h3>Maus</h3><p>Zeigen und klicken. Ein Klick oder eine Taste hält einen laufenden Lauf an.</p>' +
          '<h3>Berührung</h3><p>Tippen ist ein Klick an dieser Stelle. Finger auflegen und ziehen bewegt ' +
          'den Zeiger, eine Lupe über dem Finger zeigt, worauf er zeigt; Loslassen klickt dort. Wer ' +
          'nichts wählen will, zieht den Finger aus dem Bild und lässt dort los. Tippen neben eine offene ' +
          'Liste schließt sie ohne Auswahl.</p>' +
          '<h3>Tastenleiste</h3><p><b>Esc</b> und <b>Enter</b> wie die Tasten; <b>Tempo -</b> und ' +
          '<b>Tempo +</b> halbieren und verdoppeln die Schritte pro Sekunde; <b>Vollbild</b> zeigt die ' +
          'ganze Seite bildschirmfüllend; <b>Bild</b> lädt ein Bild des Schirms herunter; <b>Scharf</b> ' +
          'vergrößert nur ganzzahlig, so dass alle Pixel gleich groß sind. Während eine Zahl eingegeben ' +
          'wird, erscheint ein Zahlenfeld: <b>⌫</b> löscht und rückt nach links, <b>Entf</b> löscht an der Stelle, ' +
          '<b>OK</b> übernimmt die Zahl. <b>DE</b> und <b>EN</b> wählen die Sprache; die Seite beginnt ' +
          'dann neu.</p>' +
          '<h3>Lektionen</h3><p><b>Aufnahme</b> (F8) nimmt die Sitzung als Lektion auf und lädt sie beim ' +
          'Beenden herunter, <b>Bahndaten</b> (F9) ebenso die Bahndaten als CSV-Datei. <b>Link</b> gibt ' +
          'eine Adresse, die diese Sitzung wiederherstellt. <b>Lektionen</b> startet eine fertige ' +
          'Lektion; in ihren Pausen geht es mit <b>Weiter</b> (oder Leertaste) weiter. ' +
          '<b>Arbeitsblatt</b> öffnet ihr Arbeitsblatt zum Ausdrucken, die Lösungen auf der letzten Seite.</p>',
    },
    en: {
      title: 'Umlaufkurven',
      buttons: {'Esc': 'Esc', 'Enter': 'Enter', 'Tempo -': 'Pace -', 'Tempo +': 'Pace +',
                'Vollbild': 'Fullscreen', 'Bild': 'Picture', 'Entf': 'Del', 'OK': 'OK',
                'Aufnahme': 'Record', 'Bahndaten': 'Run data', 'Link': 'Link', 'Weiter': 'Go on',
                'Ton': 'Sound', 'Vorlesen': 'Read aloud',
                'Arbeitsblatt': 'Worksheet'},
      tips: {'Ton': 'Hear the orbit: a tone that rises with the speed, and a click at perihelion and aphelion (F4)',
             'Vorlesen': 'Say the situation now: topic, time, r, v and the orbital elements (F7)'},
      screenName: 'Umlaufkurven screen',
      spokenLabel: 'Screen as text',
      menuBar: 'Menu bar',
      choice: 'Choice',
      dialog: 'Input',
      helpPage: 'Help page',
      readout: 'Readout',
      stripLabel: 'Keys',
      keypadLabel: 'Number keys',
      pace: function(pace) { return 'Pace ' + (pace > 0 ? pace + ' steps/s' : 'unlimited'); },
      sharp: 'Sharp',
      sharpTitle: 'Enlarge by whole factors only: every screen pixel the same size',
      helpButton: '?',
      helpTitle: 'Help on the page',
      close: 'Close',
      ended: function(status) { return status === 0 ? 'Program ended' : 'Program ended (status ' + status + ')'; },
      restart: 'Start again',
      recordTitle: 'Record a lesson (F8)',
      runDataTitle: 'Write run data (F9)',
      linkTitle: 'Link to this session',
      continueTitle: 'Go on after the pause (Space)',
      worksheetTitle: 'The chosen lesson\'s worksheet to print, with the answers',
      noWorksheet: 'This lesson has no worksheet.',
      lessons: 'Lessons',
      lessonTitles: {
        'kepler1': 'Kepler I: elliptical orbits', 'kepler2': 'Kepler II: equal areas',
        'kepler3': 'Kepler III: orbital periods', 'flucht': 'Leaving the solar system',
        'raketenschub': 'A rocket impulse onto a new orbit', 'doppelstern': 'Double star',
        'periheldrehung': 'Perihelion precession', 'komet-jupiter': 'A comet near Jupiter',
        'erhaltung': 'Conservation laws', 'geozentrisch': 'Geocentric loops',
        'sonnenschuss': 'A shot at the Sun', 'hohmann': 'A Hohmann transfer',
      },
      recording: 'Recording',
      writingRunData: 'Writing run data',
      pause: 'Pause',
      link: 'Link',
      licence: 'Umlaufkurven \u00a9 2026 The Umlaufkurven authors \u00b7 MIT licence',
      script: function(name, error) { return 'Script ' + name + ': ' + error; },
      language: 'Language',
      arrowNames: {ArrowLeft: 'Arrow left', ArrowUp: 'Arrow up', ArrowDown: 'Arrow down',
                   ArrowRight: 'Arrow right'},
      leave: 'A recording or run data is still being written. Leave the page?',
      edition: function(single, version) {
        return (single ? 'Single file umlaufkurven.html' : 'Web edition') + ', version ' + version;
      },
      served: '<h1>Umlaufkurven must come from a web server</h1>' +
          '<p>This page was opened as a file. From a file the browser does not load the program.</p>' +
          '<p>In the project\'s folder:</p><pre>make serve</pre>' +
          '<p>and then open <b>http://127.0.0.1:8000/</b> in the browser.</p>' +
          '<p>Or start any web server in the folder of this page, for example</p>' +
          '<pre>python3 -m http.server 8000</pre><p>and open the same address.</p>',
      help: '<h2>Umlaufkurven</h2>' +
          '<p>A teaching program for celestial mechanics: it follows one body (planet, comet, space probe) ' +
          'through the Sun\'s gravity and draws its path while it computes it. In the menu bar at the top ' +
          'you choose one of 16 models, start the simulation and set the start data, time step and ' +
          'display.</p>' +
          '<h3>Keyboard</h3><p>The arrow keys choose, <b>Enter</b> confirms, <b>Esc</b> closes a list. ' +
          'Numbers are typed straight in. <b>F5</b>/<b>F6</b> change the pace, <b>F11</b> switches to ' +
          'fullscreen, <b>F12</b> saves a picture of the screen, <b>F8</b> records a lesson, <b>F9</b> ' +
          'writes run data.</p>' +
          '<h3>Mouse</h3><p>Point and click. A click or a key stops a run that is going.</p>' +
          '<h3>Touch</h3><p>A tap is a click at that place. Put a finger down and drag to move the ' +
          'pointer; a magnifier above the finger shows what it points at; lifting the finger clicks ' +
          'there. To choose nothing, drag the finger off the screen and lift it there. A tap beside an ' +
          'open list closes it without a choice.</p>' +
          '<h3>Key strip</h3><p><b>Esc</b> and <b>Enter</b> like the keys; <b>Pace -</b> and ' +
          '<b>Pace +</b> halve and double the steps per second; <b>Fullscreen</b> shows the whole ' +
          'page on the full screen; <b>Picture</b> downloads a picture of the screen; <b>Sharp</b> ' +
          'enlarges by whole factors only, so that all pixels are the same size. While a number is ' +
          'typed, a keypad shows: <b>⌫</b> deletes and moves left, <b>Del</b> deletes in place, ' +
          '<b>OK</b> takes the number. <b>DE</b> and <b>EN</b> choose the language; the page then ' +
          'starts again.</p>' +
          '<h3>Lessons</h3><p><b>Record</b> (F8) records the session as a lesson and downloads it when ' +
          'it stops, <b>Run data</b> (F9) likewise the run data as a CSV file. <b>Link</b> gives an ' +
          'address that brings this session back. <b>Lessons</b> starts a ready lesson; in its pauses ' +
          '<b>Go on</b> (or Space) goes on. <b>Worksheet</b> opens its worksheet to print, the answers ' +
          'on the last page.</p>',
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

  // Remembers CODE and loads the page anew in it; the address's ?lang= follows, so that it does
  // not hold the old language against the switch.
  function choose(code) {
    if (!TEXTS[code] || code === lang) return;
    remember(code);
    var url = new URL(location.href);
    url.searchParams.set('lang', code);
    location.replace(url.toString());
  }

  // The program's own messages to the page (a link it cannot take) are German; in another
  // language the known sentences are put into it, anything else is shown as it came.
  var MESSAGES = {
    en: [
      ['Das Programm startet ohne ihn.', 'The program starts without it.'],
      ['Der Link enthält keine gültige Sitzung', 'The link holds no valid session'],
      ['Der Link enthält keine Sitzung.', 'The link holds no session.'],
      ['Dieser Link stammt nicht von Umlaufkurven.', 'This link does not come from Umlaufkurven.'],
      ['Der Link ist beschädigt.', 'The link is damaged.'],
      ['Dieser Link stammt aus einer neueren Fassung von Umlaufkurven.',
       'This link comes from a newer version of Umlaufkurven.'],
      ['Die Sitzung im Link ist größer als 16 MB.', 'The session in the link is larger than 16 MB.'],
    ],
  };
  function message(text) {
    (MESSAGES[lang] || []).forEach(function(pair) { text = text.split(pair[0]).join(pair[1]); });
    return text;
  }

  document.documentElement.lang = lang;
  return {lang: lang, languages: Object.keys(TEXTS), texts: TEXTS[lang], choose: choose, message: message};
})();
var PAGE_TEXTS = PageTexts.texts;
