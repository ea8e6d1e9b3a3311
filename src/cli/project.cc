// The new and init road: the main thread starts the worker and prints the progress lines;
// the worker makes the folders and starter files and ends the process on a failed create.
#include "cli/project.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "cli/quoted.h"
#include "base/failure.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "platform/startup.h"

namespace quillmar {
namespace {

using platform::Stream;

// Names the environment variable that new_project reads for the worker's stack size in bytes.
constexpr std::string_view kMinStackSetting = "QUILLMAR_MIN_STACK";
// Two MiB, used when the setting is unset or is not a plain decimal number that fits in 64 bits.
constexpr std::uint64_t kDefaultStackSize = 2 * 1024 * 1024;
// Status for a failed folder or file create only; a failed write of content prints its message and
// the job goes on.
constexpr int kCreateFailedStatus = 74;

// ---- Messages --------------------------------------------------------------------

constexpr std::string_view kCreatingProject = R"(Creating the project named ')";
constexpr std::string_view kCreatingProjectEnd = "' \n";
constexpr std::string_view kCreatingFiles =
    R"(Creating the relevant files and folders needed to get started :) )"
    "\n";
// Split in two so that create_folder can print the path between the pieces.
constexpr std::string_view kFolderFailedBefore = R"(Error: Could not create the ')";
constexpr std::string_view kFolderFailedAfter = R"(' folder. You can try it manually also.
)";
constexpr std::string_view kPascalFileFailed =
    R"(Error: Could not create the Pascal file. You can try it manually also.
)";
constexpr std::string_view kPascalWriteFailed = R"(Failed to write to the pascal file
)";
constexpr std::string_view kHtmlFileFailed =
    R"(Error: Could not create the HTML file. You can try it manually also.
)";
constexpr std::string_view kHtmlWriteFailed = R"(Failed to write to the html file
)";
constexpr std::string_view kJavascriptFileFailed =
    R"(Error: Could not create the Javascript file. You can try it manually also.
)";
constexpr std::string_view kGotoProject =
    R"(Goto the project directory by running following command in your CLI -: )"
    "\n\ncd ";
constexpr std::string_view kGotoProjectEnd = " \n";
constexpr std::string_view kSpawnFailed = "failed to spawn thread: ";
constexpr std::string_view kJoinFailed = "failed to join on thread: ";
constexpr std::string_view kWorkerFailed = "the project worker thread ended by an internal failure";
constexpr std::string_view kOverflowStackRefused =
    "failed to reserve stack space for exception handling";

// ---- Starter files ---------------------------------------------------------------

constexpr std::string_view kStarterProgram = R"(program Quillmar(input, output);
var name: string;
begin
  name := "Quillmar";
  writeln("Future of web is ", name);
end;
)";
// The asserts pin the byte lengths, so editing a starter text fails to compile until its number is
// updated too.
static_assert(kStarterProgram.size() == 122);

// page_for places the project name, as it stands, between the two halves as the page's title.
constexpr std::string_view kPageBeforeName = R"(<!DOCTYPE html>
    <html lang="en">
    <head>
        <meta charset="UTF-8">
        <meta http-equiv="X-UA-Compatible" content="IE=edge">
        <meta name="viewport" content="width=device-width, initial-scale=1.0">
        <title>)";
constexpr std::string_view kPageAfterName = R"(</title>
        <script src="./index.js" defer></script>
    </head>
    <body>
        
    </body>
    </html>)";
static_assert(kPageBeforeName.size() == 235 && kPageAfterName.size() == 113);

// ---- The worker ------------------------------------------------------------------

enum class WorkerOutcome { NotYetEnded, EndedNormally, Failed };

// Ends the process from the worker thread, so the main thread's join and outcome check never come
// after a failed create.
[[noreturn]] void end_after_create_failure() { platform::exit_process(kCreateFailedStatus); }

// Called for the project folder before its dist folder, which needs its parent to exist.
void create_folder(const std::string& path) {
  if (platform::create_directory(path)) return;
  // Three writes: the path goes out as it stands, between the two fixed pieces.
  platform::print(Stream::Error, kFolderFailedBefore);
  platform::print(Stream::Error, path);
  platform::print(Stream::Error, kFolderFailedAfter);
  end_after_create_failure();
}

// Creates the file and closes it at once: it exists, empty, before anything is written.
void create_empty_file(const std::string& path, std::string_view failure_message) {
  if (platform::create_file(path).file.is_open()) return;
  platform::print(Stream::Error, failure_message);
  end_after_create_failure();
}

// A result of write_file that tests true is taken as failure; the message is printed and the
// project goes on.
void write_content(const std::string& path, std::string_view content,
                   std::string_view failure_message) {
  if (platform::write_file(path, content)) platform::print(Stream::Error, failure_message);
}

std::string page_for(std::string_view name) {
  std::string page(kPageBeforeName);
  page += name;
  page += kPageAfterName;
  return page;
}

// The thread's top: the overflow stack, then the job, whose internal failure is reported
// here and handed to the main thread as the outcome.
void run_worker(std::string name, WorkerOutcome& outcome) {
  // Prepared before the job; a refusal is reported as an internal failure at the place of this
  // call, and fail_fast is called before create_project.
  platform::OverflowSetup overflow = platform::prepare_overflow_report();
  if (overflow.refused) {
    platform::report_internal_failure(InternalFailure{std::string(kOverflowStackRefused),
                                                      std::source_location::current()});
    platform::fail_fast();
  }
  try {
    create_project(std::move(name));
    outcome = WorkerOutcome::EndedNormally;
  } catch (const InternalFailure& failure) {
    platform::report_internal_failure(failure);
    outcome = WorkerOutcome::Failed;
  }
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Accepts an optional plus and then only ASCII digits: "+4096" gives 4096, while "", "+", "12a" or
// "-1" give the default.
std::uint64_t worker_stack_size(std::optional<std::string_view> setting) {
  if (!setting) return kDefaultStackSize;
  std::string_view digits = *setting;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return kDefaultStackSize;
  std::uint64_t size = 0;
  for (char c : digits) {
    if (!is_ascii_digit(c)) return kDefaultStackSize;
    auto digit = static_cast<std::uint64_t>(c - '0');
    // Stops before size * 10 + digit passes UINT64_MAX: "18446744073709551615" fits, and one more
    // digit falls back to the default.
    if (size > (UINT64_MAX - digit) / 10) return kDefaultStackSize;
    size = size * 10 + digit;
  }
  return size;
}

// Folders come first so the files have a place; each file is created empty and then filled, and
// index.js stays empty.
void create_project(std::string name) {
  create_folder(name);
  create_folder(name + "/dist");
  const std::string program_path = name + "/quillmar.pas";
  create_empty_file(program_path, kPascalFileFailed);
  write_content(program_path, kStarterProgram, kPascalWriteFailed);
  const std::string page_path = name + "/dist/index.html";
  create_empty_file(page_path, kHtmlFileFailed);
  write_content(page_path, page_for(name), kHtmlWriteFailed);
  create_empty_file(name + "/dist/index.js", kJavascriptFileFailed);
  // Printed by the worker itself, only after every create succeeded.
  platform::print(Stream::Output,
                  std::string(kGotoProject) + quoted(name) + std::string(kGotoProjectEnd));
}

// Runs the job on a thread of the chosen stack size and waits for it; any spawn, join or job
// failure becomes an internal failure on this thread.
void new_project(std::string_view name) {
  std::string worker_name(name);
  std::optional<std::string> setting = platform::environment(kMinStackSetting);
  const std::uint64_t stack_size = worker_stack_size(setting);
  // Shared with the worker; the wait orders its last write before our read.
  auto outcome = std::make_shared<WorkerOutcome>(WorkerOutcome::NotYetEnded);
  // The lambda owns its own copy of the name and a share of the outcome, so neither depends on
  // this function's locals.
  platform::StartedThread worker = platform::start_thread(
      stack_size, [worker_name = std::move(worker_name), outcome]() mutable {
        run_worker(std::move(worker_name), *outcome);
      });
  // A failed spawn raises before any progress line is printed.
  if (!worker.handle) internal_failure(std::string(kSpawnFailed) + worker.error);
  // Printed after the start, while the worker may already be making folders.
  platform::print(Stream::Output,
                  std::string(kCreatingProject) + quoted(name) + std::string(kCreatingProjectEnd));
  platform::print(Stream::Output, kCreatingFiles);
  // An engaged result holds the join error's text.
  if (std::optional<std::string> error = platform::join_thread(*worker.handle)) {
    internal_failure(std::string(kJoinFailed) + *error);
  }
  // NotYetEnded after a successful join counts the same as Failed.
  if (*outcome != WorkerOutcome::EndedNormally) internal_failure(std::string(kWorkerFailed));
}

}  // namespace quillmar
