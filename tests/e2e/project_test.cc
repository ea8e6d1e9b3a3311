// `quillmar new` and `init` run as a user would in a scratch folder: both streams, the status
// and every file and folder left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "run_program.h"

namespace quillmar::testing {
namespace {

namespace fs = std::filesystem;

// The starter program that `new` writes into quillmar.pas. The size check in
// EverySpellingMakesTheSameProject pins it at 122 bytes, so any edit to this raw string must
// change that count too.
constexpr std::string_view kStarterProgram = R"(program Quillmar(input, output);
var name: string;
begin
  name := "Quillmar";
  writeln("Future of web is ", name);
end;
)";

// The page expected as dist/index.html. `name` becomes the title exactly as given, not quoted or
// escaped, as the "<b>&amp;" case shows. The raw string keeps its four-space indent and has no
// final line feed; for "demo" the whole page is 352 bytes.
std::string page_for(std::string_view name) {
  return R"(<!DOCTYPE html>
    <html lang="en">
    <head>
        <meta charset="UTF-8">
        <meta http-equiv="X-UA-Compatible" content="IE=edge">
        <meta name="viewport" content="width=device-width, initial-scale=1.0">
        <title>)" +
         std::string(name) + R"(</title>
        <script src="./index.js" defer></script>
    </head>
    <body>
        
    </body>
    </html>)";
}

// `quoted_name` is the name already in the program's quoted form, so callers pass R"("demo")" with
// the double quotes included.
std::string first_progress_line(std::string_view quoted_name) {
  return "Creating the project named '" + std::string(quoted_name) + "' \n";
}
constexpr std::string_view kSecondProgressLine =
    "Creating the relevant files and folders needed to get started :) \n";
// There is a blank line before the cd command and a space before the final line feed.
std::string final_message(std::string_view quoted_name) {
  return "Goto the project directory by running following command in your CLI -: \n\ncd " +
         std::string(quoted_name) + " \n";
}
// Unlike the progress lines, the standard-error report shows the raw path unquoted; for the name
// "demo/" the dist path appears as demo//dist.
std::string folder_message(std::string_view path) {
  return "Error: Could not create the '" + std::string(path) +
         "' folder. You can try it manually also.\n";
}

// The worker's final message may come before, between or after the two progress lines.
void expect_success_output(const RunResult& run, std::string_view quoted_name) {
  const std::string first = first_progress_line(quoted_name);
  const std::string second(kSecondProgressLine);
  const std::string last = final_message(quoted_name);
  // Only these three orders pass because the final message comes from another thread. The two
  // progress lines keep their own order, so second + first fails.
  EXPECT_TRUE(run.out == last + first + second || run.out == first + last + second ||
              run.out == first + second + last)
      << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// A failed create ends the process wherever the main thread is: none, one or both lines.
void expect_create_failure(const RunResult& run, std::string_view quoted_name,
                           std::string_view message) {
  const std::string first = first_progress_line(quoted_name);
  const std::string both = first + std::string(kSecondProgressLine);
  // The process may end before either progress line, so empty output passes. A lone second line,
  // or any final message, does not.
  EXPECT_TRUE(run.out.empty() || run.out == first || run.out == both) << run.out;
  EXPECT_EQ(run.err, message);
  // 74 is the status for a failed folder creation; 101 is the status for an internal failure.
  EXPECT_EQ(run.status, 74);
}

// Every entry under `root`: folders as "/", files as their content.
std::map<std::string, std::string> tree(const std::string& root) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // Keys are relative to `root`, so project_tree can name entries such as "demo/dist" without
    // the scratch folder's path.
    const std::string relative = fs::relative(entry.path(), root).string();
    // value() throws when a file cannot be read, so an unreadable file fails the test instead of
    // comparing as empty.
    entries[relative] = entry.is_directory() ? "/" : read_bytes(entry.path().string()).value();
  }
  return entries;
}

// `folder` is the entry name under the scratch folder and `name` is the page title. They differ
// only when the name is an absolute path. dist/index.js is expected to be empty.
std::map<std::string, std::string> project_tree(const std::string& folder, std::string_view name) {
  return {{folder, "/"},
          {folder + "/dist", "/"},
          {folder + "/dist/index.html", page_for(name)},
          {folder + "/dist/index.js", ""},
          {folder + "/quillmar.pas", std::string(kStarterProgram)}};
}

// An empty `environment` gives the child no variables at all, because run_program passes this list
// as the whole environment.
RunResult run_in(const TemporaryFolder& folder, std::vector<std::string> arguments,
                 std::vector<std::string> environment = {}) {
  RunOptions options;
  options.arguments = std::move(arguments);
  options.environment = std::move(environment);
  options.working_directory = folder.path();
  return run_program(options);
}

TEST(Project, EverySpellingMakesTheSameProject) {
  // Each entry is the argv after the program name. The first words are all different, so
  // SCOPED_TRACE tells the spellings apart.
  const std::vector<std::string> spellings[] = {
      {"new", "--name", "demo"}, {"create", "--name", "demo"}, {"-n", "--name", "demo"},
      {"init", "--name", "demo"}, {"-i", "-n", "demo"},
  };
  for (const std::vector<std::string>& arguments : spellings) {
    SCOPED_TRACE(arguments[0]);
    TemporaryFolder folder;
    expect_success_output(run_in(folder, arguments), R"("demo")");
    EXPECT_EQ(tree(folder.path()), project_tree("demo", "demo"));
  }
  // These sizes catch edits to the expected texts themselves, which the tree comparison alone
  // would accept since both sides come from the same helpers.
  EXPECT_EQ(kStarterProgram.size(), 122u);
  EXPECT_EQ(page_for("demo").size(), 352u);
}

TEST(Project, AnExistingFolderIsLeftAsItIs) {
  TemporaryFolder folder;
  // ASSERT stops here if the first project cannot be made, because every later check compares
  // against its tree.
  ASSERT_EQ(run_in(folder, {"new", "--name", "demo"}).status, 0);
  // A changed source proves the second run overwrites nothing, not just that the tree keeps its
  // shape.
  write_bytes(folder / "demo/quillmar.pas", "changed");
  const auto before = tree(folder.path());
  expect_create_failure(run_in(folder, {"init", "--name", "demo"}), R"("demo")",
                        folder_message("demo"));
  EXPECT_EQ(tree(folder.path()), before);

  // "." names the scratch folder itself, which already exists, so it fails the same way with "."
  // in the message.
  expect_create_failure(run_in(folder, {"new", "--name", "."}), R"(".")", folder_message("."));
  EXPECT_EQ(tree(folder.path()), before);
}

TEST(Project, NamesThatCannotBeAFolder) {
  struct Case {
    std::string name;
    std::string quoted;
  };
  // A name whose parent folder is missing and an empty name both fail at the very first folder.
  const Case cases[] = {
      {"missing/parent", R"("missing/parent")"},  // no parent folder is made
      {"", R"("")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    expect_create_failure(run_in(folder, {"new", "--name", c.name}), c.quoted,
                          folder_message(c.name));
    // An empty tree shows that the failed run created nothing, not even a partial project folder.
    EXPECT_TRUE(tree(folder.path()).empty());
  }
}

TEST(Project, NameIsQuotedInTwoLinesAndUnchangedElsewhere) {
  struct Case {
    std::string name;
    std::string quoted;
  };
  const Case cases[] = {
      {"my app", R"("my app")"},
      {R"(back\slash\)", R"("back\\slash\\")"},
      {R"(it's "new")", R"("it's \"new\"")"},
      {"caf" "e\xCC\x81", R"("cafe\u{301}")"},
      {"<b>&amp;", R"("<b>&amp;")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    TemporaryFolder folder;
    expect_success_output(run_in(folder, {"new", "--name", c.name}), c.quoted);
    EXPECT_EQ(tree(folder.path()), project_tree(c.name, c.name));
  }
}

TEST(Project, AnAbsoluteNameEndingInASeparator) {
  TemporaryFolder folder;
  // operator/ joins with a plain "/", so this is the scratch folder's absolute path followed by
  // "demo/", trailing slash included.
  const std::string name = folder / "demo/";
  // The quoted form keeps the trailing slash. The folder lands as "demo", and the page title keeps
  // the full absolute name.
  expect_success_output(run_in(folder, {"new", "--name", name}), '"' + name + '"');
  EXPECT_EQ(tree(folder.path()), project_tree("demo", name));
}

// A project folder that its creator cannot write into shows the dist path as it was built:
// the name and "/dist", with no separator dropped.
TEST(Project, DistFolderFailureKeepsTheProjectFolder) {
  TemporaryFolder folder;
  // Opened to every user so that the dropped-to user can create demo here.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  RunOptions options;
  options.arguments = {"new", "--name", "demo/"};
  options.working_directory = folder.path();
  if (::geteuid() == 0) options.user_id = 65534;  // root would write anyway
  // The child inherits this mask through fork, so demo is made with at most mode 0500 and dist
  // cannot be made inside it. The mask is restored right after the run because it is process-wide.
  const mode_t old_mask = ::umask(0277);            // the child makes its folders read-only
  const RunResult run = run_program(options);
  ::umask(old_mask);
  ::chmod((folder / "demo").c_str(), 0755);
  // The dist path is the name "demo/" plus "/dist", hence the double slash.
  expect_create_failure(run, R"("demo/")", folder_message("demo//dist"));
  // The chmod back to 0755 above lets tree read into demo, and lets the scratch folder be removed.
  EXPECT_EQ(tree(folder.path()), (std::map<std::string, std::string>{{"demo", "/"}}));
}

TEST(Project, StackSetting) {
  // Each value must still give a normal successful run: zero, a plain byte count, a leading plus,
  // a suffix and a negative number. Only the output is checked, not how each value is read.
  for (std::string value : {"0", "4194304", "+4194304", "4k", "-1"}) {
    SCOPED_TRACE(value);
    TemporaryFolder folder;
    const RunResult run =
        run_in(folder, {"new", "--name", "demo"}, {"QUILLMAR_MIN_STACK=" + value});
    expect_success_output(run, R"("demo")");
  }
}

TEST(Project, UnreservableStackFailsBeforeAnyLineOrFolder) {
  TemporaryFolder folder;
  // The largest 64-bit unsigned value cannot be reserved as a stack. The empty output and empty
  // folder show that the thread is started before anything is printed or created.
  const RunResult run = run_in(folder, {"new", "--name", "demo"},
                               {"QUILLMAR_MIN_STACK=18446744073709551615"});
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("thread 'main' panicked at 'failed to spawn thread: "))
      << run.err;
  // Only the file of the failing place is checked; its line and column would shift with any edit
  // there.
  EXPECT_NE(run.err.find("', src/cli/project.cc:"), std::string::npos) << run.err;
  EXPECT_TRUE(run.err.ends_with(
      "\nnote: run with `QUILLMAR_BACKTRACE=1` environment variable to display a backtrace\n"))
      << run.err;
  EXPECT_EQ(run.status, 101);
  EXPECT_TRUE(tree(folder.path()).empty());
}

}  // namespace
}  // namespace quillmar::testing
