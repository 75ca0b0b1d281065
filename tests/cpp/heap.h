// A replacement for the global allocator that measures the heap and can be made to fail.

#pragma once

#include <cstddef>
#include <cstdint>

namespace qv::test {

struct Heap {
  std::ptrdiff_t live_bytes = 0;
  std::ptrdiff_t peak_bytes = 0;
  std::size_t allocations_left = SIZE_MAX;
};

// What this thread has allocated.
extern thread_local Heap heap;

}  // namespace qv::test
