// The parameter dialogs' remembered positions.
#include "dialogs/dialog_state.h"

DialogState dialog;
