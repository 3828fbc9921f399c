// The help menu of the menu bar with its explanation pages, constants, data tables and notes.
// Every page waits in a text window until the user acknowledges it and then restores the screen.
#pragma once

#include <span>

#include "help/explanation_texts.h"
#include "ui/menu_table.h"

// The positioned help list at (498, 1); stores the item chosen in HILFEART (the previous
// value stays when nothing is chosen) and shows its page.
void HILFEMENU();
// The help list's rows, in list order: its texts and the page each shows.
std::span<const MenuRow> help_rows();

// The help page of topic NR (the general introduction when NR is no topic) in ZEILE[0..15],
// shown at (1, 150).
void ERKLAERUNG(int NR);
// A help page that belongs to no topic, the same way.
void ERKLAERUNG(Hilfeseite seite);
