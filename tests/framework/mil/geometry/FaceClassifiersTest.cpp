// Classifiers and points on face prepared side by side answer what each face answers alone.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <functional>
#include <string>
#include <vector>

#include "framework/mil/MODFace.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"
#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/geometry/GeomTestUtil.h"

namespace {

// Prepares the classifiers of all faces of one body together and compares its answers with those
// of a second body, made from the same shape or file, whose faces are asked without preparation.
// Points, distances and UV values are compared exactly, so a merely close value fails. Faces are
// paired by index, which relies on both bodies listing them in the same order. Further tests
// prepare a body after one of its faces was asked, prepare it twice, and pass a null body.
qv::FaceGeomCache& CacheOf(const QVFACE& f) { return qv::FaceGeomCache::Of(*qv::FaceRecOf(f)); }

// Every face of the prepared body gives, bit for bit, the point on face, the foot of a point off
// it and the UV states on a grid spanning its UV box (border included) that the same face of a
// body never prepared gives.
// The prepared faces are asked in reverse order.
void ExpectSameAsAlone(const QVBODY& prepared, const QVBODY& alone) {
  // Has to come before the first question, or the caches would be filled face by face as in the
  // other body.
  MILFace::PrepareClassifiers(prepared);
  const std::vector<QVFACE> p = gt::FacesOf(prepared), a = gt::FacesOf(alone);
  ASSERT_EQ(p.size(), a.size());
  // The test comes before the decrement, so three faces are visited as 2, 1, 0 and an empty list
  // ends at once without the unsigned index wrapping.
  for (size_t k = p.size(); k-- > 0;) {
    qv::FaceGeomCache& mine = CacheOf(p[k]);
    qv::FaceGeomCache& theirs = CacheOf(a[k]);
    EXPECT_TRUE(mine.IsPrepared()) << "face " << k;
    const gp_Pnt q = mine.PointOnFace(), r = theirs.PointOnFace();
    EXPECT_TRUE(q.X() == r.X() && q.Y() == r.Y() && q.Z() == r.Z()) << "face " << k;
    // The oblique shift, about 0.79 long, takes the point off planes along any of the axes.
    const gp_Pnt off = q.Translated(gp_Vec(0.3, -0.2, 0.7));
    gp_Pnt2d uvMine, uvTheirs;
    double dMine = 0.0, dTheirs = 0.0;
    EXPECT_EQ(mine.ProjectOnFace(off, uvMine, dMine), theirs.ProjectOnFace(off, uvTheirs, dTheirs));
    EXPECT_TRUE(uvMine.X() == uvTheirs.X() && uvMine.Y() == uvTheirs.Y() && dMine == dTheirs)
        << "face " << k;
    // Dividing by 4.0 gives the fractions 0, 0.25, 0.5, 0.75 and 1, so 25 points are classified,
    // 16 of them on the border of the UV box.
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(mine.Classify(mine.AtBoxFraction(i / 4.0, j / 4.0)),
                  theirs.Classify(theirs.AtBoxFraction(i / 4.0, j / 4.0)))
            << "face " << k << " at " << i << "," << j;
  }
}

struct Shape {
  const char* name;
  std::function<TopoDS_Shape()> make;
};

class PreparedFaces : public ::testing::TestWithParam<Shape> {};

TEST_P(PreparedFaces, AnswerAsEachFaceAlone) {
  const TopoDS_Shape shape = GetParam().make();
  // Both bodies share one built shape, so preparation is the only difference between them.
  const QVHostBody prepared = fx::Body(shape), alone = fx::Body(shape);
  ExpectSameAsAlone(prepared.get(), alone.get());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PreparedFaces,
    ::testing::Values(
        Shape{"HoleAndCutout", [] { return fx::PlateWithHoleAndCutout(); }},
        Shape{"BSplineHoleAndCutout",
              [] {
                // The same part with B-spline geometry, so that planes and cylinders are not the
                // only surfaces classified. The flag asks for a copy of the shape.
                return BRepBuilderAPI_NurbsConvert(fx::PlateWithHoleAndCutout(), Standard_True)
                    .Shape();
              }},
        Shape{"ConicalBend", [] { return fx::ConicalBend({}, 2.0, 4.0); }},
        Shape{"DimpledPlate", [] { return fx::DimpledPlate(); }}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(PreparedFaces, RealPart) {
  const std::string path = std::string(ZQV_CORPUS_DIR) + "/macad-ImportedDoubleBendSection_Source.brep";
  const QVHostBody prepared(path.c_str()), alone(path.c_str());
  if (!prepared || !alone) GTEST_SKIP() << "no corpus part at " << path;
  ExpectSameAsAlone(prepared.get(), alone.get());
}

TEST(PreparedFaces, AFaceAskedFirstAndARepeatedPreparationKeepTheirAnswers) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE first = gt::FacesOf(body.get()).front();
  // This question comes before any preparation, so the answer given then must survive both calls
  // below.
  const QVPosition before = MOD_FACE(first).getPointOnFace();
  MILFace::PrepareClassifiers(body.get());
  MILFace::PrepareClassifiers(body.get());
  const QVPosition after = MOD_FACE(first).getPointOnFace();
  EXPECT_TRUE(before.x() == after.x() && before.y() == after.y() && before.z() == after.z());
}

// Passes if the call returns without throwing or crashing.
TEST(PreparedFaces, NullBodyIsIgnored) { MILFace::PrepareClassifiers(QVBODY()); }

}  // namespace
