// Bend faces whose rails meet a face at a sharp edge: a slot cut into the base up to the bend's
// tangent line, or a window cut through the bend and its leg, leaves both bend faces fillets
// between the base and the leg, turning through the whole bend, the cut's faces outside their
// supports. A bend whose base is cut off at the tangent line blends into nothing on that side
// and is no fillet.
#include "tests/fixtures/CutProfile.h"
#include "tests/framework/lib/cfl/CflTestSupport.h"

namespace {
using cflt::CflSessionTest;
using cflt::Found;
using cflt::OnLBend;

// True when one list holds the face at a and the other every face at bs.
bool SeparatesSides(const QVBODY& body, const CflFeatureData& data, const gp_Pnt& a,
                    const std::vector<gp_Pnt>& bs) {
  const auto holdsAll = [&](const LumoEntList<QVFACE>& side) {
    for (const gp_Pnt& b : bs)
      if (!side.Find(fx::FaceAt(body, b))) return false;
    return true;
  };
  const QVFACE first = fx::FaceAt(body, a);
  return (data.support1.Find(first) && holdsAll(data.support2)) ||
         (data.support2.Find(first) && holdsAll(data.support1));
}

TEST_F(CflSessionTest, CutsMeetingABendAtSharpRailsLeaveItAFillet) {
  // The slot's end face lies on the tangent line x = 20; the window's plane x = 21.2 cuts the
  // bend faces at 37 (inner) and 24 degrees (outer) and takes the leg away over y in [3, 7].
  const struct {
    const char* name;
    TopoDS_Shape shape;
    gp_Pnt cut;  // a point on a face of the cut that meets both bend faces
    std::vector<gp_Pnt> innerLeg, outerLeg;
  } cases[] = {
      {"slot through the base",
       fx::LProfileLess(gp_Pnt(15, 4, -1), gp_Pnt(20, 6, 2)),
       gp_Pnt(20, 5, 0.5),
       {gp_Pnt(22, 5, 10)},
       {gp_Pnt(23, 5, 10)}},
      {"window through the bend and leg",
       fx::LProfileLess(gp_Pnt(21.2, 3, -1), gp_Pnt(30, 7, 30)),
       gp_Pnt(21.2, 5, 0.8),
       {gp_Pnt(22, 1, 10), gp_Pnt(22, 9, 10)},
       {gp_Pnt(23, 1, 10), gp_Pnt(23, 9, 10)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(c.shape);
    Found found;
    cflt::Recognize(fx::FacesOf(body.get()), found);
    ASSERT_EQ(found.outcome.code(), 0);
    const QVFACE cut = fx::FaceAt(body.get(), c.cut);
    ASSERT_FALSE(cut.IsNull());
    for (const double radius : {2.0, 3.0}) {
      SCOPED_TRACE(radius);
      const CflFeature* f = found.Of(fx::FaceAt(body.get(), OnLBend(radius, 10, 1)));
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->GetShape()->value(), radius == 2.0 ? 1 : 2);
      EXPECT_NEAR(static_cast<const CflConstEdgeFillet*>(f->GetShape())->GetAngle(), M_PI / 2,
                  1e-9);
      const CflFeatureData& data = *f->GetData();
      EXPECT_FALSE(data.support1.Find(cut) || data.support2.Find(cut));
      EXPECT_TRUE(SeparatesSides(body.get(), data, gp_Pnt(10, 1, radius == 2.0 ? 1 : 0),
                                 radius == 2.0 ? c.innerLeg : c.outerLeg));
    }
  }
}

TEST_F(CflSessionTest, BendWhoseBaseIsCutOffAtTheTangentLineIsNoFillet) {
  QVHostBody body = fx::Body(fx::LProfileLess(gp_Pnt(-1, -1, -1), gp_Pnt(20, 11, 2)));
  Found found;
  cflt::Recognize(fx::FacesOf(body.get()), found);
  ASSERT_EQ(found.outcome.code(), 0);
  for (const double radius : {2.0, 3.0})
    EXPECT_EQ(found.Of(fx::FaceAt(body.get(), OnLBend(radius, 45))), nullptr) << radius;
}

}  // namespace
