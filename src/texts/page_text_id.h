// The names of the texts the page around the browser edition shows, as web/page_texts.js reads
// them (a name "group.key" is the entry `key` of the object `group`). Each language's catalogue
// file holds one text for each, in UTF-8; the native build writes them all into the page's
// table (tools/page_texts). {1}, {2}, ... in a text stand for what the page puts in.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kPageTextIds[] = {
    "title",
    // The strip's and keypad's buttons by the names page.js knows them by (German).
    "buttons.Esc",
    "buttons.Enter",
    "buttons.Tempo -",
    "buttons.Tempo +",
    "buttons.Vollbild",
    "buttons.Bild",
    "buttons.Entf",
    "buttons.OK",
    "buttons.Aufnahme",
    "buttons.Bahndaten",
    "buttons.Link",
    "buttons.Weiter",
    "buttons.Ton",
    "buttons.Vorlesen",
    "buttons.Arbeitsblatt",
    // The strip's buttons' tips, by the same names.
    "tips.Ton",
    "tips.Vorlesen",
    "stripLabel",
    "keypadLabel",
    "paceSteps",  // {1}: steps per second
    "paceUnlimited",
    "sharp",
    "sharpTitle",
    "helpButton",
    "helpTitle",
    "close",
    "ended",
    "endedStatus",  // {1}: the exit status
    "restart",
    // The lesson tools: their buttons' tips, the list of ready lessons, what is being written,
    // a pause without a text, the link's field, the licence.
    "recordTitle",
    "runDataTitle",
    "linkTitle",
    "continueTitle",
    "worksheetTitle",
    "noWorksheet",
    "lessons",
    // The ready lessons in the list, by their file names in lessons/.
    "lessonTitles.kepler1",
    "lessonTitles.kepler2",
    "lessonTitles.kepler3",
    "lessonTitles.flucht",
    "lessonTitles.raketenschub",
    "lessonTitles.doppelstern",
    "lessonTitles.periheldrehung",
    "lessonTitles.komet-jupiter",
    "lessonTitles.erhaltung",
    "lessonTitles.geozentrisch",
    "lessonTitles.sonnenschuss",
    "lessonTitles.hohmann",
    "lessonTitles.swingby",
    "recording",
    "writingRunData",
    "pause",
    "link",
    "licence",
    "script",  // {1}: the script's name, {2}: what went wrong
    "language",
    // The screen as text for screen readers (screen_text.js).
    "screenName",
    "spokenLabel",
    "menuBar",
    "choice",
    "dialog",
    "helpPage",
    "readout",
    // The keypad's arrows, by the keys they give.
    "arrowNames.ArrowLeft",
    "arrowNames.ArrowUp",
    "arrowNames.ArrowDown",
    "arrowNames.ArrowRight",
    // Asked before the page is left while a recording or run data is being written.
    "leave",
    // Which edition this is; {1}: the version.
    "editionSingle",
    "editionWeb",
    // Shown instead of the program when the page is opened as a file (HTML).
    "served",
    // The ? panel (HTML); {1}: the language switch's buttons.
    "help",
};

// One page text of a catalogue.
struct PageTextRow {
  std::string_view id;    // one of kPageTextIds
  std::string_view text;  // UTF-8
};

// The page's texts of every catalogue, in the order of texts/languages.def.
struct PageTexts {
  std::string_view code;
  std::span<const PageTextRow> rows;
};
std::vector<PageTexts> all_page_texts();
// What is wrong with them, a line each naming the catalogue file: a text missing, twice, empty
// or not named in kPageTextIds. Empty when all is well.
std::string page_text_problems();
