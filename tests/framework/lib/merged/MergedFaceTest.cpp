// Merged faces: split planes and split bends merge, lone faces get a one-face merged face,
// tangent neighbours on other surfaces stay apart; lifetime through deletion and the session.
#include <gtest/gtest.h>

#include <cmath>
#include <gp_Circ.hxx>

#include "framework/host/QVHost.h"
#include "framework/lib/QVMergedFace.h"
#include "framework/lib/QVSession.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/lib/LibTestShapes.h"

namespace {
using fx::Faces;

// Plate 40 x 30 x 1 whose top face is split in two along x = 15.
TopoDS_Shape PlateWithSplitTop() {
  const TopoDS_Shape cut = BRepBuilderAPI_MakeEdge(gp_Pnt(15, 0, 1), gp_Pnt(15, 30, 1)).Edge();
  return lt::SplitBy(fx::Plate(), {cut});
}

// The default L (t 1, inner radius 2, width 10) whose inner bend face is cut in two across the
// bend at y = 5: an arc about the bend axis (20, y, 3) from (20, 5, 1) to (22, 5, 3).
TopoDS_Shape LWithSplitBend() {
  const gp_Circ arc(gp_Ax2(gp_Pnt(20, 5, 3), gp::DY(), gp::DX()), 2.0);
  const TopoDS_Shape cut = BRepBuilderAPI_MakeEdge(arc, gp_Pnt(22, 5, 3), gp_Pnt(20, 5, 1)).Edge();
  return lt::SplitBy(fx::LProfile(), {cut});
}

std::vector<QVFACE> Constituents(QVMergedFace* m) {
  LumoEntList<QVFACE> out;
  m->GetConstituentFaces(out);
  return lt::ToVector(out);
}

double Area(const QVFACE& f) { return MOD_FACE(f).area(); }

class MergedFaceTest : public ::testing::Test {
 protected:
  void SetUp() override { InitializeQVMergedFaceSession(QVENTITY()); }
  void TearDown() override { TerminateQVMergedFaceSession(); }
};

TEST_F(MergedFaceTest, SplitPlaneAndSplitBendMerge) {
  const double kHalfway = std::sqrt(2.0);  // inner radius 2 at 45 degrees
  struct Case {
    const char* name;
    TopoDS_Shape shape;
    gp_Pnt a, b;        // points on the two pieces
    int externalEdges;  // edges of the merged outline
    int surfaceType;    // analytic type of the unified face
  } cases[] = {
      {"plate top split at x = 15", PlateWithSplitTop(), gp_Pnt(5, 15, 1), gp_Pnt(30, 15, 1), 6, 0},
      // Coplanar within the same-surface tolerance, far beyond the kernel's default one.
      {"sheet of two squares 3e-6 apart in height",
       lt::Sewn({lt::Rectangle(0, 0, 1, 1), lt::Rectangle(1, 0, 2, 1, 3e-6)}, 1e-5),
       gp_Pnt(0.5, 0.5, 0), gp_Pnt(1.5, 0.5, 3e-6), 6, 0},
      {"L inner bend cut at y = 5", LWithSplitBend(), gp_Pnt(20 + kHalfway, 2, 3 - kHalfway),
       gp_Pnt(20 + kHalfway, 8, 3 - kHalfway), 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(c.shape);
    const QVFACE a = fx::FaceAt(body.get(), c.a), b = fx::FaceAt(body.get(), c.b);
    ASSERT_FALSE(a.IsNull() || b.IsNull());
    ASSERT_NE(a, b);
    QVMergedFace* m = CreateMergedFace(b);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(CreateMergedFace(a), m);
    EXPECT_EQ(CreateMergedFace(b), m);  // idempotent
    // Constituents in body order whichever face asked.
    const std::vector<QVFACE> faces = Constituents(m);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_LT(MOD_FACE(faces[0]).GetPersistentTag(), MOD_FACE(faces[1]).GetPersistentTag());

    LumoEntList<QVEDGE> external;
    m->GetExternalEdges(external);
    EXPECT_EQ(external.Count(), c.externalEdges);
    LumoEntList<QVCOEDGE> shared;
    MOD_FACE(a).find_common_coedge_list(MOD_FACE(b), shared);
    ASSERT_EQ(shared.Count(), 1);
    EXPECT_FALSE(external.Find(MOD_COEDGE(shared[0]).edge()));

    const QVFACE own = m->GetMergedFace();
    ASSERT_FALSE(own.IsNull());
    EXPECT_EQ(m->GetMergedFace(), own);  // built once
    EXPECT_NEAR(Area(own), Area(a) + Area(b), 1e-6);
    EXPECT_EQ(MOD_FACE(own).analytic_type(), c.surfaceType);
    EXPECT_TRUE(qv::FaceOf(body.get(), qv::ShapeOf(own)).IsNull());  // a private body's face
  }
}

TEST_F(MergedFaceTest, LoneFaceHasOneConstituentMergedFace) {
  QVHostBody body = fx::Body(fx::LProfile());
  const QVFACE baseTop = fx::FaceAt(body.get(), gp_Pnt(10, 5, 1));
  ASSERT_FALSE(baseTop.IsNull());
  QVMergedFace* m = CreateMergedFace(baseTop);
  ASSERT_NE(m, nullptr);
  // The tangent inner bend face lies on another surface: not merged.
  EXPECT_EQ(Constituents(m), std::vector<QVFACE>{baseTop});
  EXPECT_EQ(m->GetMergedFace(), baseTop);
  LumoEntList<QVEDGE> external;
  m->GetExternalEdges(external);
  EXPECT_EQ(external.Count(), 4);
  LumoEntList<QVFACE> around;
  m->GetAdjacentFaces(around);
  EXPECT_EQ(around.Count(), 4);  // bend face, two sides, the end face
  LumoList<QVMergedFace*> aroundMerged;
  m->GetAdjacentMergedFaces(aroundMerged);
  EXPECT_EQ(aroundMerged.Count(), 4);
  EXPECT_FALSE(aroundMerged.Find(m));
}

TEST_F(MergedFaceTest, ListFormsAndCreatedRecord) {
  QVHostBody body = fx::Body(PlateWithSplitTop());
  const QVFACE a = fx::FaceAt(body.get(), gp_Pnt(5, 15, 1)),
               b = fx::FaceAt(body.get(), gp_Pnt(30, 15, 1));
  const QVFACE bottom = fx::FaceAt(body.get(), gp_Pnt(20, 15, 0));
  ASSERT_FALSE(a.IsNull() || b.IsNull() || bottom.IsNull());

  LumoList<QVMergedFace*> merged;
  GetMergedFaces(Faces({b, bottom, a}), merged);
  ASSERT_EQ(merged.Count(), 2);
  EXPECT_EQ(GetCreatedMergedFace(a), nullptr);  // made, but not by CreateMergedFace
  EXPECT_EQ(CreateMergedFace(a), merged[0]);
  EXPECT_EQ(GetCreatedMergedFace(a), merged[0]);
  EXPECT_EQ(GetCreatedMergedFace(b), nullptr);

  LumoEntList<QVFACE> constituents;
  GetConstituentFaces(merged, constituents);
  EXPECT_EQ(constituents.Count(), 3);
  LumoEntList<QVFACE> representatives;
  GetRepresentativeFaces(merged, representatives);
  ASSERT_EQ(representatives.Count(), 2);
  EXPECT_EQ(representatives[1], bottom);

  LumoList<QVMergedFace*> doomed;
  doomed.Add(merged[0]);
  doomed.Add(merged[0]);  // listed twice, deleted once
  DeleteMergedFaces(doomed);
  EXPECT_EQ(doomed.Count(), 0);
  EXPECT_EQ(GetCreatedMergedFace(a), nullptr);
  QVMergedFace* again = CreateMergedFace(b);  // made anew
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Constituents(again).size(), 2u);
  LumoList<QVMergedFace*> empty;
  DeleteMergedFaces(empty);
}

TEST(MergedFaceLifetime, NullFaceAndLastSessionClose) {
  EXPECT_EQ(CreateMergedFace(QVFACE()), nullptr);
  EXPECT_EQ(GetCreatedMergedFace(QVFACE()), nullptr);
  QVHostBody body = fx::Body(PlateWithSplitTop());
  const QVFACE a = fx::FaceAt(body.get(), gp_Pnt(5, 15, 1));
  InitializeQVMergedFaceSession(body.get());
  InitializeQVMergedFaceSession(body.get());
  QVMergedFace* m = CreateMergedFace(a);
  ASSERT_NE(m->GetMergedFace(), QVFACE());
  // The private body of the unified face has merged faces of its own.
  ASSERT_NE(CreateMergedFace(m->GetMergedFace()), nullptr);
  TerminateQVMergedFaceSession();
  EXPECT_EQ(GetCreatedMergedFace(a), m);  // the outer session is still open
  TerminateQVMergedFaceSession();
  EXPECT_EQ(GetCreatedMergedFace(a), nullptr);
  // Merged faces left when no session is open die with their body.
  ASSERT_NE(CreateMergedFace(a), nullptr);
}

}  // namespace
