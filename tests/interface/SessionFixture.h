#pragma once
// A 40 x 30 x 1 plate and its faces, for the tests of the managers, the session and the
// options.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "foundation/LumoList.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/Fixtures.h"

class PlateTest : public ::testing::Test {
 protected:
  PlateTest() : body(fx::Body(fx::Plate())) { MOD_BODY(body.get()).all_faces(faces); }

  // The list of the plate's faces at the given positions.
  LumoEntList<QVFACE> Faces(std::initializer_list<int> positions) const {
    LumoEntList<QVFACE> out;
    for (int i : positions) out.Add(faces[i]);
    return out;
  }

  QVHostBody body;
  LumoEntList<QVFACE> faces;
};

// The faces of a list, for comparisons.
inline std::vector<QVFACE> AsVector(const LumoEntList<QVFACE>& list) {
  std::vector<QVFACE> v;
  for (int i = 0; i < list.Count(); ++i) v.push_back(list[i]);
  return v;
}
