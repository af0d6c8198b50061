#pragma once
// Allocation hooks of the list and map nodes. They default to malloc and free; a caller may
// replace both (tests count allocations this way). Whatever pair is installed must match: a
// block from lumoAlloc goes back through lumoFree.
#include <cstddef>

extern void* (*lumoAlloc)(size_t size);
extern void (*lumoFree)(void* block);

namespace qv {
// A block of `size` bytes from lumoAlloc; throws std::bad_alloc when the hook gives none.
void* AllocOrThrow(size_t size);
} // namespace qv
