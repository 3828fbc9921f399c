// The session link on any input, read both ways. As a fragment: decoding never crashes, refuses
// with one of its messages and no script, or accepts a script no longer than a script may be,
// which then round-trips. As a script: its link is base64url text and gives it back exactly.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness/link_codec.h"
#include "harness/script.h"
#include "texts/language.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

bool known_refusal(const std::string& error) {
  for (const Tx m : {harness::kLinkEmpty, harness::kLinkForeign, harness::kLinkDamaged,
                     harness::kLinkNewer, harness::kLinkTooLarge})
    if (error == say(m)) return true;
  return false;
}

void round_trip(const std::string& script) {
  const std::string link = harness::encode_session_link(script);
  for (unsigned char c : link)
    if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '-' &&
        c != '_')
      fail("character outside base64url", link.substr(0, 80));
  const harness::LinkDecodeResult back = harness::decode_session_link(link);
  if (!back.ok) fail("own link refused", back.error);
  if (back.script != script)
    fail("round trip changed the script", harness::quoted_for_message(script));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const harness::LinkDecodeResult r = harness::decode_session_link(text);
  if (r.ok) {
    if (!r.error.empty()) fail("accepted with a message", r.error);
    if (r.script.size() > harness::kMostScriptBytes) fail("script too long", "");
    round_trip(r.script);
  } else {
    if (!known_refusal(r.error)) fail("unknown refusal", r.error);
    if (!r.script.empty()) fail("refused with a script", "");
  }
  round_trip(text);
  return 0;
}
