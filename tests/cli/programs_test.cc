// Pascal texts translated and rendered in-process: statement by statement, and whole programs
// from tests/programs/ against their JavaScript (tests/browser/ runs that JavaScript in a browser).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/render_javascript.h"
#include "translator/translate.h"

namespace quillmar {
namespace {

namespace fs = std::filesystem;

// Runs both stages on one text, so each check here covers translation and rendering together
// rather than either stage alone.
std::string javascript_of(std::string_view pascal) { return render_javascript(translate(pascal)); }

// Each Pascal text stands after an earlier ";" (the first one of a program only
// breaks the line); "⏎" in the JavaScript stands for a line feed.
struct Snippet {
  // Pascal for one statement or fragment. It may also hold "⏎" marks, because expect_snippets
  // converts this field as well as the expected one.
  const char* pascal;
  // The JavaScript expected after the lead's "x⏎", with "⏎" for each line feed.
  const char* javascript;
};

// Copies the text byte by byte and swaps each whole "⏎" sequence for '\n'. For example "a⏎b"
// becomes "a\nb", while any other multi-byte character passes unchanged because only a full match
// of the mark is replaced.
std::string with_line_feeds(std::string_view text) {
  std::string out;
  constexpr std::string_view kMark = "⏎";
  // The index moves by the mark's full byte length after a match and by one byte otherwise, so it
  // never lands inside the mark.
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, kMark.size()) == kMark) {
      out += '\n';
      at += kMark.size();
    } else {
      out += text[at++];
    }
  }
  return out;
}

// Each snippet goes after the lead, so it is never the program's first statement. The rendered
// lead must form the first two bytes, and the remainder is compared with the converted
// expectation.
void expect_snippets(const std::vector<Snippet>& snippets) {
  constexpr std::string_view kLead = "x;\n";  // sets first_semicolon_done and renders "x⏎"
  for (const Snippet& s : snippets) {
    SCOPED_TRACE(s.pascal);
    const std::string rendered = javascript_of(std::string(kLead) + with_line_feeds(s.pascal));
    // ASSERT returns from expect_snippets. So a lead that no longer renders as "x\n" also skips
    // every later snippet in the list, because their tails would be compared at the wrong offset.
    ASSERT_EQ(rendered.substr(0, 2), "x\n");
    EXPECT_EQ(rendered.substr(2), with_line_feeds(s.javascript));
  }
}

// Number literals come out wrapped in parseFloat wherever they stand, array indexes included. Each
// "end." emits "};" and the trailer comment, so two of them give the pair twice.
TEST(PascalToJavascript, Statements) {
  expect_snippets({
      {"writeln(f(x), y);", "alert([f(x), y].join(''));⏎"},
      {"html(\"hi\");", "document.body.innerHTML += ([\"hi\"].join(''));⏎"},
      {"text(x);", "document.body.innerText += ([x].join(''));⏎"},
      {"clear();", "document.body.innerHTML = '';⏎"},
      {"readln(x);", "x = prompt(x);⏎"},
      {"readln(a[i]);", "a[i] = prompt(a[i]);⏎"},
      {"readln(a[1]);", "a[parseFloat(1)] = prompt(a[parseFloat(1)]);⏎"},
      {"readln;", ";⏎"},
      {"if a = b then y := 1 else y := 2;", "if(a == b)y = parseFloat(1)⏎else y = parseFloat(2);⏎"},
      {"if a then x := 1; else y := 2;", "if(a)x = parseFloat(1);⏎else y = parseFloat(2);⏎"},
      {"s := 'a' + 'b';", "s = 'a' * parseFloat(1)+parseFloat(1) * 'b';⏎"},
      {"x := a mul b div c mod d - e;", "x = a * b / c % d-e;⏎"},
      {"if not (a <> b) or c then", "if( !(a != b) || c)"},
      {"x := nil; y := true; z := false;", "x = null;⏎y = true;⏎z = false;⏎"},
      {"{ note }", "/* { note } */⏎"},
      {"{ a */ b }", "/* { a * / b } */⏎"},
      {"end.", "};⏎/* Developed using 'Quillmar' 🌟✨🌟 */⏎"},
      {"x := 1;⏎end.⏎end.", "x = parseFloat(1);⏎};⏎/* Developed using 'Quillmar' 🌟✨🌟 */⏎"
                            "};⏎/* Developed using 'Quillmar' 🌟✨🌟 */⏎"},
  });
}

// "to" gives "<=" with "++" and "downto" gives ">=" with "--". Start and bound are copied as
// expressions, so "n - 1" becomes "n-parseFloat(1)".
TEST(PascalToJavascript, Loops) {
  expect_snippets({
      {"for i := 1 to 10 do", "for(i = parseFloat(1);i <= parseFloat(10);i++)"},
      {"for i := 10 downto 1 do", "for(i = parseFloat(10);i >= parseFloat(1);i--)"},
      {"for i := a to n do", "for(i = a;i <= n;i++)"},
      {"for i := 1 to n - 1 do", "for(i = parseFloat(1);i <= n-parseFloat(1);i++)"},
      {"for i := a - 1 to n do", "for(i = a-parseFloat(1);i <= n;i++)"},
      {"for i := a div 2 downto 0 do", "for(i = a / parseFloat(2);i >= parseFloat(0);i--)"},
      // No variable three tokens before "to": both ";" at once, and "do" only closes.
      {"for a[1] := 1 to 3 do", "for(a[parseFloat(1)] = parseFloat(1);;parseFloat(3))"},
      {"while a and x < 5 do", "while (a && x < parseFloat(5))"},
      {"repeat x := x + 1; until x > 5;",
       "do{⏎x = x * parseFloat(1)+parseFloat(1) * parseFloat(1);⏎⏎}while ( !(x > parseFloat(5)));⏎"},
      // A ";" before begin appends nothing and keeps the repeat condition open.
      {"repeat until x;⏎begin y := 1; end;",
       "do{⏎⏎}while ( !(x⏎{⏎y = parseFloat(1)));⏎};⏎"},
  });
}

// A bare writeln renders as "alert" with no call. A write nested in writeln's list renders as a
// plain alert(...) without its own bracket and join.
TEST(PascalToJavascript, JoinedLists) {
  expect_snippets({
      {"writeln; f(x);", "alert;⏎f(x);⏎"},
      {"writeln(a, write(b));", "alert([a, alert(b)].join(''));⏎"},
      {"writeln((a + b) mul c);", "alert([(a * parseFloat(1)+parseFloat(1) * b) * c].join(''));⏎"},
      {"write(a); write(b);", "alert([a].join(''));⏎alert([b].join(''));⏎"},
  });
}

// Types disappear from the output: a string starts as " ", a boolean as null and an array as [].
// Parameter lists keep only the names, joined by ", " even across ";" and "var".
TEST(PascalToJavascript, Declarations) {
  expect_snippets({
      {"const x: integer = 5;", "const x = parseFloat(5);⏎"},
      {"const x = 5;", "const x = parseFloat(5);⏎"},
      {"var s: string;", "let s = \" \";⏎"},
      {"var b: boolean;", "let b = null;⏎"},
      {"var a: array[1..3] of integer;", "let a = [];⏎"},
      {"function f(a: integer): integer;", "function f(a);⏎"},
      {"function f(var a: integer);", "function f(a);⏎"},
      {"function f(a: integer; var b: string): integer;", "function f(a, b);⏎"},
      {"function f: integer;", "function f();⏎"},
      {"procedure p; begin end;", "function p()⏎{⏎};⏎"},
      {"p(); q(x);", "p();⏎q(x);⏎"},
  });
}

// One stray parenthesis, such as the "(" of "(* ... *)", stops mattering at the next begin or end.
TEST(PascalToJavascript, BlocksEndWhatAStrayParenthesisOpened) {
  // In each case "(*" renders its "(" and puts its "*" into the comment text. The block token on
  // the next line must still render as it would without the stray "(".
  expect_snippets({
      {"writeln((* a *)⏎end;⏎writeln(z);", "alert([(/* * a *) */⏎};⏎alert([z].join(''));⏎"},
      {"procedure p(a: integer (* b *)⏎begin x := 1; y := 2; end;",
       "function p(a(/* * b *) */⏎⏎{⏎x = parseFloat(1);⏎y = parseFloat(2);⏎};⏎"},
      {"for i := 1 to (* n *)⏎begin end;⏎while x do",
       "for(i = parseFloat(1);i <= (/* * n *) */⏎⏎{⏎};⏎while (x)"},
  });
}

// ---- The program corpus -------------------------------------------------------------------

const fs::path kProgramsFolder = fs::path(QUILLMAR_SOURCE_DIR) / "tests" / "programs";

// Reads the file whole and in binary, so line ends are compared as stored. A file that cannot be
// opened reads as an empty string.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates and writes in binary, so the golden file holds exactly the rendered bytes with no
// line-end translation.
void write_file(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The corpus by program name: which of NAME.pas, NAME.js, NAME.expected and NAME.input exist.
std::map<std::string, std::vector<std::string>> corpus_files() {
  // Keyed by stem, so NAME.pas and NAME.js share one entry. The map's order also makes the
  // programs run sorted by name.
  std::map<std::string, std::vector<std::string>> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kProgramsFolder)) {
    const fs::path& path = entry.path();
    const std::string extension = path.extension().string();
    // Files with any other extension in the folder are ignored by every test here.
    if (extension == ".pas" || extension == ".js" || extension == ".expected" || extension == ".input") {
      files[path.stem().string()].push_back(extension);
    }
  }
  return files;
}

// Only stems that have a .pas file count as programs. A .js without one is left for
// EveryFileBelongsToAProgram to report.
std::vector<std::string> program_names() {
  std::vector<std::string> names;
  for (const auto& [name, extensions] : corpus_files()) {
    if (std::find(extensions.begin(), extensions.end(), ".pas") != extensions.end()) names.push_back(name);
  }
  return names;
}

// The extension includes its dot, as in ".pas".
fs::path program_file(const std::string& name, const char* extension) {
  return kProgramsFolder / (name + extension);
}

// Writes each carriage return as the two characters "\r", so a stray CR, unseen in a terminal,
// shows in the diff.
std::string visible(std::string_view line) {
  std::string out;
  for (const char c : line) out += c == '\r' ? std::string("\\r") : std::string(1, c);
  return out;
}

// Splits after each line feed and keeps the '\n' on its line. A last line without one is kept as
// it is, so "a\nb" gives "a\n" and "b". The views point into text, which must outlive them.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end == std::string_view::npos ? text.size() : end + 1));
    text.remove_prefix(lines.back().size());
  }
  return lines;
}

// The differing lines, numbered, "-" for the expected text and "+" for what was made.
std::string line_diff(std::string_view want, std::string_view got) {
  const std::vector<std::string_view> a = lines_of(want);
  const std::vector<std::string_view> b = lines_of(got);
  std::ostringstream diff;
  // Runs to the longer text's line count. Past the end of the shorter text, its side is read as
  // "".
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string_view x = i < a.size() ? a[i] : "";
    const std::string_view y = i < b.size() ? b[i] : "";
    // lines_of never yields an empty line, so a line present on one side only always differs from
    // the "" that fills in for the other.
    if (x == y) continue;
    diff << "line " << i + 1 << ":\n";
    // Only a side that has this line is printed. A line without a line feed gets "(no line
    // feed)\n" appended, which still ends the entry with a line break.
    if (i < a.size()) diff << "- " << visible(x) << (x.ends_with('\n') ? "" : "(no line feed)\n");
    if (i < b.size()) diff << "+ " << visible(y) << (y.ends_with('\n') ? "" : "(no line feed)\n");
  }
  return diff.str();
}

TEST(Programs, EveryFileBelongsToAProgram) {
  for (const auto& [name, extensions] : corpus_files()) {
    SCOPED_TRACE(name);
    const auto has = [&](const char* extension) {
      return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
    };
    EXPECT_TRUE(has(".pas")) << "a file in tests/programs/ without its " << name << ".pas";
    // With UPDATE_GOLDEN set, the .js files are about to be written, so a missing one is no
    // failure then.
    if (!std::getenv("UPDATE_GOLDEN")) {
      EXPECT_TRUE(has(".js")) << name << ".js is missing (UPDATE_GOLDEN=1 writes it)";
    }
  }
  // Guards against a wrong or empty corpus folder, in which every per-program check would pass
  // without running.
  EXPECT_FALSE(program_names().empty());
}

TEST(Programs, TranslateToTheirJavascript) {
  const bool update = std::getenv("UPDATE_GOLDEN") != nullptr;
  for (const std::string& name : program_names()) {
    SCOPED_TRACE(name);
    const std::string got = javascript_of(read_file(program_file(name, ".pas")));
    const fs::path golden = program_file(name, ".js");
    if (update) {
      // In update mode the rendered text becomes the golden file and nothing is compared for this
      // program.
      write_file(golden, got);
      continue;
    }
    const std::string want = read_file(golden);
    // Comparing with == under EXPECT_TRUE keeps both whole files out of the failure message. Only
    // the numbered differing lines are shown.
    EXPECT_TRUE(got == want) << name << ".js differs:\n" << line_diff(want, got);
  }
}

}  // namespace
}  // namespace quillmar
