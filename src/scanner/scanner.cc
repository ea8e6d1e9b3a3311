// next_token: the first-byte dispatch, white space, signs and Error characters.
#include "scanner/scanner.h"

#include <optional>

#include "scanner/char_class.h"
#include "scanner/patterns.h"

namespace quillmar {
namespace {

Match one_byte(TokenKind kind, std::size_t start) { return {kind, start + 1}; }

// A sign of one byte, or of two when `second` follows it.
Match sign(std::string_view source, std::size_t start, TokenKind one, char second, TokenKind two) {
  if (start + 1 < source.size() && source[start + 1] == second) return {two, start + 2};
  return one_byte(one, start);
}

// "<" has two longer forms, "<=" and "<>".
Match less_sign(std::string_view source, std::size_t start) {
  if (start + 1 < source.size() && source[start + 1] == '>') return {TokenKind::NotEqual, start + 2};
  return sign(source, start, TokenKind::Less, '=', TokenKind::LessEqual);
}

// One character that begins no token: its byte and the continuation bytes after it.
Match error_character(std::string_view source, std::size_t start) {
  std::size_t end = start + 1;
  while (end < source.size() && is_continuation_byte(source[end])) ++end;
  return {TokenKind::Error, end};
}

std::size_t white_space_end(std::string_view source, std::size_t from) {
  while (from < source.size() && is_scanner_white_space(source[from])) ++from;
  return from;
}

// The token that begins at `start`, or nothing when white space begins there.
std::optional<Match> match_token(std::string_view source, std::size_t start) {
  using enum TokenKind;
  switch (char_class(source[start])) {
    // ! # $ % & @ \ ^ ` | controls, CR, DEL and every non-ASCII character
    case CharClass::Other: return error_character(source, start);
    // TAB LF FF SPACE form no token
    case CharClass::WhiteSpace: return std::nullopt;
    // begin end. program ... array ... clear() and the other reserved words, or a name
    case CharClass::KeywordStart: return scan_word(source, start);
    // G J K Q X Y Z _ ? begin names only
    case CharClass::NameStart: return scan_word(source, start);
    // 12 0.5
    case CharClass::Digit: return scan_number(source, start);
    // "text" 'text'
    case CharClass::Quote: return scan_string(source, start);
    // { ...  } ...  . ...
    case CharClass::CommentMark: return scan_comment(source, start);
    // * before LF or at the end, or *... as a comment
    case CharClass::Asterisk: return scan_asterisk(source, start);
    // (
    case CharClass::LeftParen: return one_byte(LeftParen, start);
    // )
    case CharClass::RightParen: return one_byte(RightParen, start);
    // [
    case CharClass::LeftBracket: return one_byte(LeftBracket, start);
    // ]
    case CharClass::RightBracket: return one_byte(RightBracket, start);
    // ;
    case CharClass::Semicolon: return one_byte(Semicolon, start);
    // ,
    case CharClass::Comma: return one_byte(Comma, start);
    // +
    case CharClass::Plus: return one_byte(Plus, start);
    // -
    case CharClass::Minus: return one_byte(Minus, start);
    // / (two of them are two signs, not a comment)
    case CharClass::Slash: return one_byte(Divide, start);
    // = (two of them are two signs)
    case CharClass::Equals: return one_byte(Equal, start);
    // ~
    case CharClass::Tilde: return one_byte(Tilde, start);
    // : :=
    case CharClass::Colon: return sign(source, start, Colon, '=', Assign);
    // < <= <>
    case CharClass::Less: return less_sign(source, start);
    // > >=
    case CharClass::Greater: return sign(source, start, Greater, '=', GreaterEqual);
  }
  return error_character(source, start);  // not reached: the switch covers every class
}

}  // namespace

void next_token(Scanner& scanner) {
  const std::string_view source = scanner.source;
  while (scanner.token_end < source.size()) {
    const std::optional<Match> match = match_token(source, scanner.token_end);
    if (!match) {
      scanner.token_end = white_space_end(source, scanner.token_end);
      scanner.token_start = scanner.token_end;
      continue;
    }
    scanner.token_end = match->end;
    if (has_text(match->kind)) {
      scanner.token.emplace(match->kind, token_text(scanner));
    } else if (match->kind == TokenKind::NumberLiteral) {
      scanner.token.emplace(Token::number_literal(number_value(scanner)));
    } else {
      scanner.token.emplace(match->kind);
    }
    return;
  }
  scanner.token.reset();  // the text is exhausted
}

}  // namespace quillmar
