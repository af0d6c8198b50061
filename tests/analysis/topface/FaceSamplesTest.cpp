// Sample points of a face with their normals and on-face answers kept.
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gtest/gtest.h>

#include "analysis/ZQVFaceSamples.h"
#include "foundation/ZQVUtil.h"
#include "tests/analysis/topface/TopFaceTestSupport.h"

namespace {

using PointList = ZQVFaceSamples::PointList;

// Points of the plate's top face (z = 1, x in [0, 40], y in [0, 30]).
struct TopPoints {
  QVPosition inside{20, 15, 1};
  QVPosition corner{0, 0, 1};
  QVPosition beside{50, 15, 1};  // on the top face's plane, off the face
  QVPosition below{20, 15, 0};   // on the bottom face
};

PointList ListOf(std::initializer_list<QVPosition*> points) {
  PointList list;
  for (QVPosition* p : points) list.Add(p);
  return list;
}

TEST(FaceSamples, NormalsAreTheFacesAndTheFirstAnswersAreKept) {
  tf::PlateFaces plate;
  TopPoints p;
  const MOD_FACE top(plate.top);
  ZQVFaceSamples samples(top, ListOf({&p.inside, &p.beside}));
  ASSERT_EQ(samples.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(samples.Normal(i), top.normal(samples.Point(i))) << i;
    EXPECT_EQ(&samples.Normal(i), &samples.Normal(i)) << i;
  }
  // The samples copied the points: a later change to the caller's points is not seen.
  p.inside = p.beside;
  EXPECT_FALSE(samples.AllOffFace());
  EXPECT_FALSE(samples.AllOffFace());
}

TEST(FaceSamples, AllOffFaceCountsBoundaryPointsAndNullEntriesAsNotOff) {
  tf::PlateFaces plate;
  TopPoints p;
  struct Case {
    const char* name;
    PointList points;
    bool allOff;
  };
  const Case cases[] = {
      {"beside", ListOf({&p.beside}), true},
      {"other face", ListOf({&p.beside, &p.below}), true},
      {"inside", ListOf({&p.beside, &p.inside}), false},
      {"corner on the boundary", ListOf({&p.beside, &p.corner}), false},
      {"null entry", ListOf({&p.beside, nullptr}), false},
      {"no entry", ListOf({}), true},
  };
  for (const Case& c : cases) {
    ZQVFaceSamples samples(plate.top, c.points);
    EXPECT_EQ(samples.AllOffFace(), c.allOff) << c.name;
  }
  EXPECT_TRUE(ZQVFaceSamples::IsOnBoundary(plate.top, p.corner));
  EXPECT_FALSE(ZQVFaceSamples::IsOnBoundary(plate.top, p.inside));
}

// A grid walked node by node shows the points, in the order, that the list of the grid points on
// the face gives: on a rectangle every node, on a disc cap only the nodes on the disc.
TEST(FaceSamples, AGridShowsTheGridPointsOnTheFace) {
  tf::PlateFaces plate;
  const QVHostBody cylinder =
      fx::Body(BRepPrimAPI_MakeCylinder(gp_Ax2(gp::Origin(), gp::DZ()), 5.0, 10.0).Shape());
  const QVFACE faces[] = {plate.top, fx::FaceAt(cylinder.get(), gp_Pnt(0, 0, 10))};
  for (const QVFACE& face : faces) {
    PointList listed;
    ZQVUtil::GetGridPointsOnFace(face, 4, listed);
    ZQVFaceSamples grid = ZQVFaceSamples::OfGrid(face, 4);
    EXPECT_FALSE(grid.IsEmpty());
    PointList walked;
    for (int i = 0; i < grid.Count(); ++i)
      if (grid.HasPoint(i)) walked.Add(new QVPosition(grid.Point(i)));
    ASSERT_EQ(walked.Count(), listed.Count());
    for (int i = 0; i < listed.Count(); ++i) EXPECT_EQ(*walked[i], *listed[i]) << i;
    EXPECT_FALSE(grid.AllOffFace());
    for (PointList* list : {&listed, &walked})
      for (int i = 0; i < list->Count(); ++i) delete (*list)[i];
  }
  EXPECT_TRUE(ZQVFaceSamples::OfGrid(plate.top, 0).IsEmpty());
}

}  // namespace
