// Number literals: the pattern and its correctly rounded value.
#include <charconv>
#include <limits>
#include <system_error>

#include "scanner/char_class.h"
#include "scanner/patterns.h"
#include "scanner/scanner.h"

namespace quillmar {
namespace {

std::size_t digits_end(std::string_view source, std::size_t from) {
  while (from < source.size() && char_class(source[from]) == CharClass::Digit) ++from;
  return from;
}

// True when the literal's integer part is not all zeros, so its value is at least 1.
bool has_nonzero_integer_part(std::string_view literal) {
  for (char c : literal) {
    if (c == '.') return false;
    if (c != '0') return true;
  }
  return false;
}

}  // namespace

Match scan_number(std::string_view source, std::size_t start) {
  std::size_t end = digits_end(source, start);
  // A "." belongs to the literal only with a digit after it; otherwise it begins a comment.
  if (end + 1 < source.size() && source[end] == '.' &&
      char_class(source[end + 1]) == CharClass::Digit) {
    end = digits_end(source, end + 1);
  }
  return {TokenKind::NumberLiteral, end};
}

double number_value(const Scanner& scanner) {
  const std::string_view literal =
      scanner.source.substr(scanner.token_start, scanner.token_end - scanner.token_start);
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
