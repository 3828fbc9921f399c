// Every heap allocation of a benchmark's process is counted, so work that allocates shows.
#pragma once

#include <cstdint>

// Allocations through operator new since the process started.
std::uint64_t allocations_so_far();
