// The help and title state lives here, once for the program.
#include "help/help_state.h"

HelpState help;
TitleImages title_images;
