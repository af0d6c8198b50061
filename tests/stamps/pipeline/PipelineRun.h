#pragma once
// Whole recognitions of stamped bodies read back for the pipeline tests: where the stamps and
// walls of a result are, and the checks every stamped result must pass.
#include <gtest/gtest.h>

#include <vector>

#include "tests/main/recognizer/InvariantCheck.h"
#include "tests/stamps/userstamps/StampRun.h"

namespace pl {

using FaceList = LumoEntList<QVFACE>;

inline bool IsStampKind(ZQVFeatureType type) {
  return (type >= ZQV_FEATURE_BEAD_STAMP && type <= ZQV_FEATURE_FLANGED_CUTOUT) ||
         type == ZQV_FEATURE_USER_STAMP;
}

// The places in the result of the features of the kind (any stamp kind for ZQV_FEATURE_STAMP).
inline std::vector<int> PlacesOf(const mt::RunResult& r, ZQVFeatureType kind) {
  std::vector<int> places;
  for (size_t i = 0; i < r.features.size(); ++i) {
    const ZQVFeatureType type = r.features[i].type;
    if (type == kind || (kind == ZQV_FEATURE_STAMP && IsStampKind(type))) places.push_back(int(i));
  }
  return places;
}

// Every face of the body in exactly one output, and no face of a stamp held by another
// feature: no wall or bend is left on a stamp face.
inline void ExpectFacesAccountedFor(const QVBODY& body, const mt::RunResult& r) {
  mt::ExpectEachFaceInOneOutput(body, r);
  for (const mt::FeatureView& f : r.features)
    for (int i = 0; IsStampKind(f.type) && i < f.all.Count(); ++i)
      EXPECT_EQ(1, r.Owners(f.all[i])) << "face " << MOD_FACE(f.all[i]).GetPersistentTag();
}

// The stamp at place sits on the seat face alone (tag -1: a top face) and rests on the wall at
// place wall alone, found through that face.
inline void ExpectSeatedOn(const st::StampRun& r, int place, const QVFACE& seat, int wall) {
  const st::StampView& v = r.stamps.at(place);
  EXPECT_TRUE(st::SameFaces(FaceList().Add(seat), v.topSupports));
  EXPECT_EQ(std::vector<int>{-1}, v.tags);
  EXPECT_EQ(std::vector<int>{wall}, v.supports.places);
  EXPECT_EQ(std::vector<int>{-1}, v.supports.orientations);
}

}  // namespace pl
