// The texts of the announcements, made from the chosen language's catalogue: numbers with the
// language's decimal sign, distances in AE, speeds in km/s, times in years.
#pragma once

#include <string>
#include <string_view>

#include "describe/description.h"

// An entry ENTRY (code page 437) of a list of N is highlighted, as number I.
void say_entry(std::string_view entry, int i, int n);
// A number field starts taking keys: its prompt, the text it offers and its unit.
void say_prompt(std::string_view prompt, std::string_view field, std::string_view unit);
void say_run();
void say_event(const OrbitEvent& e);
// The run's stop: the user's, at the outer limit, or a stop condition with its MESSAGE.
void say_stop(StopReason reason, std::string_view message);
void say_now();

// TEMPLATE with each {NAME} replaced by its value from PAIRS (name, value, name, value, ...).
std::string fill(std::string_view templ, std::initializer_list<std::string_view> pairs);
// X with DECIMALS decimals and the language's decimal sign.
std::string spoken_number(double x, int decimals);
// Decimals that keep about three digits: 1.43, 0.983, 30.3, 5.20.
int spoken_decimals(double x);
// The elements of the present state in words (bound or not).
std::string elements_text();
