// The renderer: each token's JavaScript text from its kind alone, or from its text or number.
#include "cli/render_javascript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

#include "base/failure.h"

namespace quillmar {
namespace {

// The shortest digits that read back to `magnitude`, with the decimal exponent e
// for which the value is 0.d1...dn times 10^e.
struct ShortestDigits {
  std::string digits;
  int exponent;
};

ShortestDigits shortest_digits(double magnitude) {
  // Scientific form "d.ddde+XX" carries the shortest round-trip digits and the exponent apart.
  std::array<char, 32> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
  if (error != std::errc{}) internal_failure("number too long to format");
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e_at = text.find('e');
  ShortestDigits result{std::string(text.substr(0, 1)), 0};
  if (e_at > 1) result.digits += text.substr(2, e_at - 2);  // past "d."
  int scientific_exponent = 0;
  std::from_chars(text.data() + e_at + 1 + (text[e_at + 1] == '+'), text.data() + text.size(),
                  scientific_exponent);
  result.exponent = scientific_exponent + 1;
  return result;
}

// Whole numbers below this are written as their integer digits: every integer up to 2^53 is
// exact in a double, so its shortest round-trip digits are all of its digits.
constexpr double kExactIntegerLimit = 1e15;

// The powers of ten that a double holds exactly.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The text of a fraction between 0 and 10^15 that number_text writes: its shortest digits that
// read back, laid out without an exponent. Most fractions in programs have few decimals: the
// first k for which m / 10^k reads back as the value, m a whole number below 10^15, gives those
// digits (fewer decimals would have come first, and no other m of as many digits is that near).
// Both m and 10^k are exact, so the division rounds as reading "m / 10^k" back does.
char* decimal_text(char* first, char* last, double value) {
  for (std::size_t k = 1; k < kPowersOfTen.size(); ++k) {
    const double scaled = std::nearbyint(value * kPowersOfTen[k]);
    if (scaled >= kExactIntegerLimit) break;
    if (scaled / kPowersOfTen[k] != value) continue;
    std::array<char, 16> digits{};
    const std::size_t count = static_cast<std::size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::uint64_t>(scaled)).ptr -
        digits.data());
    const char* const start = digits.data();
    const char* const point = start + count - std::min(k, count);  // where the decimals begin
    char* at = first;
    if (count > k) {
      at = std::copy(start, point, at);
    } else {
      *at++ = '0';
    }
    *at++ = '.';
    at = std::fill_n(at, k - std::min(k, count), '0');
    return std::copy(point, start + count, at);
  }
  // Any other: the shortest fixed form that reads back, which number_text's layout is below
  // 10^15. At most "0.", 323 zeros and 17 digits.
  const std::to_chars_result written = std::to_chars(first, last, value, std::chars_format::fixed);
  if (written.ec != std::errc{}) internal_failure("number too long to format");
  return written.ptr;
}


// What a number is written between.
constexpr std::string_view kOpen = "parseFloat(";
constexpr std::string_view kClose = ")";

// Writes kOpen and the number in place, in `room` bytes after what the text holds.
template <std::size_t kRoom, typename Format>
void render_number_in_place(JavaScriptText& out, Format&& format) {
  if (out.capacity - out.size < kRoom) make_room(out, kRoom);
  char* const at = out.bytes.get() + out.size;
  std::memcpy(at, kOpen.data(), kOpen.size());
  char* end = format(at + kOpen.size(), at + kRoom - 1);
  *end++ = kClose.front();
  out.size += static_cast<std::size_t>(end - at);
}

}  // namespace

// "/* text */". A "*/" inside the text would end the JavaScript comment early and
// turn the rest of the Pascal comment into code, so each one is written "* /".
void render_comment(JavaScriptText& out, std::string_view text) {
  append(out, "/* ");
  std::size_t from = 0;
  for (std::size_t at = text.find("*/"); at != std::string_view::npos; at = text.find("*/", from)) {
    append(out, text.substr(from, at - from));
    append(out, "* /");
    from = at + 2;
  }
  append(out, text.substr(from));
  append(out, " */");
}

void render_number(JavaScriptText& out, double value) {
  if (!(value > 0 && value < kExactIntegerLimit)) {
    append(out, kOpen);
    append(out, number_text(value));
    return append(out, kClose);
  }
  if (value == std::floor(value)) {
    // The common case, spared the general formatting: at most fifteen digits.
    return render_number_in_place<32>(out, [value](char* first, char* last) {
      return std::to_chars(first, last, static_cast<std::uint64_t>(value)).ptr;
    });
  }
  render_number_in_place<360>(out, [value](char* first, char* last) { return decimal_text(first, last, value); });
}

std::string render_javascript(const TokenList& tokens) {
  JavaScriptText out;
  for (const Token& token : tokens) render_token(out, token);
  return std::string(view(out));
}

std::string number_text(double value) {
  if (std::isnan(value)) return "NaN";
  std::string text = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return text + "inf";
  if (value == 0) return text + "0";
  const ShortestDigits shortest = shortest_digits(std::fabs(value));
  const int count = static_cast<int>(shortest.digits.size());
  const int exponent = shortest.exponent;
  if (exponent <= 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent), '0');
    text += shortest.digits;
  } else if (exponent < count) {
    text += std::string_view(shortest.digits).substr(0, static_cast<std::size_t>(exponent));
    text += '.';
    text += std::string_view(shortest.digits).substr(static_cast<std::size_t>(exponent));
  } else {
    text += shortest.digits;
    text.append(static_cast<std::size_t>(exponent - count), '0');
  }
  return text;
}

}  // namespace quillmar
