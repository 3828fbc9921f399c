// The model menu (the topic list) and the end question.
#pragma once

void DATEIMENU();

void MMENUENDE();
