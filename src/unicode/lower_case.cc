// Full Unicode lower-casing with the one context rule, Final_Sigma.
#include <algorithm>

#include "unicode/tables.h"
#include "unicode/unicode.h"

namespace quillmar::unicode {
namespace {

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kSmallSigma = 0x03C3;
constexpr char32_t kFinalSigma = 0x03C2;

bool is_cased(char32_t code_point) { return in_ranges(cased_ranges(), code_point); }

bool is_case_ignorable(char32_t code_point) {
  return in_ranges(case_ignorable_ranges(), code_point);
}

// A cased character ends the search with true; a case-ignorable one is passed
// over; anything else ends it with false. Cased is asked first because a few
// characters are both, and then they count as cased.
enum class Scan { Cased, PassOver, Stop };

Scan classify(char32_t code_point) {
  if (is_cased(code_point)) return Scan::Cased;
  if (is_case_ignorable(code_point)) return Scan::PassOver;
  return Scan::Stop;
}

bool cased_before(std::string_view text, std::size_t offset) {
  while (offset > 0) {
    const Decoded before = decode_before(text, offset);
    const Scan scan = classify(before.code_point);
    if (scan != Scan::PassOver) return scan == Scan::Cased;
    offset -= before.length;
  }
  return false;
}

bool cased_after(std::string_view text, std::size_t offset) {
  while (offset < text.size()) {
    const Decoded after = decode_at(text, offset);
    const Scan scan = classify(after.code_point);
    if (scan != Scan::PassOver) return scan == Scan::Cased;
    offset += after.length;
  }
  return false;
}

// The sigma at [start, end) is final when a cased character precedes it and
// none follows, case-ignorable characters passed over both ways.
bool is_final_sigma(std::string_view text, std::size_t start, std::size_t end) {
  return cased_before(text, start) && !cased_after(text, end);
}

void append_lower(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point >= 'A' && code_point <= 'Z' ? code_point + 0x20
                                                                           : code_point));
    return;
  }
  const auto mappings = lower_mappings();
  const auto found = std::lower_bound(
      mappings.begin(), mappings.end(), code_point,
      [](const LowerMapping& mapping, char32_t point) { return mapping.from < point; });
  if (found == mappings.end() || found->from != code_point) {
    append_utf8(out, code_point);
    return;
  }
  for (char32_t target : found->to) {
    if (target == 0) break;
    append_utf8(out, target);
  }
}

}  // namespace

std::string to_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const Decoded decoded = decode_at(text, offset);
    if (decoded.code_point == kCapitalSigma) {
      append_utf8(out, is_final_sigma(text, offset, offset + decoded.length) ? kFinalSigma
                                                                              : kSmallSigma);
    } else {
      append_lower(out, decoded.code_point);
    }
    offset += decoded.length;
  }
  return out;
}

}  // namespace quillmar::unicode
