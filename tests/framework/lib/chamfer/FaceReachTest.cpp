// The reach of a face holds every point the face holds: its inner sample points and points at
// its vertices and around them, where the classifier answers on (beside the boundary), on the
// planes, cylinders and cones of chamfered and bent fixtures.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFaceReach.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "tests/fixtures/ChamferBodies.h"
#include "tests/fixtures/FaceLists.h"
#include "tests/fixtures/Fixtures.h"

namespace {

bool Inside(const QVBox& box, const QVPosition& p) {
  for (int i = 0; i < 3; ++i)
    if (p.coordinate(i) < box.low().coordinate(i) || p.coordinate(i) > box.high().coordinate(i))
      return false;
  return true;
}

// The points of face to check: the 5 x 5 grid points on it, its vertices and the points at
// 1e-7 to 1e-3 from each vertex along the 26 directions of a cube's faces, edges and corners.
LumoList<QVPosition*> PointsOf(const MOD_FACE& face) {
  LumoList<QVPosition*> points;
  ZQVUtil::GetGridPointsOnFace(face, 5, points);
  LumoEntList<QVVERTEX> vertices;
  face.all_vertices(vertices);
  for (int i = 0; i < vertices.Count(); ++i) {
    const QVPosition v = MOD_VERTEX(vertices[i]).position();
    points.Add(new QVPosition(v));
    for (int x = -1; x <= 1; ++x)
      for (int y = -1; y <= 1; ++y)
        for (int z = -1; z <= 1; ++z)
          for (double d : {1e-7, 1e-5, 1e-3})
            if (x || y || z) points.Add(new QVPosition(v + d * QVVector(x, y, z)));
  }
  return points;
}

struct ReachCase {
  std::string name;
  std::function<TopoDS_Shape()> build;
};

class Reach : public testing::TestWithParam<ReachCase> {};

TEST_P(Reach, HoldsEveryPointTheFaceHolds) {
  const QVHostBody body = fx::Body(GetParam().build());
  const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
  ASSERT_GT(faces.Count(), 0);
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    const QVBox reach = CflFaceReach(faces[i]);
    ASSERT_FALSE(reach.is_empty()) << GetParam().name << ", face " << i;
    LumoList<QVPosition*> points = PointsOf(face);
    for (int j = 0; j < points.Count(); ++j) {
      if (!face.isOnFace(*points[j])) continue;
      EXPECT_TRUE(Inside(reach, *points[j])) << GetParam().name << ", face " << i;
    }
    for (int j = 0; j < points.Count(); ++j) delete points[j];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Reach,
    testing::Values(ReachCase{"2 x 2 countersunk holes",
                              [] { return fx::PlateWithCountersunkHoles(2, 20.0, 2.0, 3.0, 1.0); }},
                    ReachCase{"rounded outline chamfered",
                              [] { return fx::RoundedPlateWithOutlineChamfer({}, 5.0, 0.5); }},
                    ReachCase{"L profile t=1 r=2", [] { return fx::LProfile(); }},
                    ReachCase{"conical bend r 2..4", [] { return fx::ConicalBend({}, 2.0, 4.0); }}),
    [](const testing::TestParamInfo<ReachCase>& i) { return "case" + std::to_string(i.index); });

TEST(ReachOfNoFace, IsEmpty) { EXPECT_TRUE(CflFaceReach(QVFACE()).is_empty()); }

}  // namespace
