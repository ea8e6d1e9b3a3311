// The class of every byte value, which decides what a token that begins with it is.
#pragma once

#include <array>
#include <cstdint>

namespace quillmar {

/// What a token that begins with a byte of this class is.
enum class CharClass : std::uint8_t {
  Other,         // begins no token: an Error of one character
  WhiteSpace,    // TAB, LF, FF, SPACE
  KeywordStart,  // a letter that can begin a keyword
  NameStart,     // an identifier character that begins no keyword
  Digit,
  Quote,         // the double and the single quote
  CommentMark,   // "{", "}" and "."
  Asterisk,
  LeftParen,
  RightParen,
  LeftBracket,
  RightBracket,
  Semicolon,
  Comma,
  Plus,
  Minus,
  Slash,
  Equals,
  Tilde,
  Colon,
  Less,
  Greater,
};

namespace detail {

constexpr bool is_keyword_letter(char lower) {
  // Keywords begin with a, b, c, d, e, f, h, i, l, m, n, o, p, r, s, t, u, v or w.
  return (lower >= 'a' && lower <= 'f') || lower == 'h' || lower == 'i' ||
         (lower >= 'l' && lower <= 'p') || (lower >= 'r' && lower <= 'w');
}

constexpr std::array<CharClass, 256> make_char_classes() {
  std::array<CharClass, 256> classes{};  // every byte not named below is Other
  for (char c : {'\t', '\n', '\f', ' '}) classes[static_cast<unsigned char>(c)] = CharClass::WhiteSpace;
  for (char lower = 'a'; lower <= 'z'; ++lower) {
    const CharClass letter = is_keyword_letter(lower) ? CharClass::KeywordStart : CharClass::NameStart;
    classes[static_cast<unsigned char>(lower)] = letter;
    classes[static_cast<unsigned char>(lower - 'a' + 'A')] = letter;
  }
  classes['_'] = CharClass::NameStart;
  classes['?'] = CharClass::NameStart;
  for (char digit = '0'; digit <= '9'; ++digit) classes[static_cast<unsigned char>(digit)] = CharClass::Digit;
  classes['"'] = CharClass::Quote;
  classes['\''] = CharClass::Quote;
  classes['{'] = CharClass::CommentMark;
  classes['}'] = CharClass::CommentMark;
  classes['.'] = CharClass::CommentMark;
  classes['*'] = CharClass::Asterisk;
  classes['('] = CharClass::LeftParen;
  classes[')'] = CharClass::RightParen;
  classes['['] = CharClass::LeftBracket;
  classes[']'] = CharClass::RightBracket;
  classes[';'] = CharClass::Semicolon;
  classes[','] = CharClass::Comma;
  classes['+'] = CharClass::Plus;
  classes['-'] = CharClass::Minus;
  classes['/'] = CharClass::Slash;
  classes['='] = CharClass::Equals;
  classes['~'] = CharClass::Tilde;
  classes[':'] = CharClass::Colon;
  classes['<'] = CharClass::Less;
  classes['>'] = CharClass::Greater;
  return classes;
}

}  // namespace detail

/// The class of each of the 256 byte values.
inline constexpr std::array<CharClass, 256> kCharClasses = detail::make_char_classes();

/// The class of a byte of the source.
constexpr CharClass char_class(char byte) { return kCharClasses[static_cast<unsigned char>(byte)]; }

/// True for "?", "_" and the ASCII letters, the bytes an identifier is made of.
constexpr bool is_identifier_char(char byte) {
  const CharClass cls = char_class(byte);
  return cls == CharClass::KeywordStart || cls == CharClass::NameStart;
}

/// True for "0" to "9".
constexpr bool is_digit(char byte) { return char_class(byte) == CharClass::Digit; }

/// True for the bytes 128 to 191, which continue a UTF-8 character.
constexpr bool is_continuation_byte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// True for the bytes the scanner skips between tokens.
constexpr bool is_scanner_white_space(char byte) { return char_class(byte) == CharClass::WhiteSpace; }

static_assert(char_class('\r') == CharClass::Other && char_class('\v') == CharClass::Other);
static_assert(char_class('G') == CharClass::NameStart && char_class('p') == CharClass::KeywordStart);

}  // namespace quillmar
