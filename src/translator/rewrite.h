// The rewrite pass: one rule per input kind emits the JavaScript tokens for that Pascal token.
//
// The rules are written once, over any output that takes tokens: a list that collects them
// (translate) or the renderer's text, which takes each as the rule makes it (the compile road).
// An output type Out needs two functions that name lookup finds beside it:
//   emit(Out&, TokenKind kind)     a token of a kind without payload
//   emit(Out&, const Token& token) any token
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "scanner/token.h"
#include "translator/look_around.h"
#include "translator/token_window.h"

namespace quillmar {

/// A counting loop between its "to" (or "downto") and its "do".
struct CountingLoop {
  Token variable;  ///< a copy of the loop variable, which may stand far behind the "do"
  bool counts_down;
};

/// Everything the pass remembers from one token to the next. What lies beyond the
/// window is kept as a copy of the token, never as a position.
struct PassState {
  bool first_semicolon_done = false;  ///< only the first ";" of the text is a bare line break
  bool until_open = false;            ///< a repeat condition waits for its closing "))"
  bool join_open = false;             ///< an output statement's argument list is being joined
  std::size_t join_depth = 0;         ///< parentheses open in the joined list, its own included
  std::size_t parameter_depth = 0;    ///< parentheses open in a function head's parameter list
  std::optional<Token> for_variable;  ///< the identifier right after the last "for"
  std::optional<CountingLoop> loop;   ///< the loop whose "do" still has to close its head
};

/// The list that translate collects the pass's tokens into.
inline void emit(TokenList& list, TokenKind kind) { list.append(Token(kind)); }
inline void emit(TokenList& list, const Token& token) { list.append(token); }

namespace rules {

template <typename Out>
struct Pass {
  const TokenWindow& input;
  Out& output;
  PassState& state;
};

// Emits tokens of these kinds, each a constant where the rules name it, in order.
template <typename Out, typename... Kinds>
void append(Pass<Out>& pass, Kinds... kinds) {
  (emit(pass.output, TokenKind{kinds}), ...);
}

template <typename Out>
void append_copy(Pass<Out>& pass, std::size_t position) {
  emit(pass.output, token_at(pass.input, position));
}

using K = TokenKind;

// The fixed payloads that the rules make.
inline constexpr std::string_view kBanner = "Developed using 'Quillmar' 🌟✨🌟";
inline constexpr std::string_view kErrorComment = "Error";
inline constexpr std::string_view kOneSpaceString = R"(" ")";

inline bool is_type_word(TokenKind kind) {
  return kind == K::StringType || kind == K::NumberType || kind == K::BooleanType;
}

// A block boundary ends whatever a stray parenthesis or an unfinished loop head
// left open, so that one unbalanced line cannot reshape the rest of the program.
inline void forget_open_constructs(PassState& state) {
  state.join_open = false;
  state.join_depth = 0;
  state.parameter_depth = 0;
  state.for_variable.reset();
  state.loop.reset();
}

// var x: integer; -> let x = parseFloat(0);   but function f(var a: integer) -> function f(a)
template <typename Out>
void rewrite_var(Pass<Out>& pass, std::size_t i) {
  if (pass.state.parameter_depth > 0) return;
  const std::size_t clamped = i > 3 ? i - 3 : 0;
  if (matches(pass.input, clamped, K::Function)) return;
  append(pass, K::Var);
}

// x: string; -> x = " "   x: integer; -> x = parseFloat(0)   x: boolean; -> x = null
template <typename Out>
void rewrite_type_word(Pass<Out>& pass, std::size_t i, TokenKind kind) {
  if (pass.state.parameter_depth > 0) return;
  const bool result_type =
      kind_at(pass.input, i - 2) == K::RightParen || kind_at(pass.input, i - 3) == K::Function;
  if (result_type || !matches(pass.input, i + 1, K::Semicolon)) return;
  append(pass, K::Assign);
  if (kind == K::StringType) emit(pass.output, Token(K::StringLiteral, kOneSpaceString));
  if (kind == K::NumberType) emit(pass.output, Token::number_literal(0));
  if (kind == K::BooleanType) emit(pass.output, Token(K::Nil));
}

// writeln(a, b) -> alert([a, b].join(''))   (the "[" is added here, for the list's own parenthesis)
template <typename Out>
void rewrite_left_paren(Pass<Out>& pass, std::size_t i) {
  PassState& state = pass.state;
  const bool opens_join = state.join_open && state.join_depth == 0;
  if (state.join_open) ++state.join_depth;
  if (state.parameter_depth > 0) {
    ++state.parameter_depth;
  } else if (kind_at(pass.input, i - 2) == K::Function) {
    state.parameter_depth = 1;
  }
  append(pass, K::LeftParen);
  const bool after_write = matches(pass.input, i - 1, K::Write);
  const bool after_html = matches(pass.input, i - 1, K::Html);
  const bool after_text = matches(pass.input, i - 1, K::Text);
  if ((after_write || after_html || after_text) && opens_join) append(pass, K::LeftBracket);
}

// writeln(f(x), y) -> alert([f(x), y].join(''))   (only the list's own ")" closes the join)
template <typename Out>
void rewrite_right_paren(Pass<Out>& pass) {
  PassState& state = pass.state;
  if (state.parameter_depth > 0) --state.parameter_depth;
  if (state.join_open && state.join_depth > 0 && --state.join_depth == 0) {
    append(pass, K::RightBracket, K::JoinCall, K::RightParen);
    state.join_open = false;
    return;
  }
  append(pass, K::RightParen);
}

// x := 1; -> x = parseFloat(1);   with the exceptions told case by case
template <typename Out>
void rewrite_semicolon(Pass<Out>& pass, std::size_t i) {
  PassState& state = pass.state;
  const bool before_begin = matches(pass.input, i + 1, K::Begin);
  if (state.parameter_depth > 0) {
    append(pass, K::Comma);  // f(a: integer; b: string) -> f(a, b)
  } else if (!state.first_semicolon_done) {
    append(pass, K::Newline);  // the first one: a line break and no ";"
    state.first_semicolon_done = true;
  } else if (before_begin) {
    // the Begin rule gives the line break
  } else if (state.until_open) {
    append(pass, K::RightParen, K::RightParen, K::Semicolon, K::Newline);  // until c; -> ( !(c));
    state.until_open = false;
  } else {
    append(pass, K::Semicolon, K::Newline);
  }
}

// x = 5 -> x == parseFloat(5)   but const x: integer = 5 and const x = 5 -> const x = parseFloat(5)
template <typename Out>
void rewrite_equal(Pass<Out>& pass, std::size_t i) {
  const TokenKind before = kind_at(pass.input, i - 1);
  const bool initialiser =
      is_type_word(before) || before == K::ArrayLine || kind_at(pass.input, i - 2) == K::Const;
  append(pass, initialiser ? K::Assign : K::Equal);
}

// for i := 1 to n do -> for(i = parseFloat(1);i <= n;i++)   (the "do" closes the head)
// The variable is the one assigned right after "for", so that a start value of several
// tokens (for i := a + 1 to n) cannot be taken for it; otherwise it stands three back.
template <typename Out>
void rewrite_loop_bound(Pass<Out>& pass, std::size_t i, bool counts_down) {
  append(pass, K::Semicolon);
  Token variable = pass.state.for_variable ? std::move(*pass.state.for_variable) : token_at(pass.input, i - 3);
  pass.state.for_variable.reset();
  if (variable.kind() != K::Identifier) {
    append(pass, K::Semicolon);
    pass.state.loop.reset();
    return;
  }
  emit(pass.output, variable);
  append(pass, counts_down ? K::GreaterEqual : K::LessEqual);
  pass.state.loop = CountingLoop{std::move(variable), counts_down};
}

// for ... to n do -> ...;i++)   while c do -> while (c)
template <typename Out>
void rewrite_do(Pass<Out>& pass) {
  std::optional<CountingLoop>& loop = pass.state.loop;
  if (loop) {
    append(pass, K::Semicolon);
    emit(pass.output, loop->variable);
    const TokenKind step = loop->counts_down ? K::Minus : K::Plus;
    append(pass, step, step);
    loop.reset();
  }
  append(pass, K::RightParen);
}

// writeln(s) -> alert([s].join(''))   writeln; -> alert;
template <typename Out>
void rewrite_output_statement(Pass<Out>& pass, std::size_t i, TokenKind kind) {
  append(pass, kind);
  if (!pass.state.join_open && kind_at(pass.input, i + 1) == K::LeftParen) {
    pass.state.join_open = true;
    pass.state.join_depth = 0;
  }
}

// readln(x) -> x = prompt(x)   readln(a[i]) -> a[i] = prompt(a[i])   readln; -> (nothing)
template <typename Out>
void rewrite_read(Pass<Out>& pass, std::size_t i) {
  if (kind_at(pass.input, i + 2) != K::Identifier) return;
  append_copy(pass, i + 2);
  if (matches(pass.input, i + 3, K::LeftBracket)) {
    append(pass, K::LeftBracket);
    const TokenKind index = kind_at(pass.input, i + 4);
    if (index == K::Identifier || index == K::NumberLiteral) append_copy(pass, i + 4);
    append(pass, K::RightBracket);
  }
  append(pass, K::Assign, K::Read);
}

// x -> x   procedure p; -> function p()
template <typename Out>
void rewrite_identifier(Pass<Out>& pass, std::size_t i) {
  append_copy(pass, i);
  if (kind_at(pass.input, i - 1) == K::Function && kind_at(pass.input, i + 1) != K::LeftParen) {
    append(pass, K::LeftParen, K::RightParen);
  }
}

// The rule of the current token's kind. Forced into the pass's loop: as a call of its own for
// every token, its set-up and the reloads of the pass around it cost more than the rules.
template <typename Out>
[[gnu::always_inline]] inline void rewrite_token(Pass<Out>& pass, std::size_t i) {
  const TokenKind kind = token_at(pass.input, i).kind();
  switch (kind) {
    case K::Newline:      // made only here, never scanned
    case K::JoinCall:     // made only here, never scanned
    case K::ProgramLine:  // program Hello; -> (nothing)
      return;
    case K::ProgramEnd:  // end. -> };⏎/* banner */⏎
      append(pass, K::ProgramEnd, K::Newline);
      emit(pass.output, Token(K::Comment, kBanner));
      return append(pass, K::Newline);
    case K::Begin:  // begin -> ⏎{⏎
      forget_open_constructs(pass.state);
      return append(pass, K::Newline, K::Begin, K::Newline);
    case K::End:  // end -> }
      forget_open_constructs(pass.state);
      return append(pass, K::End);
    case K::Function:  // procedure -> function
      return append(pass, K::Function);
    case K::Comment:  // { note } -> /* { note } */⏎
      append_copy(pass, i);
      return append(pass, K::Newline);
    case K::Var:  // var -> let
      return rewrite_var(pass, i);
    case K::Const:  // const -> const
      return append(pass, K::Const);
    case K::Assign:  // := -> =
      return append(pass, K::Assign);
    case K::StringType:   // : string; -> = " "
    case K::NumberType:   // : integer; -> = parseFloat(0)
    case K::BooleanType:  // : boolean; -> = null
      return rewrite_type_word(pass, i, kind);
    case K::ArrayLine:  // array[1..3] of integer; -> = [];⏎
      return append(pass, K::Assign, K::LeftBracket, K::RightBracket, K::Semicolon, K::Newline);
    case K::LeftParen:  // ( -> (
      return rewrite_left_paren(pass, i);
    case K::RightParen:  // ) -> )
      return rewrite_right_paren(pass);
    case K::LeftBracket:   // [ -> [
    case K::RightBracket:  // ] -> ]
      return append_copy(pass, i);
    case K::Semicolon:  // ; -> ;⏎
      return rewrite_semicolon(pass, i);
    case K::Colon:  // x: integer -> x
      return;
    case K::Comma:  // , -> ,
      return append(pass, K::Comma);
    case K::Greater:       // > -> >
    case K::GreaterEqual:  // >= -> >=
    case K::Less:          // < -> <
    case K::LessEqual:     // <= -> <=
    case K::NotEqual:      // <> -> !=
      return append_copy(pass, i);
    case K::Equal:  // = -> ==
      return rewrite_equal(pass, i);
    case K::Tilde:  // ~ -> ~
    case K::And:    // and -> &&
    case K::Or:     // or -> ||
    case K::Not:    // not -> !
      return append_copy(pass, i);
    case K::Plus:  // a + b -> a * 1+1 * b, which adds numbers even when an operand is prompt's text
      append(pass, K::Multiply);
      emit(pass.output, Token::number_literal(1));
      append(pass, K::Plus);
      emit(pass.output, Token::number_literal(1));
      return append(pass, K::Multiply);
    case K::Minus:     // - -> -
    case K::Multiply:  // mul -> *
    case K::Divide:    // div -> /
    case K::Modulo:    // mod -> %
      return append_copy(pass, i);
    case K::If:  // if c then -> if(c)
      return append(pass, K::If, K::LeftParen);
    case K::Then:  // then -> )
      return append(pass, K::RightParen);
    case K::Else:  // ...; else -> else   ... else -> ⏎else
      if (!matches(pass.input, i - 1, K::Semicolon)) append(pass, K::Newline);
      return append(pass, K::Else);
    case K::For:  // for -> for(
      pass.state.for_variable.reset();
      if (kind_at(pass.input, i + 1) == K::Identifier && kind_at(pass.input, i + 2) == K::Assign) {
        pass.state.for_variable = token_at(pass.input, i + 1);
      }
      return append(pass, K::For, K::LeftParen);
    case K::To:  // to n -> ;i <= n
      return rewrite_loop_bound(pass, i, false);
    case K::DownTo:  // downto n -> ;i >= n
      return rewrite_loop_bound(pass, i, true);
    case K::Do:  // do -> ;i++)   or   do -> )
      return rewrite_do(pass);
    case K::While:  // while c do -> while (c)
      return append(pass, K::While, K::LeftParen);
    case K::Repeat:  // repeat -> do{⏎
      return append(pass, K::Repeat, K::Begin, K::Newline);
    case K::Until:  // until c; -> ⏎}while ( !(c));
      append(pass, K::Newline, K::End, K::Until, K::LeftParen, K::Not, K::LeftParen);
      pass.state.until_open = true;
      return;
    case K::Nil:  // nil -> null
      return append(pass, K::Nil);
    case K::Write:  // writeln -> alert
    case K::Html:   // html -> document.body.innerHTML +=
    case K::Text:   // text -> document.body.innerText +=
      return rewrite_output_statement(pass, i, kind);
    case K::Read:  // readln(x) -> x = prompt(x)
      return rewrite_read(pass, i);
    case K::Clear:  // clear() -> document.body.innerHTML = ''
      return append(pass, K::Clear);
    case K::Identifier:  // x -> x
      return rewrite_identifier(pass, i);
    case K::NumberLiteral:  // 5 -> parseFloat(5)
    case K::StringLiteral:  // 'a' -> 'a'
    case K::True:           // true -> true
    case K::False:          // false -> false
      return append_copy(pass, i);
    case K::Error:  // a stray character -> /* Error */
      return emit(pass.output, Token(K::Comment, kErrorComment));
  }
}

}  // namespace rules

/// Rewrites every token of `input`, from its current position to its end, into `output`.
template <typename Out>
void rewrite_into(TokenWindow& input, Out& output) {
  PassState state;
  rules::Pass<Out> pass{.input = input, .output = output, .state = state};
  for (; has_current(input); advance(input)) rules::rewrite_token(pass, input.current);
}

}  // namespace quillmar
