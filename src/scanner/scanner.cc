// next_token: the first-byte dispatch, white space, signs and Error characters.
#include "scanner/scanner.h"

#include "scanner/byte_runs.h"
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

// The stores below make the token that a pattern matched, each for the kinds its
// pattern can give, so that no second dispatch on the kind follows the first.

// A token without payload.
void store_plain(Scanner& scanner, Token& slot, Match match) {
  scanner.token_end = match.end;
  slot = Token(match.kind);
}

// A keyword, a line token or an Identifier, whose run holds nothing to trim.
void store_word(Scanner& scanner, Token& slot, Match match) {
  scanner.token_end = match.end;
  if (match.kind != TokenKind::Identifier) {
    slot = Token(match.kind);
    return;
  }
  const std::string_view run = scanner.source.substr(scanner.token_start, match.end - scanner.token_start);
  slot = Token(TokenKind::Identifier, run);
}

// A string literal or comment with its text, or an Error or Multiply without one.
void store_text(Scanner& scanner, Token& slot, Match match) {
  scanner.token_end = match.end;
  if (!has_text(match.kind)) {
    slot = Token(match.kind);
    return;
  }
  slot = Token(match.kind, token_text(scanner));
}

void store_number(Scanner& scanner, Token& slot, Match match) {
  scanner.token_end = match.end;
  slot = Token::number_literal(number_value(scanner));
}

// Stores the token that begins at `start`, where any white space has been skipped.
void store_token(Scanner& scanner, Token& slot, std::size_t start) {
  using enum TokenKind;
  const std::string_view source = scanner.source;
  switch (char_class(source[start])) {
    // ! # $ % & @ \ ^ ` | controls, CR, DEL and every non-ASCII character
    case CharClass::Other: return store_plain(scanner, slot, error_character(source, start));
    // TAB LF FF SPACE form no token: next_token skips them before it gets here
    case CharClass::WhiteSpace: break;
    // begin end. program ... array ... clear() and the other reserved words, or a name
    case CharClass::KeywordStart: return store_word(scanner, slot, scan_word(source, start));
    // G J K Q X Y Z _ ? begin names only
    case CharClass::NameStart: return store_word(scanner, slot, scan_word(source, start));
    // 12 0.5
    case CharClass::Digit: return store_number(scanner, slot, scan_number(source, start));
    // "text" 'text'
    case CharClass::Quote: return store_text(scanner, slot, scan_string(source, start));
    // { ...  } ...  . ...
    case CharClass::CommentMark: return store_text(scanner, slot, scan_comment(source, start));
    // * before LF or at the end, or *... as a comment
    case CharClass::Asterisk: return store_text(scanner, slot, scan_asterisk(source, start));
    // (
    case CharClass::LeftParen: return store_plain(scanner, slot, one_byte(LeftParen, start));
    // )
    case CharClass::RightParen: return store_plain(scanner, slot, one_byte(RightParen, start));
    // [
    case CharClass::LeftBracket: return store_plain(scanner, slot, one_byte(LeftBracket, start));
    // ]
    case CharClass::RightBracket: return store_plain(scanner, slot, one_byte(RightBracket, start));
    // ;
    case CharClass::Semicolon: return store_plain(scanner, slot, one_byte(Semicolon, start));
    // ,
    case CharClass::Comma: return store_plain(scanner, slot, one_byte(Comma, start));
    // +
    case CharClass::Plus: return store_plain(scanner, slot, one_byte(Plus, start));
    // -
    case CharClass::Minus: return store_plain(scanner, slot, one_byte(Minus, start));
    // / (two of them are two signs, not a comment)
    case CharClass::Slash: return store_plain(scanner, slot, one_byte(Divide, start));
    // = (two of them are two signs)
    case CharClass::Equals: return store_plain(scanner, slot, one_byte(Equal, start));
    // ~
    case CharClass::Tilde: return store_plain(scanner, slot, one_byte(Tilde, start));
    // : :=
    case CharClass::Colon: return store_plain(scanner, slot, sign(source, start, Colon, '=', Assign));
    // < <= <>
    case CharClass::Less: return store_plain(scanner, slot, less_sign(source, start));
    // > >=
    case CharClass::Greater: return store_plain(scanner, slot, sign(source, start, Greater, '=', GreaterEqual));
  }
  store_plain(scanner, slot, error_character(source, start));  // not reached: white space is skipped first
}

}  // namespace

bool next_token_into(Scanner& scanner, Token& slot) {
  const std::string_view source = scanner.source;
  const std::size_t from = scanner.token_end;
  if (from >= source.size()) return false;  // the text is exhausted
  std::size_t start = from;
  if (is_scanner_white_space(source[from])) {
    start = white_space_end(source, from + 1);
    scanner.token_start = start;
    scanner.token_end = start;
    if (start == source.size()) return false;  // the text ends in white space
  }
  store_token(scanner, slot, start);
  return true;
}

std::size_t next_tokens_into(Scanner& scanner, std::span<Token> slots) {
  std::size_t filled = 0;
  for (; filled < slots.size(); ++filled) {
    scanner.token_start = scanner.token_end;
    if (!next_token_into(scanner, slots[filled])) break;
  }
  return filled;
}

void next_token(Scanner& scanner) {
  if (!scanner.token) scanner.token.emplace(TokenKind::Nil);
  if (!next_token_into(scanner, *scanner.token)) scanner.token.reset();
}

}  // namespace quillmar
