// What a pocket owns and how it is released: fillet copies (also those a caller appends)
// die with the pocket, deletion nulls the caller's pointer, sessions nest; the options are
// written by byte offset; a walk past the cap gives no pocket.
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <cstring>
#include <gp_Pln.hxx>

#include "tests/framework/lib/pocket/PocketTestSupport.h"

namespace {
using pockett::AttributedBody;
using pockett::Options;
using pockett::Pockets;

const gp_Pnt kFloor(50, 50, -4);

TEST(PocketOwnership, FilletCopiesAppendedByCallersDieWithThePocket) {
  AttributedBody body(fx::ThickenedStamp(fx::RoundDimpleShell()));
  LumoList<QVMcPocketFeature*> pockets;
  QVMcPocketRecognizePocketsFromFace(body.At(kFloor), Options(1), pockets);
  ASSERT_EQ(pockets.Count(), 1);
  QVMcPocketFeature* pocket = pockets[0];
  ASSERT_EQ(pocket->fillets.Count(), 2);
  pocket->fillets.Add(pocket->fillets[0]->Copy());  // as the stamp kinds extend the list
  LumoEntList<QVFACE> walls;
  walls.Add(body.At(gp_Pnt(56, 50, -2.5)));
  walls.Add(body.At(gp_Pnt(10, 10, 0)));
  pocket->SetCreatedShellFaces(walls);
  EXPECT_EQ(pocket->GetCreatedShellFaces().Count(), 2);
  LumoEntList<QVFACE> shell, features;
  pocket->GetShellFaces(shell);
  pocket->GetFeatureFaces(features);
  EXPECT_EQ(shell.Count(), 2);
  ASSERT_EQ(features.Count(), 3);
  EXPECT_EQ(features[0], body.At(kFloor));  // created end faces first
  QVMcPocketDeleteFeature(pocket);
  EXPECT_EQ(pocket, nullptr);
  QVMcPocketDeleteFeature(pocket);  // null allowed
  // The body's own fillet features are untouched: their faces still name them.
  for (int i = 0; i < body.fillets().Count(); ++i) {
    const CflFeature* f = body.fillets()[i];
    EXPECT_EQ(QueryCflFeatureFaceAttrib(f->GetData()->GetFace())->GetFeature(), f);
  }
}

TEST(PocketOwnership, VirtualDestructorReleasesAsWell) {
  AttributedBody body(fx::RoundDimpleShell());
  LumoList<QVMcPocketFeature*> pockets;
  QVMcPocketRecognizePocketsFromFace(body.At(kFloor), Options(1), pockets);
  ASSERT_EQ(pockets.Count(), 1);
  delete pockets[0];
}

TEST(PocketOwnership, NestedSessionsAndPocketsOutlivingThem) {
  const int before = qv::OpenSessionCount(qv::SessionKind::Pocket);
  LumoList<QVMcPocketFeature*> pockets;
  {
    AttributedBody body(fx::RoundDimpleShell());  // opens a pocket session
    EXPECT_EQ(McPocketInitializeSession(), 0);    // nested
    QVMcPocketRecognizePocketsFromFace(body.At(kFloor), Options(1), pockets);
    McPocketTerminateSession(QVBODY());
    EXPECT_EQ(qv::OpenSessionCount(qv::SessionKind::Pocket), before + 1);
    ASSERT_EQ(pockets.Count(), 1);
    pockets[0]->fillets.Add(pockets[0]->fillets[1]);  // listed twice: deleted once
  }
  EXPECT_EQ(qv::OpenSessionCount(qv::SessionKind::Pocket), before);
  McPocketTerminateSession(QVBODY());  // unbalanced: harmless
  EXPECT_EQ(qv::OpenSessionCount(qv::SessionKind::Pocket), before);
  QVMcPocketFeature* p = pockets[0];  // outlives its body and the sessions
  QVMcPocketDeleteFeature(p);
}

TEST(PocketOptions, ByteOffsetsNameTheFields) {
  QVMcPocketRecognitionOptions o;
  EXPECT_EQ(o.side, 1);
  EXPECT_EQ(o.through, 0);
  char* bytes = reinterpret_cast<char*>(&o);
  const int one = 1, zero = 0;
  for (int offset : {88, 104, 112, 116, 120}) std::memcpy(bytes + offset, &one, sizeof one);
  std::memcpy(bytes + 108, &zero, sizeof zero);
  EXPECT_EQ(o.useFillets, 1);
  EXPECT_EQ(o.sheetMode, 1);
  EXPECT_EQ(o.collectEndSets, 1);
  EXPECT_EQ(o.through, 1);
  EXPECT_EQ(o.copyFillets, 1);
  EXPECT_EQ(o.side, 0);
}

// A sheet body: a sharp pocket 4 deep in a plate 100 x 100 (top z = 0) whose wall is a
// regular polygon of n sides, radius 20, about (50, 50): n planar walls between the floor and
// the top, all sharing their edges, the normals facing the pocket's air.
TopoDS_Shape PolygonPocketSheet(int n) {
  BRepBuilderAPI_MakePolygon polygon;  // clockwise seen from +Z
  for (int i = 0; i < n; ++i) {
    const double a = -2.0 * M_PI * i / n;
    polygon.Add(gp_Pnt(50 + 20 * std::cos(a), 50 + 20 * std::sin(a), -4));
  }
  polygon.Close();
  const TopoDS_Wire rim = polygon.Wire();
  BRepPrimAPI_MakePrism walls(rim, gp_Vec(0, 0, 4));
  const TopoDS_Wire opening = TopoDS::Wire(walls.LastShape());
  BRepBuilderAPI_MakeFace top(gp_Pln(gp::Origin(), gp::DZ()), 0, 100, 0, 100);
  top.Add(opening);
  const TopoDS_Wire floorOutline = TopoDS::Wire(rim.Reversed());  // counterclockwise
  const TopoDS_Face floor =
      BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, -4), gp::DZ()), floorOutline).Face();
  TopoDS_Shell shell;
  BRep_Builder builder;
  builder.MakeShell(shell);
  builder.Add(shell, floor);
  for (TopExp_Explorer x(walls.Shape(), TopAbs_FACE); x.More(); x.Next())
    builder.Add(shell, x.Current().Reversed());  // the prism's faces face away from the axis
  builder.Add(shell, top.Face());
  return shell;
}

TEST(PocketWalkCap, MoreThan2000WalkedFacesGiveNoPocket) {
  for (int sides : {1990, 2010}) {
    SCOPED_TRACE(sides);
    AttributedBody body(PolygonPocketSheet(sides));
    Pockets pockets;
    QVMcPocketRecognizePocketsFromFace(body.At(gp_Pnt(50, 50, -4)), Options(1), pockets.list);
    ASSERT_EQ(pockets.list.Count(), sides < 2000 ? 1 : 0);
    if (sides < 2000) {
      EXPECT_EQ(pockets.list[0]->GetCreatedShellFaces().Count(), sides);
    }
  }
}

}  // namespace
