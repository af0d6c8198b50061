#pragma once
// A classified region of a fixture body (fillet attributes and face classification, as the
// main recogniser prepares it) with the feature ownership attribute defined, and the features a
// test makes by hand: recorded on their faces when asked, deleted when the scope ends.
#include <gtest/gtest.h>

#include <vector>

#include "features/ZQVStampData.h"
#include "features/ZQVWallData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "tests/bendflange/flange/RegionScope.h"
#include "tests/main/recognizer/MainTestUtil.h"
#include "tests/stamps/StampTestUtil.h"

namespace st {

using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;

class StampScope : public flangetest::RegionScope {
 public:
  StampScope(const TopoDS_Shape& shape, const gp_Pnt& reference)
      : RegionScope(shape, reference, 1.0) {
    ZQVFeatureAttrib::DefineType(At(reference));
  }
  ~StampScope() {
    ZQVUtil::DeleteFeatureList(made_);
    ZQVFeatureAttrib::DeleteType();
  }

  // The faces at the points, in order.
  FaceList Faces(const std::vector<gp_Pnt>& points) const {
    FaceList faces;
    for (const gp_Pnt& p : points) faces.Add(At(p));
    return faces;
  }
  // A new feature of the kind with the faces at the points as top and bottom faces; recorded on
  // those faces when record is set.
  template <class Kind>
  Kind* Make(const std::vector<gp_Pnt>& top, const std::vector<gp_Pnt>& bottom, bool record) {
    Kind* feature = mt::Make<Kind>(Faces(top), Faces(bottom));
    made_.Add(feature);
    if (record) ZQVFeatureAttrib::AttachFeatures(FeatureList().Add(feature));
    return feature;
  }

 private:
  FeatureList made_;
};

// The stamp's top support faces with their tag values; the two lists must be as long.
inline std::vector<int> TopSupports(const ZQVStampData* stamp, FaceList& faces) {
  LumoList<int*> tags;
  stamp->GetTopSupportFaces(faces, tags);
  EXPECT_EQ(faces.Count(), tags.Count());
  return Values(tags);
}

// The stamp's supports with their orientation values; the two lists must be as long.
inline std::vector<int> Supports(const ZQVStampData* stamp, FeatureList& features) {
  LumoList<int*> orientations;
  stamp->GetSupportFeatures(features, orientations);
  EXPECT_EQ(features.Count(), orientations.Count());
  return Values(orientations);
}

// Top support faces with new tags of the given values (the stamp owns them afterwards).
inline void SetTopSupports(ZQVStampData* stamp, const FaceList& faces,
                           const std::vector<int>& tags) {
  LumoList<int*> ints;
  for (int tag : tags) ints.Add(new int(tag));
  stamp->SetTopSupportFaces(faces, ints);
}

}  // namespace st
