#pragma once

#include <cstdint>

namespace sudsway::bench {

/// How many times this process has called `operator new`, from any thread.
std::uint64_t AllocationCount();

/// Starts or stops noting the call stack of each allocation.
void NoteAllocationSites(bool on);
/// Stops noting, and prints the `count` call sites that made the most of the noted allocations, with how many each
/// made in one of `frames`.
void PrintAllocationSites(int frames, int count);

}  // namespace sudsway::bench
