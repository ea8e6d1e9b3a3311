// Unicode facts the program needs: UTF-8 decoding, white space, lower-casing, escaping classes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmar::unicode {

/// True when `bytes` is well-formed UTF-8 (no surrogates, no overlong forms).
bool is_valid_utf8(std::string_view bytes);

/// One decoded character and the number of bytes it took.
struct Decoded {
  char32_t code_point;
  std::size_t length;
};

/// Decodes the character that begins at `offset` of valid UTF-8 text.
Decoded decode_at(std::string_view text, std::size_t offset);

/// Decodes the character that ends just before `end` of valid UTF-8 text.
Decoded decode_before(std::string_view text, std::size_t end);

/// Appends the UTF-8 form of `code_point`.
void append_utf8(std::string& out, char32_t code_point);

/// The White_Space property.
bool is_white_space(char32_t code_point);

/// The Grapheme_Extend property.
bool is_grapheme_extend(char32_t code_point);

/// True for the general categories Cc, Cf, Cs, Co, Cn, Zl, Zp and Zs.
bool is_unprintable_category(char32_t code_point);

/// The full lower-case mapping of valid UTF-8 text, with the Final_Sigma rule.
std::string to_lower(std::string_view text);

}  // namespace quillmar::unicode
