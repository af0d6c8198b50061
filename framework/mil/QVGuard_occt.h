#pragma once
// Runs a query over the kernel and turns every kernel failure into the query's failure answer: only
// std::bad_alloc leaves the layer. Layer-internal.
#include <Standard_Failure.hxx>
#include <exception>
#include <new>

namespace qv {
template <class R, class F>
R Guarded(const R& failure, F&& query) {
  try {
    return query();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const Standard_Failure&) {
    return failure;
  } catch (const std::exception&) {
    return failure;
  }
}
}  // namespace qv
