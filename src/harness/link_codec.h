// A recorded session as the fragment of a page address, and back. The script's lines become
// compact tokens (a command in a byte or two, a pointer move as steps from one of its last
// places), which an LZ stage with an adaptive range coder then packs; the packed bytes go into
// the address as base64url text. A mark, a format version, the lengths and a CRC-32 over the
// script and the packed bytes let the decoder refuse a damaged or foreign fragment as a whole.
// Any text round-trips byte for byte; a recorder's script only packs best (a five-minute
// lesson to under 2,000 characters).
#pragma once

#include <string>
#include <string_view>

#include "texts/text_id.h"

namespace harness {

struct LinkDecodeResult {
  bool ok = false;
  std::string script;  // the session's script, exactly as encoded (when ok)
  std::string error;   // one line for the page in the program's language, UTF-8 (when not ok)
};

// The fragment for a script: base64url text without '#' and without padding.
std::string encode_session_link(std::string_view script_text);

// The script a fragment holds, with or without its leading '#'. Refuses anything that is not
// a whole, undamaged link of this format, or one that would hold more than a script may.
LinkDecodeResult decode_session_link(std::string_view fragment);

// The refusals, as catalogue texts.
inline constexpr Tx kLinkEmpty = Tx::LinkEmpty;
inline constexpr Tx kLinkForeign = Tx::LinkForeign;
inline constexpr Tx kLinkDamaged = Tx::LinkDamaged;
inline constexpr Tx kLinkNewer = Tx::LinkNewer;
inline constexpr Tx kLinkTooLarge = Tx::LinkTooLarge;

}  // namespace harness
