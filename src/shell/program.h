// The program from its first screen to its end; returns the exit status.
#pragma once

int PROGRAMM();
