#pragma once
// Common base of the modeler-interface wrappers: a wrapper is a handle with the queries of its
// kind. Wrappers convert from and to their handle. A wrapper on a null or dead handle answers
// every query with its null, zero or empty answer.
#include "framework/mil/MILEntList.h"
#include "framework/mil/QVHandles.h"

template <class H>
class MODWrapper {
public:
  MODWrapper() = default;
  MODWrapper(const H& h) : h_(h) {}
  const H& entity() const { return h_; }
  operator const H&() const { return h_; }
  bool IsNull() const { return !h_.IsLive(); }
  bool operator==(const MODWrapper& o) const { return h_ == o.h_; }
  bool operator!=(const MODWrapper& o) const { return h_ != o.h_; }

protected:
  H h_;
};
