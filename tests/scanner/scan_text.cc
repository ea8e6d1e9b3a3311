// Test helper: scans a whole text and prints its tokens as one compact line.
#include "scan_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>

#include "scanner/scanner.h"

namespace quillmar::testing {
namespace {

// CR is deliberately absent, so any CR must belong to a token; "begin\r\n" therefore shows
// Error[\r].
bool is_skipped(std::string_view gap) {
  return gap.find_first_not_of("\t\n\f ") == std::string_view::npos;
}

// to_chars gives the shortest text that reads back as the same double, so "0.50" prints as 0.5; 64
// bytes hold any such text.
std::string number_text(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool shows_stretch(TokenKind kind) {
  return kind == TokenKind::Error || kind == TokenKind::ProgramLine || kind == TokenKind::ArrayLine;
}

std::string token_entry(const Token& token, std::string_view stretch) {
  std::string entry(token_name(token.kind()));
  std::string payload;
  if (has_text(token.kind())) {
    payload = std::string(token.text());
  } else if (token.kind() == TokenKind::NumberLiteral) {
    payload = number_text(token.number());
  }
  const bool has_payload = has_text(token.kind()) || token.kind() == TokenKind::NumberLiteral;
  if (has_payload) entry += "(" + escaped(payload) + ")";
  // For example "{ a  \t\r" prints as Comment({ a)[{ a  \t\r], because the text dropped its
  // trailing white space.
  if (shows_stretch(token.kind()) || (has_payload && payload != stretch)) {
    entry += "[" + escaped(stretch) + "]";
  }
  return entry;
}

}  // namespace

std::string escaped(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

std::string scan_text(std::string_view source) {
  Scanner scanner{.token = std::nullopt, .source = source, .token_start = 0, .token_end = 0};
  std::string out;
  auto add = [&out](std::string_view entry) {
    if (!out.empty()) out += ' ';
    out += entry;
  };
  std::size_t previous_end = 0;
  for (;;) {
    // Each scan starts where the last token ended; the checks below catch a scanner that moves
    // backwards, runs past the end or yields a negative length.
    scanner.token_start = scanner.token_end;
    next_token(scanner);
    if (scanner.token_start < previous_end || scanner.token_end > source.size() ||
        scanner.token_start > scanner.token_end) {
      add("!offsets");
      return out;
    }
    const std::string_view gap = source.substr(previous_end, scanner.token_start - previous_end);
    if (!is_skipped(gap)) {
      add("!gap[" + escaped(gap) + "]");
      return out;
    }
    // No token means the scan is over, which is correct only at the end of the source.
    if (!scanner.token) {
      if (scanner.token_end != source.size()) add("!early end");
      return out;
    }
    // An empty token would never advance the scan, so the loop would never end.
    if (scanner.token_end == scanner.token_start) {
      add("!empty");
      return out;
    }
    const std::string_view stretch =
        source.substr(scanner.token_start, scanner.token_end - scanner.token_start);
    add(token_entry(*scanner.token, stretch));
    previous_end = scanner.token_end;
  }
}

void expect_scans(std::initializer_list<ScanCase> cases) {
  for (const ScanCase& row : cases) {
    SCOPED_TRACE(escaped(row.source));
    EXPECT_EQ(scan_text(row.source), row.tokens);
  }
}

}  // namespace quillmar::testing
