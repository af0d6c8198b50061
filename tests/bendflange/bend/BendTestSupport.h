#pragma once
// Points on the faces of the bent fixtures and the bends a recognition through
// ZQVRecogManager3 hands back, read into plain values.
#include <gtest/gtest.h>

#include <cmath>
#include <gp_Pnt.hxx>
#include <vector>

#include "features/ZQVBend.h"
#include "features/ZQVFeature.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVConstants.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/fixtures/Fixtures.h"

namespace bendtest {

using FaceList = LumoEntList<QVFACE>;

// The profiles lie in the x-z plane and are extruded along +y; the base leg's top face (z = t)
// is the reference face, the first bend turns up about the axis through (base, y, t + r).
inline gp_Pnt ReferencePoint(const fx::Sheet& s) { return gp_Pnt(0.5 * s.base, 0.5 * s.width, s.t); }

// A point in the middle of the first bend's inner (offset 0) or outer (offset t) cylinder.
inline gp_Pnt FirstBendPoint(const fx::Sheet& s, double angleDeg, double offset) {
  const double half = 0.5 * angleDeg * QV_PI / 180.0, rho = s.r + offset;
  return gp_Pnt(s.base + rho * std::sin(half), 0.5 * s.width, s.t + s.r - rho * std::cos(half));
}

struct BendView {
  int type = 0;  // 4 cylindrical, 5 conical (every bend answers the family code 3)
  double radius = -1.0, majorRadius = -1.0, angleDeg = -1.0;
  double axis[3] = {0, 0, 0};
  FaceList top, bottom;
  int supports = 0;
  std::vector<int> orientations;
};

inline FaceList FacesOf(const LumoList<ZQVEntity*>& entities) {
  FaceList faces;
  ZQVUtil::EntitiesToFaces(entities, faces);
  return faces;
}

inline BendView ViewOf(const ZQVBend& bend) {
  BendView v;
  if (auto* c = dynamic_cast<const ZQVCylindricalBend*>(&bend)) {
    v.type = 4;
    v.radius = c->GetBendRadius();
  }
  if (auto* c = dynamic_cast<const ZQVConicalBend*>(&bend)) {
    v.type = 5;
    v.radius = c->GetMinorBendRadius();
    v.majorRadius = c->GetMajorBendRadius();
  }
  v.angleDeg = bend.GetBendAngle() * 180.0 / QV_PI;
  bend.GetBendAxis(v.axis);
  LumoList<ZQVEntity*> entities;
  bend.GetTopEntities(entities);
  v.top = FacesOf(entities);
  bend.GetBottomEntities(entities);
  v.bottom = FacesOf(entities);
  for (int set = 1; set <= 2; ++set) {
    LumoList<ZQVFeature*> supports;
    LumoList<int*> orientations;
    if (set == 1) bend.GetSupportFeatures1(supports, orientations);
    else bend.GetSupportFeatures2(supports, orientations);
    v.supports += supports.Count();
    for (int i = 0; i < orientations.Count(); ++i)
      if (orientations[i]) v.orientations.push_back(*orientations[i]);
  }
  return v;
}

// The bends of one recognition of the body from the face at the reference point.
inline std::vector<BendView> RecognizeBends(const QVBODY& body, const gp_Pnt& reference,
                                            double thickness) {
  std::vector<BendView> bends;
  ZQVRecogManager3 manager(body, fx::FaceAt(body, reference));
  EXPECT_EQ(manager.RecognizeFeatures(thickness).code(), 0);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  for (int i = 0; i < features.Count(); ++i)
    if (auto* bend = dynamic_cast<const ZQVBend*>(features[i])) bends.push_back(ViewOf(*bend));
  manager.Terminate(body);
  return bends;
}

}  // namespace bendtest
