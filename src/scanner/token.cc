// Token payload storage, copying, equality and the token list's growth.
#include "scanner/token.h"

#include <bit>
#include <cstring>
#include <memory>

#include "base/failure.h"

namespace quillmar {

namespace {

// A heap text keeps its pointer in the first 8 bytes of the storage and its
// length in the remaining 6, which bounds a token text to 2^48 - 1 bytes.
constexpr std::uint64_t kMaxHeapLength = (std::uint64_t{1} << 48) - 1;
// The layout needs 8-byte pointers, and the first six bytes of the length's
// uint64_t are its low bytes only on a little-endian machine.
static_assert(sizeof(char*) == 8 && std::endian::native == std::endian::little);

}  // namespace

// Gives each kind its enumerator's spelling; the final "?" is reached only by a value outside 0 to
// 58, such as kTokenKindCount, the scanner's end-of-text answer.
std::string_view token_name(TokenKind kind) {
  switch (kind) {
    case TokenKind::Newline: return "Newline";
    case TokenKind::JoinCall: return "JoinCall";
    case TokenKind::ProgramLine: return "ProgramLine";
    case TokenKind::ProgramEnd: return "ProgramEnd";
    case TokenKind::Begin: return "Begin";
    case TokenKind::End: return "End";
    case TokenKind::Function: return "Function";
    case TokenKind::Comment: return "Comment";
    case TokenKind::Var: return "Var";
    case TokenKind::Const: return "Const";
    case TokenKind::Assign: return "Assign";
    case TokenKind::StringType: return "StringType";
    case TokenKind::NumberType: return "NumberType";
    case TokenKind::BooleanType: return "BooleanType";
    case TokenKind::ArrayLine: return "ArrayLine";
    case TokenKind::LeftParen: return "LeftParen";
    case TokenKind::RightParen: return "RightParen";
    case TokenKind::LeftBracket: return "LeftBracket";
    case TokenKind::RightBracket: return "RightBracket";
    case TokenKind::Semicolon: return "Semicolon";
    case TokenKind::Colon: return "Colon";
    case TokenKind::Comma: return "Comma";
    case TokenKind::Greater: return "Greater";
    case TokenKind::GreaterEqual: return "GreaterEqual";
    case TokenKind::Less: return "Less";
    case TokenKind::LessEqual: return "LessEqual";
    case TokenKind::Equal: return "Equal";
    case TokenKind::NotEqual: return "NotEqual";
    case TokenKind::Tilde: return "Tilde";
    case TokenKind::And: return "And";
    case TokenKind::Or: return "Or";
    case TokenKind::Not: return "Not";
    case TokenKind::Plus: return "Plus";
    case TokenKind::Minus: return "Minus";
    case TokenKind::Multiply: return "Multiply";
    case TokenKind::Divide: return "Divide";
    case TokenKind::Modulo: return "Modulo";
    case TokenKind::If: return "If";
    case TokenKind::Then: return "Then";
    case TokenKind::Else: return "Else";
    case TokenKind::For: return "For";
    case TokenKind::To: return "To";
    case TokenKind::DownTo: return "DownTo";
    case TokenKind::Do: return "Do";
    case TokenKind::While: return "While";
    case TokenKind::Repeat: return "Repeat";
    case TokenKind::Until: return "Until";
    case TokenKind::Nil: return "Nil";
    case TokenKind::Write: return "Write";
    case TokenKind::Read: return "Read";
    case TokenKind::Html: return "Html";
    case TokenKind::Text: return "Text";
    case TokenKind::Clear: return "Clear";
    case TokenKind::Identifier: return "Identifier";
    case TokenKind::NumberLiteral: return "NumberLiteral";
    case TokenKind::StringLiteral: return "StringLiteral";
    case TokenKind::True: return "True";
    case TokenKind::False: return "False";
    case TokenKind::Error: return "Error";
  }
  return "?";
}

// The double fills the first 8 of the 14 storage bytes while size_ stays 0, so release never
// treats it as a heap pointer, and number() reads the same 8 bytes back.
Token Token::number_literal(double value) {
  Token token(TokenKind::NumberLiteral);
  std::memcpy(token.storage_, &value, sizeof value);
  return token;
}

// Delegating to Token(kind) zeroes the storage first; a text kind then gets its own copy, inline
// or on the heap, while other kinds copy the raw bytes, a double or zeros.
Token::Token(const Token& other) : Token(other.kind_) {
  if (has_text(kind_)) {
    copy_text_from(other.text());
  } else {
    std::memcpy(storage_, other.storage_, sizeof storage_);
  }
}

// The copy is built in full before the move assignment releases this token's old payload, so the
// old text is freed only after the new one exists.
Token& Token::operator=(const Token& other) {
  if (this != &other) *this = Token(other);
  return *this;
}

// Takes back the pointer kept in the first 8 bytes; the char[] unique_ptr matches the array
// allocation made by copy_text_to_heap and frees it when the scope ends.
void Token::free_heap_text() noexcept {
  char* bytes = nullptr;
  std::memcpy(&bytes, storage_, sizeof bytes);
  std::unique_ptr<char[]> owned(bytes);  // frees the text
}

// The length goes into the 6 bytes after the pointer as its low bytes, so 20 is stored as 14 00 00
// 00 00 00 in hex, and size_ is set to kOnHeap so text() and release read the storage as pointer
// and length.
void Token::copy_text_to_heap(std::string_view text) {
  const std::uint64_t length = text.size();
  if (length > kMaxHeapLength) internal_failure("capacity overflow");
  auto owned = std::make_unique_for_overwrite<char[]>(text.size());
  std::memcpy(owned.get(), text.data(), text.size());
  char* bytes = owned.release();
  std::memcpy(storage_, &bytes, sizeof bytes);
  std::memcpy(storage_ + sizeof bytes, &length, kInlineCapacity - sizeof bytes);
  size_ = kOnHeap;
}

// Texts compare by bytes whether they are inline or on the heap; numbers compare with ==, so a NaN
// token equals no token and 0 equals -0; any other kind is equal by kind alone.
bool operator==(const Token& a, const Token& b) {
  if (a.kind() != b.kind()) return false;
  if (has_text(a.kind())) return a.text() == b.text();
  if (a.kind() == TokenKind::NumberLiteral) return a.number() == b.number();
  return true;
}

void TokenList::reserve(std::size_t count) { tokens_.reserve(count); }

// Called by append only when the list is full: the room goes 0 to 4, then 4 to 8 to 16; the check
// keeps the doubled room within max_size.
void TokenList::grow() {
  const std::size_t room = tokens_.capacity();
  if (room > tokens_.max_size() / 2) internal_failure("capacity overflow");
  tokens_.reserve(room < 4 ? 4 : room * 2);
}

}  // namespace quillmar
