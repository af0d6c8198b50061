#pragma once
// Stand-in entity records for container tests: handles need only a record of the right kind.
#include "framework/mil/QVHandles.h"

struct TestRec : qv::EntityRec {
  explicit TestRec(qv::EntityKind kind = qv::EntityKind::Face) : EntityRec(kind) {}
};
