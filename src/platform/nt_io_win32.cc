// NtReadFile and NtWriteFile loops; ntdll exports them, but mingw's headers do not declare them.
#include "platform/nt_io_win32.h"

#include <winternl.h>

#include <algorithm>

extern "C" {
// The native read and write: `event`, `apc_routine`, `apc_context`, `byte_offset` and `key`
// are left null here, so a synchronous handle reads or writes at its current position.
NTSTATUS NTAPI NtReadFile(HANDLE file, HANDLE event, PIO_APC_ROUTINE apc_routine, PVOID apc_context,
                          PIO_STATUS_BLOCK status, PVOID buffer, ULONG length,
                          PLARGE_INTEGER byte_offset, PULONG key);
NTSTATUS NTAPI NtWriteFile(HANDLE file, HANDLE event, PIO_APC_ROUTINE apc_routine,
                           PVOID apc_context, PIO_STATUS_BLOCK status, PVOID buffer, ULONG length,
                           PLARGE_INTEGER byte_offset, PULONG key);
}

namespace quillmar::platform {
namespace {

constexpr NTSTATUS kStatusPending = 0x00000103;
constexpr NTSTATUS kStatusEndOfFile = static_cast<NTSTATUS>(0xC0000011);
constexpr NTSTATUS kStatusPipeBroken = static_cast<NTSTATUS>(0xC000014B);

// Transfer in pieces of this size; one call takes at most a ULONG of bytes anyway.
constexpr std::size_t kChunk = 1 << 20;

// A handle opened for overlapped use answers "pending"; then wait for the call to finish.
NTSTATUS finished(HANDLE handle, NTSTATUS status, const IO_STATUS_BLOCK& io) {
  if (status != kStatusPending) return status;
  if (::WaitForSingleObject(handle, INFINITE) != WAIT_OBJECT_0) return status;
  return io.Status;
}

DWORD win32_error(NTSTATUS status) { return ::RtlNtStatusToDosError(status); }

}  // namespace

DWORD read_to_end(HANDLE handle, std::string& bytes) {
  std::string chunk(kChunk, '\0');
  for (;;) {
    IO_STATUS_BLOCK io{};
    NTSTATUS status = NtReadFile(handle, nullptr, nullptr, nullptr, &io, chunk.data(),
                                 static_cast<ULONG>(chunk.size()), nullptr, nullptr);
    status = finished(handle, status, io);
    if (status == kStatusEndOfFile || status == kStatusPipeBroken) return 0;
    if (!NT_SUCCESS(status)) return win32_error(status);
    if (io.Information == 0) return 0;
    bytes.append(chunk.data(), std::min<std::size_t>(io.Information, chunk.size()));
  }
}

DWORD write_whole(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t piece = std::min(bytes.size(), kChunk);
    IO_STATUS_BLOCK io{};
    NTSTATUS status = NtWriteFile(handle, nullptr, nullptr, nullptr, &io,
                                  const_cast<char*>(bytes.data()), static_cast<ULONG>(piece),
                                  nullptr, nullptr);
    status = finished(handle, status, io);
    if (!NT_SUCCESS(status)) return win32_error(status);
    // A write that takes nothing would loop for ever.
    if (io.Information == 0) return ERROR_WRITE_FAULT;
    bytes.remove_prefix(std::min<std::size_t>(io.Information, bytes.size()));
  }
  return 0;
}

}  // namespace quillmar::platform
