// Every text the page itself shows, in one table, so that the page can be put into another
// language in one place. The program's own screens bring their texts with them.
'use strict';
var PAGE_TEXTS = {
  title: 'Umlaufkurven',
  // The strip's and keypad's buttons by the names page.js knows them by (German), as shown.
  buttons: {'Esc': 'Esc', 'Enter': 'Enter', 'Tempo -': 'Tempo -', 'Tempo +': 'Tempo +',
            'Vollbild': 'Vollbild', 'Bild': 'Bild', 'Entf': 'Entf', 'OK': 'OK',
            'Aufnahme': 'Aufnahme', 'Bahndaten': 'Bahndaten', 'Link': 'Link', 'Weiter': 'Weiter'},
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
  // a pause without a text, the link's field, the licence and the page's title as the
  // window's.
  recordTitle: 'Lektion aufnehmen (F8)',
  runDataTitle: 'Bahndaten schreiben (F9)',
  linkTitle: 'Link zu dieser Sitzung',
  continueTitle: 'Weiter nach der Pause (Leertaste)',
  lessons: 'Lektionen',
  recording: 'Aufnahme läuft',
  writingRunData: 'Bahndaten werden geschrieben',
  pause: 'Pause',
  link: 'Link',
  licence: 'Umlaufkurven \u00a9 2026 The Umlaufkurven authors \u00b7 MIT-Lizenz',
  windowTitle: function(pace, recording, runData, pausing, pauseText) {
    var t = 'Umlaufkurven - Tempo ' + (pace > 0 ? pace + ' Schritte/s' : 'unbegrenzt') + ' (F5/F6)';
    if (recording) t += ' - Aufnahme läuft (F8)';
    if (runData) t += ' - Bahndaten (F9)';
    if (pausing) t += ' - Pause' + (pauseText ? ': ' + pauseText : '') + ' (Leertaste: weiter)';
    return t;
  },
  script: function(name, error) { return 'Skript ' + name + ': ' + error; },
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
      '<b>OK</b> übernimmt die Zahl.</p>' +
      '<h3>Lektionen</h3><p><b>Aufnahme</b> (F8) nimmt die Sitzung als Lektion auf und lädt sie beim ' +
      'Beenden herunter, <b>Bahndaten</b> (F9) ebenso die Bahndaten als CSV-Datei. <b>Link</b> gibt ' +
      'eine Adresse, die diese Sitzung wiederherstellt. <b>Lektionen</b> startet eine fertige ' +
      'Lektion; in ihren Pausen geht es mit <b>Weiter</b> (oder Leertaste) weiter.</p>',
};
