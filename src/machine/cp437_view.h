// Code page 437 text as a constant view, for tables built at compile time: the converted
// characters live in a variable of their own, so the view outlives any expression.
#pragma once

#include <string_view>

#include "machine/cp437.h"

namespace cp437 {

template <Utf8Literal L>
inline constexpr auto kConverted = convert<L>();

}  // namespace cp437

// " Größe "_cpv: like _cp, but a std::string_view that a constexpr table can hold.
template <cp437::Utf8Literal L>
consteval std::string_view operator""_cpv() {
  return cp437::kConverted<L>.view();
}
