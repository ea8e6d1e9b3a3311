// Number literals: the pattern and its correctly rounded value.
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "scanner/byte_runs.h"
#include "scanner/char_class.h"
#include "scanner/patterns.h"
#include "scanner/scanner.h"

namespace quillmar {
namespace {

// True when the literal's integer part is not all zeros, so its value is at least 1.
bool has_nonzero_integer_part(std::string_view literal) {
  for (char c : literal) {
    if (c == '.') return false;
    if (c != '0') return true;
  }
  return false;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 16> kPowersOfTen = [] {
  std::array<double, 16> powers{};
  double power = 1;
  for (double& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// Most literals are short. With at most 15 digits, both the digits read as an integer
// (below 2^53) and the power of ten of the fraction are exact doubles, so their quotient,
// rounded once, is the correctly rounded value.
std::optional<double> short_literal_value(std::string_view literal) {
  constexpr std::size_t kMostDigits = 15;
  if (literal.size() > kMostDigits + 1) return std::nullopt;
  std::uint64_t digits = 0;
  std::size_t digit_count = 0;
  std::size_t point = literal.size();  // where the "." is, if any
  for (std::size_t i = 0; i < literal.size(); ++i) {
    const char c = literal[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      ++digit_count;
    } else if (c == '.' && point == literal.size()) {
      point = i;
    } else {
      return std::nullopt;
    }
  }
  if (digit_count > kMostDigits) return std::nullopt;
  const std::size_t fraction_digits = point == literal.size() ? 0 : literal.size() - point - 1;
  return static_cast<double>(digits) / kPowersOfTen[fraction_digits];
}

}  // namespace

Match scan_number(std::string_view source, std::size_t start) {
  std::size_t end = digits_end(source, start);
  // A "." belongs to the literal only with a digit after it; otherwise it begins a comment.
  if (end + 1 < source.size() && source[end] == '.' &&
      is_digit(source[end + 1])) {
    end = digits_end(source, end + 1);
  }
  return {TokenKind::NumberLiteral, end};
}

double number_value(const Scanner& scanner) {
  const std::string_view literal =
      scanner.source.substr(scanner.token_start, scanner.token_end - scanner.token_start);
  if (const std::optional<double> value = short_literal_value(literal)) return *value;
  double value = 0;
  // from_chars rounds correctly over every digit. It leaves `value` alone when the
  // result is out of range, which it reports only for a result of infinity (at or
  // above the midpoint past the largest double) or of zero (at or below half the
  // smallest subnormal); a literal of at least 1 can only have overflowed.
  const std::from_chars_result result =
      std::from_chars(literal.data(), literal.data() + literal.size(), value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    return has_nonzero_integer_part(literal) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace quillmar
