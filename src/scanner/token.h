// The token: the one unit that the scanner, the translator and the renderer pass on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmar {

/// Every kind of token; the numbers 0 to 58 are fixed.
enum class TokenKind : std::uint8_t {
  // Made only by the translator.
  Newline,   // a line break in the JavaScript output
  JoinCall,  // the closing ".join('')" of a joined argument list
  // Program frame and declarations.
  ProgramLine,  // "program" with the rest of its line
  ProgramEnd,   // "end."
  Begin,
  End,
  Function,  // "function" or "procedure"
  Comment,   // text payload
  Var,
  Const,
  Assign,       // ":="
  StringType,   // "char", "string"
  NumberType,   // "integer", "longint", "number", "real", "shortint", "smallint"
  BooleanType,  // "boolean"
  ArrayLine,    // lower-case "array" with the rest of its line
  // Punctuation.
  LeftParen,
  RightParen,
  LeftBracket,
  RightBracket,
  Semicolon,
  Colon,
  Comma,
  // Comparisons.
  Greater,
  GreaterEqual,
  Less,
  LessEqual,
  Equal,
  NotEqual,
  // Logic and arithmetic.
  Tilde,
  And,
  Or,
  Not,
  Plus,
  Minus,
  Multiply,  // "mul", or "*" before LF or at the end of the text
  Divide,    // "/" or "div"
  Modulo,    // "mod"
  // Statements.
  If,
  Then,
  Else,
  For,
  To,
  DownTo,
  Do,
  While,
  Repeat,
  Until,
  Nil,
  Write,  // "write", "writeln"
  Read,   // "read", "readln"
  Html,   // "html", "htmlln", "htmln"
  Text,   // "text", "textln"
  Clear,  // "clear()", "clearln()", "clean()", "cleanln()"
  // Values.
  Identifier,     // text payload
  NumberLiteral,  // number payload
  StringLiteral,  // text payload, quotes included
  True,
  False,
  Error,  // a character that begins no token, or an unfinished string
};

/// The number of token kinds; one past the last kind is the scanner's end-of-text answer.
inline constexpr int kTokenKindCount = static_cast<int>(TokenKind::Error) + 1;
static_assert(kTokenKindCount == 59);

/// The kind's name as written in the code, for messages and test output.
std::string_view token_name(TokenKind kind);

/// True for the kinds whose payload is an owned text.
constexpr bool has_text(TokenKind kind) {
  return kind == TokenKind::Comment || kind == TokenKind::Identifier ||
         kind == TokenKind::StringLiteral;
}

/// One lexical unit: a kind and its payload (an owned text, a number, or nothing).
/// Texts of up to 14 bytes are stored inline, so a token takes 16 bytes.
class Token {
 public:
  /// A token of a kind without payload (text kinds get an empty text, NumberLiteral 0).
  explicit Token(TokenKind kind) : storage_{}, size_(0), kind_(kind) {}
  /// A token of a text kind with its own copy of the bytes.
  Token(TokenKind kind, std::string_view text) : Token(kind) {
    if (has_text(kind)) copy_text_from(text);
  }
  /// A NumberLiteral.
  static Token number_literal(double value);

  Token(const Token& other);
  Token(Token&& other) noexcept : Token(other.kind_) { steal(other); }
  Token& operator=(const Token& other);
  Token& operator=(Token&& other) noexcept {
    if (this != &other) {
      release();
      kind_ = other.kind_;
      steal(other);
    }
    return *this;
  }
  ~Token() { release(); }

  TokenKind kind() const { return kind_; }
  /// The text payload; empty for kinds without one.
  std::string_view text() const;
  /// The number payload; 0 for kinds without one.
  double number() const;

 private:
  static constexpr std::size_t kInlineCapacity = 14;
  static constexpr std::uint8_t kOnHeap = 0xFF;

  // Moving, releasing and making tokens happens for every token of a program: kept inline.
  void release() noexcept {
    if (size_ == kOnHeap) free_heap_text();
    size_ = 0;
    std::memset(storage_, 0, sizeof storage_);
  }
  void free_heap_text() noexcept;
  // The scanner makes a text token for about every third token, most of them short.
  void copy_text_from(std::string_view text) {
    if (text.size() > kInlineCapacity) return copy_text_to_heap(text);
    copy_short_text(text);
    size_ = static_cast<std::uint8_t>(text.size());
  }
  // Copies a text of at most kInlineCapacity bytes as two overlapping fixed-size moves,
  // which cost less than a call of memcpy for a length known only at run time.
  void copy_short_text(std::string_view text) noexcept {
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
      std::memcpy(storage_, from, 8);
      std::memcpy(storage_ + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
      std::memcpy(storage_, from, 4);
      std::memcpy(storage_ + n - 4, from + n - 4, 4);
    } else if (n >= 2) {
      std::memcpy(storage_, from, 2);
      std::memcpy(storage_ + n - 2, from + n - 2, 2);
    } else if (n == 1) {
      storage_[0] = static_cast<unsigned char>(from[0]);
    }
  }
  void copy_text_to_heap(std::string_view text);
  void steal(Token& other) noexcept {
    std::memcpy(storage_, other.storage_, sizeof storage_);
    size_ = other.size_;
    other.size_ = 0;
    std::memset(other.storage_, 0, sizeof other.storage_);
  }

  // Either inline bytes, a double, or a heap pointer followed by a 48-bit length.
  alignas(8) unsigned char storage_[kInlineCapacity];
  std::uint8_t size_;  // inline text length, or kOnHeap
  TokenKind kind_;
};

static_assert(sizeof(Token) == 16);

// Read for every name, string and number that is rendered: kept inline.
inline std::string_view Token::text() const {
  if (!has_text(kind_)) return {};
  if (size_ != kOnHeap) return {reinterpret_cast<const char*>(storage_), size_};
  const char* bytes = nullptr;
  std::uint64_t length = 0;
  std::memcpy(&bytes, storage_, sizeof bytes);
  std::memcpy(&length, storage_ + sizeof bytes, kInlineCapacity - sizeof bytes);
  return {bytes, static_cast<std::size_t>(length)};
}

inline double Token::number() const {
  if (kind_ != TokenKind::NumberLiteral) return 0;
  double value = 0;
  std::memcpy(&value, storage_, sizeof value);
  return value;
}

/// Tokens are equal by kind, then by text bytes or by IEEE 754 number comparison.
bool operator==(const Token& a, const Token& b);

/// An ordered, growable sequence of tokens with one owner.
class TokenList {
 public:
  TokenList() = default;
  /// Reserves room for at least `count` tokens.
  void reserve(std::size_t count);
  /// Moves a token in at the end; room is 4 at first and doubles when full.
  void append(Token token) {
    if (tokens_.size() == tokens_.capacity()) grow();
    tokens_.push_back(std::move(token));
  }
  /// Releases every token and keeps the room, for a list that is filled again and again.
  void clear() { tokens_.clear(); }

  std::size_t size() const { return tokens_.size(); }
  bool empty() const { return tokens_.empty(); }
  std::size_t capacity() const { return tokens_.capacity(); }
  const Token& operator[](std::size_t position) const { return tokens_[position]; }
  auto begin() const { return tokens_.begin(); }
  auto end() const { return tokens_.end(); }
  auto begin() { return tokens_.begin(); }
  auto end() { return tokens_.end(); }

 private:
  void grow();

  std::vector<Token> tokens_;
};

}  // namespace quillmar
