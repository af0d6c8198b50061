#pragma once
// Features built by hand on fixture faces, for the tests of the feature-set utilities and the
// main recogniser's queries, and the lookup of fixture faces by a point on them.
#include <gp_Pnt.hxx>
#include <initializer_list>

#include "features/ZQVBendData.h"
#include "features/ZQVEntity.h"
#include "features/ZQVFeatureData.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"
#include "tests/fixtures/Fixtures.h"

namespace mt {

using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;

inline FaceList Faces(const QVBODY& body, std::initializer_list<gp_Pnt> points) {
  FaceList out;
  for (const gp_Pnt& p : points) out.Add(fx::FaceAt(body, p));
  return out;
}

// A feature of the kind with the given top and bottom faces (the caller deletes it).
template <class Kind>
Kind* Make(const FaceList& top, const FaceList& bottom) {
  Kind* feature = new Kind();
  LumoList<ZQVEntity*> t;
  LumoList<ZQVEntity*> b;
  ZQVUtil::FacesToEntities(top, t);
  ZQVUtil::FacesToEntities(bottom, b);
  feature->SetTopEntities(t);
  feature->SetBottomEntities(b);
  return feature;
}

// A cylindrical bend with axis, radius and angle.
inline ZQVCylindricalBendData* Bend(const QVUnitVector& axis, double radius, double angle) {
  auto* bend = new ZQVCylindricalBendData();
  bend->SetBendAxis(axis);
  bend->SetBendRadius(radius);
  bend->SetBendAngle(angle);
  return bend;
}

inline FeatureList List(std::initializer_list<ZQVFeatureData*> features) {
  FeatureList out;
  for (ZQVFeatureData* f : features) out.Add(f);
  return out;
}

// Deletes the features when the test ends.
struct Owned {
  FeatureList features;
  ~Owned() {
    for (int i = 0; i < features.Count(); ++i) delete features[i];
  }
  template <class F>
  F* operator()(F* feature) {
    features.Add(feature);
    return feature;
  }
};

}  // namespace mt
