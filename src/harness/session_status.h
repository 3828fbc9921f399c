// What the window title and the page show of the session beside the pace: a lesson's pause
// and its text, whether a lesson recording (F8) or run data (F9) is being written, and whether
// the orbit's tone (F4) is on.
#pragma once

#include <string>

namespace harness {

struct SessionStatus {
  std::string pause_text;           // UTF-8; shown while `pausing`
  bool pausing = false;             // a lesson waits for Space, Enter or the page's button
  bool continue_asked = false;      // the page's button was pressed during the pause
  std::string lesson_file;          // the lesson being recorded (F8), empty when none
  std::string run_data_file;        // the run data being written (F9), empty when none
  std::string finished_file;        // the file F8 or F9 closed last (the page downloads it)
  unsigned long long finished = 0;  // files closed so far
  bool racing = false;  // the script replays as fast as possible, then the pace in force holds
  bool tone = false;    // the orbit's tone (F4) sounds during runs
  bool speech = false;  // the announcements are spoken (--speak, F3), where the host can
};
extern SessionStatus session_status;

// The window's title: the program's name, the pace and what the session is doing.
std::string window_title(int polls_per_second);

// The script replays at unlimited pace (a link): runs take no time until it is used up, then
// the user takes over at the pace in force.
void race_through_script();

// The backend shows the status again (through the pace's notice, which every backend takes).
void show_session_status();

}  // namespace harness
