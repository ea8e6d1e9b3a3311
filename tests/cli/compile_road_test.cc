// The compile road streams the translation straight into the renderer; the table tests check
// translate and render_javascript. These hold the two roads to the same bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/compile.h"
#include "cli/render_javascript.h"
#include "platform/platform.h"
#include "translator/token_window.h"
#include "translator/translate.h"

namespace quillmar {
namespace {

namespace fs = std::filesystem;

// What compile_into writes to a file through a block of `block_size` bytes.
std::string written_through_block(std::string_view source, std::size_t block_size) {
  // A name no other run takes: the test programs of several builds may run at once.
  const fs::path path =
      fs::temp_directory_path() / ("quillmar_compile_road_" + std::to_string(std::random_device()()) + ".js");
  {
    platform::CreatedFile file = platform::create_file(path.string());
    EXPECT_FALSE(file.failure);
    EXPECT_FALSE(compile_into(source, file.file, block_size));
  }
  std::optional<std::string> written = platform::read_file_utf8(path.string());
  fs::remove(path);
  return written.value_or("(unreadable)");
}

// Both roads of the compile command, the text held whole and the text written block by block
// (a small block, so that pieces are cut at every place), give translate's rendered bytes.
void expect_same_bytes(std::string_view source) {
  const std::string want = render_javascript(translate(source));
  EXPECT_EQ(view(compile_source(source)), want) << "source:\n" << source;
  EXPECT_EQ(written_through_block(source, 40), want) << "source:\n" << source;
}

TEST(CompileRoad, WritesTheCorpusAsTranslateAndRenderDo) {
  const fs::path folder = fs::path(QUILLMAR_SOURCE_DIR) / "tests" / "programs";
  int programs = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".pas") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    expect_same_bytes(source);
    ++programs;
  }
  EXPECT_GT(programs, 0);
}

// Pieces of dialect text that exercise every rule and its look-around: run together in a
// random order they put each kind at every distance from every other, the ends of the text
// included, and make loops, joined lists and parameter lists that span many tokens.
constexpr std::string_view kPieces[] = {
    "program P(input, output);", "var", "const", "x", "i", "name", ":", ":=", "=", ";", ",",
    "integer", "string", "boolean", "array[1..3] of integer;", "function", "procedure", "begin",
    "end", "end.", "for", "to", "downto", "do", "while", "repeat", "until", "if", "then", "else",
    "writeln", "write", "html", "text", "readln", "(", ")", "[", "]", "clear()", "+", "-", "mul",
    "div", "mod", "*\n", "<", "<=", ">", ">=", "<>", "~", "and", "or", "not", "nil", "true",
    "false", "0", "1", "10", "0.5", "007", "12345678901234567890", "'it\\'s'", "\"a \\\\ b\"",
    "{ brace comment }", ". dot comment\n", "* asterisk comment\n", "} closing\n", "#", "\r",
    "a_very_long_identifier_name", "'unfinished",
};
constexpr std::string_view kGaps[] = {" ", "\n", "", "  "};

std::string generated_program(std::uint32_t seed) {
  std::mt19937 engine(seed);  // the engine's output is fixed by the standard; distributions are not
  const std::size_t length = engine() % 400;
  std::string source;
  for (std::size_t i = 0; i < length; ++i) {
    source += kPieces[engine() % std::size(kPieces)];
    source += kGaps[engine() % std::size(kGaps)];
  }
  return source;
}

TEST(CompileRoad, WritesGeneratedProgramsAsTranslateAndRenderDo) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    expect_same_bytes(generated_program(seed));
  }
}

// A counting loop whose variable stands far behind its "do" (a start value of more tokens
// than the window holds) is rewritten from the copy the pass keeps, not from the window.
TEST(CompileRoad, KeepsTheLoopVariableBeyondTheWindow) {
  std::string start = "1";
  for (std::size_t i = 0; i < TokenWindow::kSlots; ++i) start += " + 1";
  const std::string source = "x; for i := " + start + " to 10 do y;";
  expect_same_bytes(source);
  const JavaScriptText compiled = compile_source(source);
  EXPECT_NE(view(compiled).find(";i++)"), std::string::npos) << view(compiled);
}

}  // namespace
}  // namespace quillmar
