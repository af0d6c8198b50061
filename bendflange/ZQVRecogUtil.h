#pragma once
// The shape of the library's stateless recogniser and utility objects: no fields, a virtual
// destructor only. Callers build one on their stack, call its operations and let it go.
class ZQVRecogUtil {
 public:
  virtual ~ZQVRecogUtil() = default;
};
