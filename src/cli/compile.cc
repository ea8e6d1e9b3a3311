// The compile road: read the Pascal source whole, then translate, render and write it in one
// streaming pass, and report.
#include "cli/compile.h"

#include <string>
#include <string_view>

#include "cli/render_javascript.h"
#include "platform/platform.h"
#include "translator/rewrite.h"
#include "translator/token_window.h"

namespace quillmar {
namespace {

constexpr std::string_view kDefaultInput = "./quillmar.pas";
constexpr std::string_view kDefaultOutput = "./dist/index.js";

// The road's messages; "{}" marks where the path goes, shown unchanged.
constexpr std::string_view kReadFailure = R"(Oops failed to read the pascal file named '{}' :( )" "\n";
constexpr std::string_view kSuccess =
    R"(Sucessfully compiled the Pascal file to the following Javascript file-: "{}".)" "\n";
constexpr std::string_view kWriteFailure =
    R"(Oops! Failed to write the following Javascript code to the output file :()" "\n";

std::string with_path(std::string_view message, std::string_view path) {
  std::size_t slot = message.find("{}");
  std::string text(message.substr(0, slot));
  text += path;
  text += message.substr(slot + 2);
  return text;
}

// Room for the JavaScript of a source of `source_size` bytes: rendering adds to most tokens
// ("parseFloat(...)", " * 1+1 * " for a plus), and typical programs come out 1.1 to 1.3 times
// as long; one that grows more makes the buffer grow once. Pages of the room that stay
// unwritten are never touched, so they cost address space, not memory.
std::size_t expected_output_size(std::size_t source_size) { return source_size + source_size / 2 + 4096; }

// The line on standard error, then the code itself between two line feeds on standard output.
void report_write_failure(std::string_view javascript) {
  platform::print(platform::Stream::Error, kWriteFailure);
  std::string shown;
  shown.reserve(javascript.size() + 2);
  shown += '\n';
  shown += javascript;
  shown += '\n';
  platform::print(platform::Stream::Output, shown);
}

// The rewrite pass over the source's tokens, each output token rendered into `javascript`.
void render_translation(std::string_view source, JavaScriptText& javascript) {
  TokenWindow input = window_over_source(source);
  rewrite_into(input, javascript);
}

// How the output got written; a success on the retry is reported by nothing.
enum class WriteOutcome { Written, WrittenOnRetry, Failed };

// Writes the JavaScript of `source` as the whole content of `path`, made as it is written.
// When the path is not found, the file is created and written once more through a fresh open
// while the created file is still open; only the outcome of that retry counts then.
WriteOutcome write_output(std::string_view path, std::string_view source) {
  platform::CreatedFile first = platform::create_file(path);
  if (!first.failure) return compile_into(source, first.file) ? WriteOutcome::Failed : WriteOutcome::Written;
  if (*first.failure != platform::FileFailure::NotFound) return WriteOutcome::Failed;
  platform::CreatedFile created = platform::create_file(path);
  if (created.failure) return WriteOutcome::Failed;
  platform::CreatedFile second = platform::create_file(path);
  const bool failed = second.failure || compile_into(source, second.file);
  second.file.close();
  created.file.close();
  return failed ? WriteOutcome::Failed : WriteOutcome::WrittenOnRetry;
}

}  // namespace

// Every output token is rendered as soon as its rule makes it, into one buffer sized once
// from the source, so no list of the program's tokens is built.
JavaScriptText compile_source(std::string_view source) {
  JavaScriptText javascript = javascript_text_with_room(expected_output_size(source.size()));
  render_translation(source, javascript);
  return javascript;
}

// The same road as compile_source, with a block that is written out whenever it fills.
std::optional<platform::FileFailure> compile_into(std::string_view source, const platform::File& file,
                                                  std::size_t block_size) {
  JavaScriptText javascript = javascript_text_into(file, block_size);
  render_translation(source, javascript);
  drain_text(javascript);
  return javascript.drain_failure;
}

void compile_file(const ParsedValues& values) {
  std::string_view input_path = value_of(values, "input_file").value_or(kDefaultInput);
  std::string_view output_path = value_of(values, "output_file").value_or(kDefaultOutput);

  std::optional<std::string> source = platform::read_file_utf8(input_path);
  if (!source) {
    platform::print(platform::Stream::Error, with_path(kReadFailure, input_path));
    platform::exit_process(1);
  }
  switch (write_output(output_path, *source)) {
    case WriteOutcome::Written:
      platform::print(platform::Stream::Output, with_path(kSuccess, output_path));
      break;
    case WriteOutcome::WrittenOnRetry:
      break;
    case WriteOutcome::Failed:
      // The text written so far is gone with its block; the translation is made again whole.
      report_write_failure(view(compile_source(*source)));
      break;
  }
}

}  // namespace quillmar
