// The convexity worked out with the face preparation answers, bit for bit, what an edge of a
// body never prepared answers, through whichever use it is first asked; it leaves the edges of
// free-form faces to their queries and gives way when the controls change.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <ShapeCustom.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/mil/MILControls.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/geometry/EdgeGeomCache_occt.h"
#include "tests/fixtures/Corpus.h"
#include "tests/fixtures/Fixtures.h"

namespace {

std::uint64_t Bits(double d) {
  std::uint64_t b = 0;
  std::memcpy(&b, &d, sizeof d);
  return b;
}

const std::vector<qv::EdgeRec*>& EdgesOf(const QVBODY& b) {
  return qv::BodyRecOf(b)->ctx->Edges();
}

// Edges with a convexity worked out ahead.
int EdgesAhead(const QVBODY& b) {
  int n = 0;
  for (const qv::EdgeRec* e : EdgesOf(b)) n += e->geom && e->geom->Ahead();
  return n;
}

// Edges in map order or reversed, and the uses of each in order or reversed, asked of both
// bodies alike: the first use asked decides the lazy answer.
void ExpectSameAnswers(const QVBODY& prepared, const QVBODY& alone, bool reversed) {
  const std::vector<qv::EdgeRec*>& p = EdgesOf(prepared);
  const std::vector<qv::EdgeRec*>& a = EdgesOf(alone);
  ASSERT_EQ(p.size(), a.size());
  for (size_t i = 0; i < p.size(); ++i) {
    const size_t k = reversed ? p.size() - 1 - i : i;
    ASSERT_EQ(p[k]->coedges.size(), a[k]->coedges.size());
    for (size_t j = 0; j < p[k]->coedges.size(); ++j) {
      const size_t u = reversed ? p[k]->coedges.size() - 1 - j : j;
      double angleP = -1.0, angleA = -1.0;
      const int codeP = MOD_COEDGE(QVCOEDGE(p[k]->coedges[u])).edge_mid_convexity(angleP);
      const int codeA = MOD_COEDGE(QVCOEDGE(a[k]->coedges[u])).edge_mid_convexity(angleA);
      EXPECT_EQ(codeP, codeA) << "edge " << k << " use " << u;
      EXPECT_EQ(Bits(angleP), Bits(angleA)) << "edge " << k << " use " << u;
    }
  }
}

// A box whose first face is turned over: the uses of its edges run in the sense of those of the
// neighbour faces, so the sense of a sharp edge depends on the use asked.
TopoDS_Shape BoxWithATurnedFace() {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  BRep_Builder b;
  TopoDS_Shell shell;
  b.MakeShell(shell);
  bool first = true;
  for (TopExp_Explorer x(box, TopAbs_FACE); x.More(); x.Next(), first = false)
    b.Add(shell, first ? x.Current().Reversed() : x.Current());
  TopoDS_Solid solid;
  b.MakeSolid(solid);
  b.Add(solid, shell);
  return solid;
}

struct Shape {
  const char* name;
  std::function<TopoDS_Shape()> make;
  bool analytic;  // every edge lies between analytic faces on an analytic curve
};

class ConvexityAhead : public ::testing::TestWithParam<Shape> {};

TEST_P(ConvexityAhead, AnswersAsAnEdgeNeverPrepared) {
  const TopoDS_Shape shape = GetParam().make();
  for (const bool reversed : {false, true}) {
    const QVHostBody prepared = fx::Body(shape), alone = fx::Body(shape);
    MILFace::PrepareClassifiers(prepared.get());
    const int ahead = EdgesAhead(prepared.get());
    if (GetParam().analytic)
      EXPECT_GT(ahead, 0);
    else
      EXPECT_EQ(ahead, 0) << "free-form faces are left to the queries";
    ExpectSameAnswers(prepared.get(), alone.get(), reversed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ConvexityAhead,
    ::testing::Values(
        Shape{"HoleAndCutout", [] { return fx::PlateWithHoleAndCutout(); }, true},
        Shape{"LProfile", [] { return fx::LProfile(); }, true},
        Shape{"ConicalBend", [] { return fx::ConicalBend({}, 2.0, 4.0); }, true},
        Shape{"CylinderSeam", [] { return BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape(); }, true},
        Shape{"DimpledPlate", [] { return fx::DimpledPlate(); }, true},
        Shape{"BoxWithATurnedFace", BoxWithATurnedFace, true},
        Shape{"BSplineHoleAndCutout",
              [] {
                return BRepBuilderAPI_NurbsConvert(fx::PlateWithHoleAndCutout(), Standard_True)
                    .Shape();
              },
              false},
        Shape{"BSplineFacesOnLines",
              [] {
                return ShapeCustom::ConvertToBSpline(fx::Plate(), Standard_True, Standard_True,
                                                     Standard_True, Standard_True);
              },
              false}),
    [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(ConvexityAhead, EveryEdgeOfABoxIsWorkedOut) {
  const QVHostBody body = fx::Body(fx::Plate());
  MILFace::PrepareClassifiers(body.get());
  EXPECT_EQ(EdgesAhead(body.get()), 12);
}

// Sets the smooth angle for the life of the guard.
class SmoothAngle {
 public:
  explicit SmoothAngle(double a) : previous_(MILControls::GetSmoothAngle()) {
    MILControls::SetSmoothAngle(a);
  }
  ~SmoothAngle() { MILControls::SetSmoothAngle(previous_); }

 private:
  double previous_;
};

// Under a smooth angle above the right angle, the normals of the box edges count as opposed
// (code 8): the convexity worked out under the old angle (0) must not answer.
TEST(ConvexityAhead, ChangedControlsGiveTheAnswerComputedAnew) {
  const QVHostBody prepared = fx::Body(fx::Plate()), alone = fx::Body(fx::Plate());
  MILFace::PrepareClassifiers(prepared.get());
  const SmoothAngle wide(1.6);
  const QVCOEDGE c(EdgesOf(prepared.get()).front()->coedges.front());
  EXPECT_EQ(MOD_COEDGE(c).edge_mid_convexity(), 8);
  ExpectSameAnswers(prepared.get(), alone.get(), false);
}

TEST(ConvexityAhead, RealPart) {
  const std::string path =
      std::string(ZQV_CORPUS_DIR) + "/macad-ImportedDoubleBendSection_Source.brep";
  const QVHostBody prepared(path.c_str()), alone(path.c_str());
  if (!prepared || !alone) GTEST_SKIP() << "no corpus part at " << path;
  MILFace::PrepareClassifiers(prepared.get());
  EXPECT_GT(EdgesAhead(prepared.get()), 0);
  ExpectSameAnswers(prepared.get(), alone.get(), true);
}

}  // namespace
