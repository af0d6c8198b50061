// The boundary points the pocket walks keep per face: the points the face's boundary gives, in
// its order, and never those of a shape the record no longer holds.
#include "framework/lib/pocket/BoundaryPointStore_occt.h"
#include "framework/lib/pocket/PocketGeometry_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "tests/framework/lib/pocket/PocketTestSupport.h"

namespace {

// Checks that boundary points are kept per face only while a pocket session is open, and that they
// follow the face when its body moves. The reference is a fresh walk of the face's boundary,
// compared point by point with the kept list.
std::vector<gp_Pnt> BoundaryPoints(const qv::FaceRec& f) {
  std::vector<gp_Pnt> points;
  qv::ForEachBoundaryPoint(f, false, [&](const gp_Pnt& p, double) { points.push_back(p); });
  return points;
}

// The distance must be exactly zero, so both order and coordinates have to match; the size check
// keeps the index in range.
void ExpectSame(const std::vector<gp_Pnt>& a, const std::vector<gp_Pnt>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Distance(b[i]), 0.0) << i;
}

double Lowest(qv::FaceRec& f) { return qv::HeightsAlong(f, gp::Origin(), gp::DZ(), {}).lo; }

TEST(BoundaryPointStore, KeepsTheFacesBoundaryPointsWhileAPocketSessionIsOpen) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  qv::FaceRec* top = qv::FaceRecOf(fx::FaceAt(body.get(), gp_Pnt(20, 5, 1)));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(qv::KeptBoundaryPoints(*top), nullptr);
  McPocketInitializeSession();
  const std::vector<gp_Pnt>* kept = qv::KeptBoundaryPoints(*top);
  ASSERT_NE(kept, nullptr);
  ExpectSame(*kept, BoundaryPoints(*top));
  // The same address again: a second request returns the stored list instead of building another.
  EXPECT_EQ(qv::KeptBoundaryPoints(*top), kept);
  McPocketTerminateSession(QVBODY());
  EXPECT_EQ(qv::KeptBoundaryPoints(*top), nullptr);
}

TEST(BoundaryPointStore, AMovedBodyGivesTheHeightsOfItsNewPlace) {
  const QVHostBody body = fx::Body(fx::Plate());
  qv::FaceRec* top = qv::FaceRecOf(fx::FaceAt(body.get(), gp_Pnt(20, 15, 1)));
  ASSERT_NE(top, nullptr);
  McPocketInitializeSession();
  EXPECT_DOUBLE_EQ(Lowest(*top), 1.0);
  ASSERT_EQ(MILBody::Transform(body.get(), QVTransf::translation(QVVector(0, 0, 5))), 1);
  // The record must be the same object after the move; only then could it still carry points from
  // the old place.
  ASSERT_EQ(qv::FaceRecOf(fx::FaceAt(body.get(), gp_Pnt(20, 15, 6))), top);
  // The top was at z = 1 and moved up by 5.
  EXPECT_DOUBLE_EQ(Lowest(*top), 6.0);
  ExpectSame(*qv::KeptBoundaryPoints(*top), BoundaryPoints(*top));
  McPocketTerminateSession(QVBODY());
}

}  // namespace
