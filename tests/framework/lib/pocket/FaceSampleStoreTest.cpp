// The samples the pocket walks keep per face: the points the face's boundary gives, in its
// order, the heights they give, and never those of a shape the record no longer holds.
#include "framework/lib/pocket/FaceSampleStore_occt.h"
#include "framework/lib/pocket/PocketGeometry_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "tests/framework/lib/pocket/PocketTestSupport.h"

namespace {

// Checks the samples kept per face during a pocket session: their boundary points equal a fresh
// walk of the boundary, and the heights are the same with or without them. Moving the body must
// replace them, even though the face record stays the same object.
std::vector<gp_Pnt> BoundaryPoints(const qv::FaceRec& f) {
  std::vector<gp_Pnt> points;
  qv::ForEachBoundaryPoint(f, false, [&](const gp_Pnt& p, double) { points.push_back(p); });
  return points;
}

void ExpectSame(const std::vector<gp_Pnt>& a, const std::vector<gp_Pnt>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Distance(b[i]), 0.0) << i;
}

double Lowest(qv::FaceRec& f) { return qv::HeightsAlong(f, gp::Origin(), gp::DZ(), {}).lo; }

TEST(FaceSampleStore, KeepsTheFacesBoundaryPointsWhileAPocketSessionIsOpen) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  qv::FaceRec* top = qv::FaceRecOf(fx::FaceAt(body.get(), gp_Pnt(20, 5, 1)));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(qv::KeptSamples(*top), nullptr);
  McPocketInitializeSession();
  // Taken before the samples are looked up, and used as the reference for the later height
  // queries.
  const double lowest = Lowest(*top);
  const qv::FaceSamples* kept = qv::KeptSamples(*top);
  // The boundary list is a separate pointer inside the samples, so both are tested before it is
  // read.
  ASSERT_TRUE(kept && kept->boundary);
  ExpectSame(*kept->boundary, BoundaryPoints(*top));
  EXPECT_EQ(Lowest(*top), lowest);
  McPocketTerminateSession(QVBODY());
  EXPECT_EQ(qv::KeptSamples(*top), nullptr);
  // With the session closed nothing is kept, and the height must still come out identical.
  EXPECT_EQ(Lowest(*top), lowest);
}

TEST(FaceSampleStore, AMovedBodyGivesTheHeightsOfItsNewPlace) {
  const QVHostBody body = fx::Body(fx::Plate());
  qv::FaceRec* top = qv::FaceRecOf(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)));
  ASSERT_NE(top, nullptr);
  McPocketInitializeSession();
  EXPECT_DOUBLE_EQ(Lowest(*top), 1.0);
  ASSERT_EQ(MILBody::Transform(body.get(), QVTransf::translation(QVVector(0, 0, 5))), 1);
  ASSERT_EQ(qv::FaceRecOf(fx::FaceAt(body.get(), gp_Pnt(20, 15, 6))), top);
  // Points left from before the move would still give 1 here instead of 1 + 5 = 6.
  EXPECT_DOUBLE_EQ(Lowest(*top), 6.0);
  ExpectSame(*qv::KeptSamples(*top)->boundary, BoundaryPoints(*top));
  McPocketTerminateSession(QVBODY());
}

}  // namespace
