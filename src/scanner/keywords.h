// The reserved words of the Pascal dialect.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "scanner/token.h"

namespace quillmar {

/// One reserved word in lower case and the kind it scans as.
struct Keyword {
  std::string_view spelling;
  TokenKind kind;
};

/// Every reserved word, sorted by spelling ("end" also stands for "end.").
std::span<const Keyword> keywords();

/// The kind of a run of identifier characters that spells a reserved word in any letter case.
std::optional<TokenKind> keyword_kind(std::string_view word);

}  // namespace quillmar
