// The help menu of the menu bar with its explanation pages, constants, data tables and notes.
// Every page waits in a text window until the user acknowledges it and then restores the screen.
#pragma once

// The positioned help list at (498, 1); stores the item chosen in HILFEART (the previous
// value stays when nothing is chosen) and shows its page.
void HILFEMENU();

// Explanation page NR (0 general introduction, 1..16 the topics, 17 calculation technique,
// 18 information) in ZEILE[0..15], shown at (1, 150).
void ERKLAERUNG(int NR);
