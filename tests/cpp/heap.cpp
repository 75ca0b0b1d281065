#include "tests/cpp/heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

thread_local qv::test::Heap qv::test::heap;

using qv::test::heap;

void* operator new(std::size_t size) {
  if (heap.allocations_left == 0) throw std::bad_alloc();
  --heap.allocations_left;
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  heap.live_bytes += static_cast<std::ptrdiff_t>(malloc_usable_size(block));
  heap.peak_bytes = std::max(heap.peak_bytes, heap.live_bytes);
  return block;
}

void operator delete(void* block) noexcept {
  heap.live_bytes -= static_cast<std::ptrdiff_t>(malloc_usable_size(block));
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
