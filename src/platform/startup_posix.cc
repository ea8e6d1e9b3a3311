// The process start-up on POSIX systems: the fault handler that reports a stack overflow,
// the alternate stack it runs on, and the signals and thread name set before the entry.
#include "platform/startup.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "platform/os.h"

namespace quillmar::platform {
namespace {

// The addresses just below the calling thread's stack; a fault there is an overflow.
struct GuardRange {
  std::uintptr_t low = 0;
  std::uintptr_t high = 0;
};

GuardRange& this_thread_guard() {
  thread_local GuardRange range;
  return range;
}

GuardRange current_guard_range() {
  pthread_attr_t attributes;
  if (::pthread_getattr_np(::pthread_self(), &attributes) != 0) return {};
  void* stack_address = nullptr;
  std::size_t stack_size = 0;
  std::size_t guard_size = 0;
  ::pthread_attr_getstack(&attributes, &stack_address, &stack_size);
  ::pthread_attr_getguardsize(&attributes, &guard_size);
  ::pthread_attr_destroy(&attributes);
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto low = reinterpret_cast<std::uintptr_t>(stack_address);
  // The main thread's stack grows on demand and reports no guard: take one page.
  const std::uintptr_t guard = guard_size > page ? guard_size : page;
  return {low > guard ? low - guard : 0, low + page};
}

// The handlers that were in place before ours (the system's, or a sanitizer's), for the
// faults that are not an overflow. Set once at start-up, before any other thread exists.
struct sigaction previous_segv_action {};
struct sigaction previous_bus_action {};

extern "C" void on_fault(int signal_number, siginfo_t* info, void*) {
  const GuardRange& guard = this_thread_guard();
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  if (address >= guard.low && address < guard.high) {
    report_stack_overflow();
    ::abort();
  }
  // Not an overflow: the earlier handler takes it when the fault happens again on return,
  // or at once for a signal that was sent rather than caused.
  const struct sigaction& previous =
      signal_number == SIGSEGV ? previous_segv_action : previous_bus_action;
  ::sigaction(signal_number, &previous, nullptr);
  if (info->si_code <= 0) ::raise(signal_number);
}

void install_fault_handler() {
  struct sigaction action {};
  action.sa_sigaction = on_fault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGSEGV, &action, &previous_segv_action);
  ::sigaction(SIGBUS, &action, &previous_bus_action);
}

}  // namespace

OverflowStack::~OverflowStack() {
  if (!memory) return;
  stack_t disable{};
  disable.ss_flags = SS_DISABLE;
  ::sigaltstack(&disable, nullptr);
}

OverflowSetup prepare_overflow_report() {
  OverflowSetup setup;
  this_thread_guard() = current_guard_range();
  setup.stack.memory = std::make_unique<std::byte[]>(kOverflowStackSize);
  stack_t alternate{};
  alternate.ss_sp = setup.stack.memory.get();
  alternate.ss_size = kOverflowStackSize;
  if (::sigaltstack(&alternate, nullptr) != 0) {
    setup.stack.memory.reset();
    setup.refused = true;
  }
  return setup;
}

void set_up_process() {
  ::pthread_setname_np(::pthread_self(), "main");
  install_fault_handler();
  // A closed pipe must fail the write (an internal failure, status 101), not kill us.
  ::signal(SIGPIPE, SIG_IGN);
}

}  // namespace quillmar::platform
