// The shell's own state: the remembered positions of its menus and the flags of its loops.
#pragma once

struct ShellState {
  int KOPFART = 1;         // menu-bar item highlighted next, 1..6
  int SIMULATIONSART = 1;  // simulation-menu item preselected next, 1..8
  int DATEIART = 1;        // topic-list item last chosen
  bool ABBRUCH_ = false;   // the last run ended by a stop condition
  bool ENDE = false;       // together with MENUENDE: end the program
  bool MENUENDE = false;   // leave the menu loop

  // Counters for observers outside the program (the harness's trace); nothing here reads them.
  unsigned long long steps_made = 0;     // integration steps of all runs so far
  unsigned long long paths_started = 0;  // Neustart and topic loads so far: each starts a path
};

extern ShellState shell;
