#include "tests/features/DeleteWatch.h"

#include <cstdlib>
#include <new>

namespace {
constexpr int kCapacity = 1 << 16;
const void* freed[kCapacity];
int freedCount = 0;

void Remember(const void* p) {
  if (p && freedCount < kCapacity) freed[freedCount++] = p;
}
}  // namespace

// new is replaced too, its nothrow form included (the standard library's temporary buffers use
// it), so that every object comes from malloc and goes back to free.
void* operator new(std::size_t size) {
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size ? size : 1);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
  Remember(p);
  std::free(p);
}

void operator delete(void* p) noexcept {
  Remember(p);
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
  Remember(p);
  std::free(p);
}

void watch::Reset() { freedCount = 0; }

bool watch::WasDeleted(const void* object) {
  for (int i = 0; i < freedCount; ++i)
    if (freed[i] == object) return true;
  return false;
}
