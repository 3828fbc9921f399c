// A recorded session as the fragment of a page address, and back. The script's lines become
// compact tokens (a command in a byte or two, pointer moves as steps from the last place),
// which an LZ stage with an adaptive range coder then packs; the packed bytes go into the
// address as base64url text. A header with a mark and a format version, the script's length
// and a CRC-32 of its bytes lets the decoder refuse a damaged or foreign fragment as a whole.
// Any text round-trips byte for byte; a recorder's script only packs best.
#pragma once

#include <string>
#include <string_view>

namespace harness {

struct LinkDecodeResult {
  bool ok = false;
  std::string script;  // the session's script, exactly as encoded (when ok)
  std::string error;   // one German line for the page, UTF-8 (when not ok)
};

// The fragment for a script: base64url text without '#' and without padding.
std::string encode_session_link(std::string_view script_text);

// The script a fragment holds, with or without its leading '#'. Refuses anything that is not
// a whole, undamaged link of this format, or one that would hold more than a script may.
LinkDecodeResult decode_session_link(std::string_view fragment);

// The refusals, as the page shows them.
inline constexpr const char* kLinkEmpty = "Der Link enthält keine Sitzung.";
inline constexpr const char* kLinkForeign = "Dieser Link stammt nicht von Umlaufkurven.";
inline constexpr const char* kLinkDamaged = "Der Link ist beschädigt.";
inline constexpr const char* kLinkNewer =
    "Dieser Link stammt aus einer neueren Fassung von Umlaufkurven.";
inline constexpr const char* kLinkTooLarge = "Die Sitzung im Link ist größer als 16 MB.";

}  // namespace harness
