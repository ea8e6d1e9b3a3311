// Out of memory: every allocation through operator new that the system refuses ends the
// process at once, after one line with the requested byte count.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/os.h"
#include "platform/report.h"

// The sanitizers bring their own allocator and operator new; ours would hide their reports.
#if !defined(QUILLMAR_SANITIZE)

namespace quillmar::platform {
namespace {

[[noreturn]] void report_allocation_failure(std::size_t size) {
  // A fixed buffer, and a plain write rather than the console's lock: there is no memory
  // left to build the line in, and the failed allocation may be one made under that lock.
  char line[64];
  int length = std::snprintf(line, sizeof line, "memory allocation of %zu bytes failed\n", size);
  if (length > 0) write_error_raw({line, static_cast<std::size_t>(length)});
  fail_fast();
}

// An aligned block keeps the pointer that malloc gave just before the address it hands out,
// so that the matching delete can free it without a platform-specific aligned allocator.
void* allocate_aligned(std::size_t size, std::size_t alignment) {
  if (alignment < alignof(void*)) alignment = alignof(void*);
  std::size_t extra = alignment + sizeof(void*);
  if (size > SIZE_MAX - extra) return nullptr;
  void* base = std::malloc(size + extra);
  if (base == nullptr) return nullptr;
  auto start = reinterpret_cast<std::uintptr_t>(base) + sizeof(void*);
  auto aligned = (start + alignment - 1) / alignment * alignment;
  reinterpret_cast<void**>(aligned)[-1] = base;
  return reinterpret_cast<void*>(aligned);
}

void free_aligned(void* pointer) {
  if (pointer != nullptr) std::free(static_cast<void**>(pointer)[-1]);
}

void* allocate_or_end(std::size_t size) {
  // malloc(0) may give null on success; one byte keeps every new distinct and non-null.
  void* pointer = std::malloc(size == 0 ? 1 : size);
  if (pointer == nullptr) report_allocation_failure(size);
  return pointer;
}

void* allocate_aligned_or_end(std::size_t size, std::align_val_t alignment) {
  void* pointer = allocate_aligned(size, static_cast<std::size_t>(alignment));
  if (pointer == nullptr) report_allocation_failure(size);
  return pointer;
}

}  // namespace
}  // namespace quillmar::platform

using quillmar::platform::allocate_aligned;
using quillmar::platform::allocate_aligned_or_end;
using quillmar::platform::allocate_or_end;
using quillmar::platform::free_aligned;

void* operator new(std::size_t size) { return allocate_or_end(size); }
void* operator new[](std::size_t size) { return allocate_or_end(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate_aligned_or_end(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate_aligned_or_end(size, alignment);
}

// The non-throwing forms keep their contract: a caller that asked for null gets null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_aligned(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocate_aligned(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { free_aligned(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { free_aligned(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept {
  free_aligned(pointer);
}
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept {
  free_aligned(pointer);
}
void operator delete(void* pointer, std::align_val_t, const std::nothrow_t&) noexcept {
  free_aligned(pointer);
}
void operator delete[](void* pointer, std::align_val_t, const std::nothrow_t&) noexcept {
  free_aligned(pointer);
}

#endif  // !defined(QUILLMAR_SANITIZE)
