// The compile road streams the translation straight into the renderer; the table tests check
// translate and render_javascript. These hold the two roads to the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/compile.h"
#include "cli/render_javascript.h"
#include "translator/translate.h"

namespace quillmar {
namespace {

namespace fs = std::filesystem;

void expect_same_bytes(std::string_view source) {
  EXPECT_EQ(compile_source(source), render_javascript(translate(source))) << "source:\n" << source;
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

// A counting loop whose variable stands far behind its "do" (a start value of many tokens)
// is rewritten from the copy the pass keeps, not from the window.
TEST(CompileRoad, KeepsTheLoopVariableBeyondTheWindow) {
  const std::string source = "x; for i := 1 + 2 + 3 + 4 + 5 to 10 do y;";
  expect_same_bytes(source);
  EXPECT_NE(compile_source(source).find(";i++)"), std::string::npos) << compile_source(source);
}

}  // namespace
}  // namespace quillmar
