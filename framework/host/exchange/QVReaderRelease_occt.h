#pragma once
// Exchange readers freed on a thread of their own. Freeing the model of a large file (its
// entities and the transfer's bindings) takes tens of milliseconds that the caller, who has
// the shape, need not wait for. Internal to the exchange modules.
#include <XSControl_Reader.hxx>
#include <memory>

namespace qv {
// Frees the reader beside the caller. One reader at a time: the one freed before is waited for
// first; the host waits for the last one before its load returns (the module's `settle`).
struct ReleaseReaderAside {
  void operator()(XSControl_Reader* reader) const;
};

template <class Reader>
using AsideReader = std::unique_ptr<Reader, ReleaseReaderAside>;

// Waits until the reader freed last is gone, so that no two readers' lives overlap.
void WaitForReleasedReader();
}  // namespace qv
