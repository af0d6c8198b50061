/*
 * Holds the two allocation hooks and reads the current one at each request, so a replacement
 * applies from the next block on.
 */
#include "framework/util/QVAlloc.h"

#include <cstdlib>
#include <new>

namespace {
void* MallocBlock(size_t size) { return std::malloc(size); }
void FreeBlock(void* block) { std::free(block); }
} // namespace

void* (*lumoAlloc)(size_t) = &MallocBlock;
void (*lumoFree)(void*) = &FreeBlock;

namespace qv {
void* AllocOrThrow(size_t size) {
  void* block = lumoAlloc(size);
  if (!block) throw std::bad_alloc();
  return block;
}
} // namespace qv
