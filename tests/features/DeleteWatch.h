#pragma once
// Tells whether an object was deleted, for the objects the tests cannot observe otherwise (the
// registry's handles, a connector's constituents, a feature's entity records). This executable
// replaces the global operators new and delete, and delete remembers the addresses it frees
// since the last Reset.
namespace watch {
void Reset();
bool WasDeleted(const void* object);
}  // namespace watch
