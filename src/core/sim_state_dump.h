// Writes the simulation state for the harness's `state` command.
#pragma once

class StateWriter;

// Every member of sim under its own name: numbers, integers and switches as such.
void dump_sim_state(StateWriter& w);
