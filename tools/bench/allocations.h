#pragma once

#include <cstdint>

namespace sudsway::bench {

/// How many times this process has called `operator new`, from any thread.
std::uint64_t AllocationCount();

}  // namespace sudsway::bench
