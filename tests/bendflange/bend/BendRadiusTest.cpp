// ComputeBendRadius from a reference face: the inner radius of the first bend reached, 0.0 on a
// part without bends, failure from a face the thickness cannot be measured from.
#include <gtest/gtest.h>

#include "bendflange/ZQVBendRecognizer.h"
#include "tests/bendflange/bend/BendTestSupport.h"

namespace bendtest {
namespace {

struct RadiusCase {
  const char* name;
  TopoDS_Shape shape;
  gp_Pnt reference;
  int answer;
  double radius;
};

std::vector<RadiusCase> Cases() {
  const fx::Sheet s, thick{2.0, 0.5, 20.0, 15.0, 10.0}, sharp{1.0, 0.0, 20.0, 15.0, 10.0};
  const gp_Pnt bottomOfBase(0.5 * s.base, 0.5 * s.width, 0.0);
  return {
      {"LFromTopFace", fx::LProfile(s), ReferencePoint(s), 1, s.r},
      {"LFromBottomFace", fx::LProfile(s), bottomOfBase, 1, s.r},
      {"ThickTightL", fx::LProfile(thick), ReferencePoint(thick), 1, thick.r},
      {"Z", fx::ZProfile(s), ReferencePoint(s), 1, s.r},
      {"Acute", fx::BentProfile(s, 45.0), ReferencePoint(s), 1, s.r},
      {"Obtuse", fx::BentProfile(s, 135.0), ReferencePoint(s), 1, s.r},
      {"U", fx::UProfile(s), ReferencePoint(s), 1, s.r},
      // A sharp inside corner: the rounded outside has no coaxial partner.
      {"SharpL", fx::LProfile(sharp), ReferencePoint(sharp), 1, 0.0},
      // Only bends of constant radius are measured: a conical bend gives no radius.
      {"Conical", fx::ConicalBend(s, 1.0, 3.0), ReferencePoint(s), 1, 0.0},
      {"SheetBody", fx::LSheet(s), ReferencePoint(s), 1, s.r},
      // The hole's cylinder meets the plate along sharp edges: no bend.
      {"HoleIsNoBend", fx::PlateWithHoleAndCutout(), gp_Pnt(20.0, 5.0, 1.0), 1, 0.0},
      {"PlateWithoutBend", fx::Plate(), gp_Pnt(20.0, 15.0, 1.0), 1, 0.0},
      {"CylinderAsReference", fx::LProfile(s), FirstBendPoint(s, 90.0, 0.0), 0, 0.0},
  };
}

TEST(ComputeBendRadius, InnerRadiusOfTheFirstBendReached) {
  for (const RadiusCase& c : Cases()) {
    const QVHostBody body = fx::Body(c.shape);
    const QVFACE reference = fx::FaceAt(body.get(), c.reference);
    ASSERT_FALSE(reference.IsNull()) << c.name;
    double radius = -1.0;
    EXPECT_EQ(ZQVBendRecognizer::ComputeBendRadius(reference, radius), c.answer) << c.name;
    EXPECT_NEAR(radius, c.radius, 1e-6) << c.name;
  }
}

TEST(ComputeBendRadius, ThroughTheManagerFailsWhereTheRecogniserDoes) {
  const fx::Sheet s;
  const QVHostBody body = fx::Body(fx::LProfile(s));
  double radius = -1.0;
  {
    ZQVRecogManager3 manager(body.get(), fx::FaceAt(body.get(), ReferencePoint(s)));
    EXPECT_EQ(manager.ComputeBendRadius(fx::FaceAt(body.get(), ReferencePoint(s)), radius).code(),
              0);
    EXPECT_NEAR(radius, s.r, 1e-6);
    EXPECT_NE(
        manager.ComputeBendRadius(fx::FaceAt(body.get(), FirstBendPoint(s, 90.0, 0.0)), radius)
            .code(),
        0);
    manager.Terminate(body.get());
  }
}

}  // namespace
}  // namespace bendtest
