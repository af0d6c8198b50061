#pragma once
// Handing a newly made object (or null) to the list that takes it over: it is appended at the
// end. Until the list holds it, the object is nobody's: when the node allocation fails the
// object is deleted here, so that a failure never leaves it in no list.
#include <memory>

template <class T, class List>
void HandOver(T* made, List& out) {
  std::unique_ptr<T> held(made);
  out.Add(made);
  held.release();
}
