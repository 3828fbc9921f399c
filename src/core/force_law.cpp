// The work counter of the force laws. The laws themselves are inline in force_law.h, so that
// each integrator step is one body without calls.
#include "core/force_law.h"

ForceLawStats force_law_stats;
