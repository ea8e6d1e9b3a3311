// The process start-up on Windows: the handler that reports a stack overflow, the stack it
// is guaranteed, and the thread name and console mode set before the entry.
#include "platform/startup.h"

#include <windows.h>

#include "platform/os.h"
#include "platform/report.h"

namespace quillmar::platform {
namespace {

// SetThreadDescription came with Windows 10 1607; older systems and Wine may lack it.
using SetThreadDescriptionFunction = HRESULT(WINAPI*)(HANDLE, PCWSTR);

void describe_main_thread() {
  HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  auto describe = reinterpret_cast<SetThreadDescriptionFunction>(
      reinterpret_cast<void*>(::GetProcAddress(kernel, "SetThreadDescription")));
  if (describe != nullptr) describe(::GetCurrentThread(), L"main");
}

// The argument parser colours its messages with escape sequences when a stream is a
// console; a console shows them as colours only in this mode. Where the system lacks
// the mode, the call fails and the console stays as it was.
void let_consoles_take_escape_sequences() {
  for (DWORD which : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    HANDLE handle = ::GetStdHandle(which);
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
      ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
  }
}

// Reports an overflow and lets the system go on to end the process.
LONG WINAPI on_exception(EXCEPTION_POINTERS* exception) {
  if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_STACK_OVERFLOW) {
    report_stack_overflow();
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

OverflowStack::~OverflowStack() = default;

OverflowSetup prepare_overflow_report() {
  OverflowSetup setup;
  // The name's storage is made now: the overflow handler must not be the first to touch it.
  (void)thread_name();
  ULONG guarantee = kOverflowStackSize;
  if (!::SetThreadStackGuarantee(&guarantee)) {
    setup.refused = ::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED;
  }
  return setup;
}

void set_up_process() {
  describe_main_thread();
  let_consoles_take_escape_sequences();
  ::AddVectoredExceptionHandler(0, on_exception);
}

}  // namespace quillmar::platform
