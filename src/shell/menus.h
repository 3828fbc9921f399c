// The menu bar with the model and simulation menus and the end question.
#pragma once

void KOPFLEISTENMENU();
void SIMULATIONSMENU();
void DATEIMENU();
void MMENUENDE();
