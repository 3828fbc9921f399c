// The shell's menu positions and loop flags.
#include "shell/shell_state.h"

ShellState shell;
