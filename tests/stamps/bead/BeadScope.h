#pragma once
// A classified region of a bead or rib fixture, the clues a test makes (deleted with the scope)
// and the faces the tests name by points on them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/ZQVUtil.h"
#include "stamps/ZQVStampClue.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"
#include "tests/fixtures/BeadRibFixtures.h"
#include "tests/stamps/services/StampScope.h"

namespace bead {

using FaceList = LumoEntList<QVFACE>;
using ClueList = LumoList<ZQVStampClue*>;

class BeadScope : public st::StampScope {
 public:
  BeadScope(const TopoDS_Shape& shape, const gp_Pnt& reference) : StampScope(shape, reference) {}
  ~BeadScope() {
    for (int i = 0; i < clues.Count(); ++i) delete clues[i];
  }
  // The faces nearest to the points, each once (fillet surfaces are fitted, so not exact).
  FaceList Near(const std::vector<gp_Pnt>& points) const {
    FaceList faces;
    for (const gp_Pnt& p : points) faces.AddUnique(fx::FaceNear(body(), p));
    return faces;
  }
  // The faces of the region that are top or bottom faces: what the stamp recogniser offers.
  FaceList SheetFaces() const { return ZQVUtil::SelectTopOrBottomFaces(tf::FacesOf(body())); }

  ClueList clues;
};

// The clue's bottom face.
inline QVFACE Seed(const ZQVStampClue* clue) {
  return static_cast<const ZQVBlindStampClue*>(clue)->GetBottomFace();
}

// Points on the stamp faces of the capsule bead plates on one side of the sheet (offset 0 the
// top side, 1 the bottom side): the trough on both sides of x = 50, its caps and, when filleted,
// the rim fillets along the trough and round the caps (several points each, the pieces being
// split).
inline std::vector<gp_Pnt> CapsulePoints(double offset, bool filleted) {
  const double deg = 3.14159265358979323846 / 180.0;
  const double axisZ = 2.0, trough = 4.0 + offset, y = 30.0;
  std::vector<gp_Pnt> points = {gp_Pnt(40.0, y, axisZ - trough), gp_Pnt(60.0, y, axisZ - trough)};
  // The rim fillets' tube centre lies 2 below the top, 6 from the trough axis; a point halfway
  // round the fillet lies along the mean of the directions to the top face and to the axis.
  const double tube = 2.0 - offset, centre = std::sqrt(20.0);
  const double dy = -centre / 6.0, dz = 4.0 / 6.0 + 1.0, dn = std::hypot(dy, dz);
  const double rimY = centre + tube * dy / dn, rimZ = -2.0 + tube * dz / dn;
  for (double x = 40.0; filleted && x <= 60.0; x += 20.0) {
    points.push_back(gp_Pnt(x, y + rimY, rimZ));
    points.push_back(gp_Pnt(x, y - rimY, rimZ));
  }
  for (double cap : {30.0, 70.0}) {
    const double out = cap < 50.0 ? -1.0 : 1.0;
    for (double a = -80.0; a <= 80.0; a += 20.0) {
      const double c = std::cos(a * deg), s = std::sin(a * deg);
      points.push_back(
          gp_Pnt(cap + out * trough * 0.6 * c, y + trough * 0.6 * s, axisZ - trough * 0.8));
      if (filleted) points.push_back(gp_Pnt(cap + out * rimY * c, y + rimY * s, rimZ));
    }
  }
  return points;
}

}  // namespace bead
