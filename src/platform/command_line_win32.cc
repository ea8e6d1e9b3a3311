// The command-line rules of the Microsoft C runtime (the behaviour documented since 2008).
#include "platform/command_line_win32.h"

namespace quillmar::platform {
namespace {

bool is_blank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

// The program's path: a quote switches quoting on or off and is dropped; a
// blank outside quotes ends the word. Backslashes are never special here, so
// a path such as "C:\dir\" keeps its last backslash.
std::wstring program_path(std::wstring_view line, std::size_t& at) {
  std::wstring word;
  bool quoted = false;
  for (; at < line.size(); ++at) {
    wchar_t unit = line[at];
    if (unit == L'"') {
      quoted = !quoted;
    } else if (is_blank(unit) && !quoted) {
      break;
    } else {
      word += unit;
    }
  }
  return word;
}

// One argument that starts at `at`, which is no blank.
std::wstring argument(std::wstring_view line, std::size_t& at) {
  std::wstring word;
  bool quoted = false;
  while (at < line.size()) {
    wchar_t unit = line[at];
    if (unit == L'\\') {
      std::size_t run = line.find_first_not_of(L'\\', at);
      if (run == std::wstring_view::npos) run = line.size();
      std::size_t count = run - at;
      at = run;
      if (at < line.size() && line[at] == L'"') {
        // 2n backslashes: n of them, and the quote keeps its meaning;
        // 2n+1: n of them and a literal quote.
        word.append(count / 2, L'\\');
        if (count % 2 == 1) {
          word += L'"';
          ++at;
        }
      } else {
        word.append(count, L'\\');
      }
    } else if (unit == L'"') {
      if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
        word += L'"';  // "" inside quotes: a literal quote, and quoting goes on
        at += 2;
      } else {
        quoted = !quoted;
        ++at;
      }
    } else if (is_blank(unit) && !quoted) {
      break;
    } else {
      word += unit;
      ++at;
    }
  }
  return word;
}

}  // namespace

std::vector<std::wstring> split_command_line(std::wstring_view line) {
  std::vector<std::wstring> words;
  std::size_t at = 0;
  words.push_back(program_path(line, at));
  for (;;) {
    while (at < line.size() && is_blank(line[at])) ++at;
    if (at == line.size()) return words;
    words.push_back(argument(line, at));
  }
}

}  // namespace quillmar::platform
