// Step kind 3: the trial step of length DT, applied as it is. The speed is never divided by, so
// a body at rest simply starts to fall.
#include "core/nystroem_fest.h"

#include "core/nystroem_step.h"

void NYSTROEMFEST(double DT) {
  nystroem_step(DT);
}

void NYSTROEM2DIMFEST(double DT) {
  nystroem_step_2dim(DT);
}
