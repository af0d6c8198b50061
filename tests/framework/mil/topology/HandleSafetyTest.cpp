// Handles across bodies, null handles, and the body-level services (sheet test, volume
// ownership, orientation in the body, private sheet bodies, moving a body).
#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {
// The two plates have equal geometry but are built separately, so a lookup that went by position
// instead of by the identity of the shape would wrongly find a face in the second body.
TEST(HandleSafety, FaceOfAnotherBodyIsNull) {
  const TopoDS_Shape a = fx::Plate(), b = fx::Plate();
  const QVHostBody bodyA = fx::Body(a), bodyB = fx::Body(b);
  const QVFACE own = fx::FaceAt(bodyA.get(), gp_Pnt(20, 15, 1));
  ASSERT_FALSE(own.IsNull());
  const TopoDS_Shape& face = qv::ShapeOf(own);
  EXPECT_EQ(qv::FaceOf(bodyA.get(), face), own);
  EXPECT_TRUE(qv::FaceOf(bodyB.get(), face).IsNull());
  EXPECT_TRUE(qv::FaceOf(QVBODY(), face).IsNull());
  EXPECT_TRUE(qv::FaceOf(bodyA.get(), TopoDS_Shape()).IsNull());
  EXPECT_TRUE(qv::EdgeOf(bodyA.get(), face).IsNull());  // a face is no edge
  EXPECT_TRUE(QVEDGE(QVENTITY(own)).IsNull());          // kind mismatch
  // The body of a face is a valid entity of another kind, so asking for its face record gives null
  // instead of a misread record.
  EXPECT_TRUE(qv::FaceRecOf(MOD_FACE(own).body()) == nullptr);
  int orient = 5;
  // A return of 1 means failure, here because the face is not part of the given body, and the
  // orientation is then set to 2. Starting from 5 shows that the value was written.
  EXPECT_EQ(MDLFace(MILFace(own).GetKernelData())
                .GetGlobalOrientation(MILBody(bodyB.get()).GetKernelData(), orient),
            1);
  EXPECT_EQ(orient, 2);
}

TEST(HandleSafety, NullHandlesAnswerNullZeroOrEmpty) {
  const MILFace f;
  const MILEdge e;
  const MOD_COEDGE c;
  const MILLoop l;
  const MOD_VERTEX v;
  const MILBody b;
  // One list serves all the calls, in some of them as two or three arguments at once, so a null
  // handle must also cope with its outputs being the same object.
  MILEntList list;
  f.get_adjacent_faces(list, list, list);
  f.get_edge_and_vertex_adjacent_faces(list);
  f.all_edges(list);
  f.all_vertices(list);
  f.all_coedges(list);
  f.all_loops(list, list);
  f.GetAdjFaces(list, list);
  f.GetAllExternalEdges(list);
  f.find_common_coedge_list(f, list);
  l.all_coedges(list);
  v.all_edges(list);
  v.all_faces(list);
  b.all_faces(list);
  EXPECT_EQ(list.Count(), 0);
  // Results that must each be zero are added up, so one check covers several calls.
  EXPECT_EQ(e.GetAdjacentFaces(list) + e.GetAllCoEdges(list), 0);
  EXPECT_EQ(f.GetPersistentTag() + e.GetPersistentTag(), 0u);
  EXPECT_TRUE(f.body().IsNull() && b.face().IsNull() && f.find_common_coedge(f).IsNull());
  EXPECT_EQ(f.IsAdjacent(f) + f.AreConnected(f, 0) + f.IsOwnedByVolume() + b.IsSheet(), 0);
  EXPECT_TRUE(e.coedge().IsNull() && e.start_vertex().IsNull() && e.end_vertex().IsNull());
  EXPECT_EQ(e.IsNonManifold(), 0);
  EXPECT_TRUE(c.next().IsNull() && c.previous().IsNull() && c.partner().IsNull());
  EXPECT_TRUE(c.edge().IsNull() && c.owner_face().IsNull() && c.loop().IsNull());
  EXPECT_EQ(c.is_reversed() + l.IsExternal(), 0);
  EXPECT_TRUE(l.start().IsNull() && l.face().IsNull());
  EXPECT_EQ(v.position().x(), 0.0);
  EXPECT_TRUE(f.GetKernelData() == nullptr && b.GetKernelData() == nullptr);
  int orient = 5;
  // Null data takes the same failure path as a face of another body: 1 returned, orientation 2.
  EXPECT_EQ(MDLFace(nullptr).GetGlobalOrientation(nullptr, orient), 1);
  EXPECT_EQ(orient, 2);
  EXPECT_TRUE(qv::ShapeOf(QVENTITY()).IsNull());
  EXPECT_TRUE(MILFace::CreateSheetBody(QVFACE()).IsNull());
  EXPECT_EQ(MILBody::Transform(QVBODY(), QVTransf()), 0);
  // An index outside the list, here -1 and 0 on an empty one, gives a null entity, and Find
  // answers -1 for what it does not hold.
  EXPECT_TRUE(list.GetAt(-1).IsNull() && list.GetAt(0).IsNull());
  EXPECT_EQ(list.Find(QVENTITY()), -1);
}

TEST(HandleSafety, SolidAndSheetBodies) {
  const QVHostBody solid = fx::Body(fx::Plate());
  const QVHostBody sheet = fx::Body(fx::LSheet());
  const MOD_FACE solidFace = MOD_BODY(solid.get()).face();
  const MOD_FACE sheetFace = MOD_BODY(sheet.get()).face();
  // Tags of faces start at 1, which leaves 0 free as the answer of a null handle.
  EXPECT_EQ(solidFace.GetPersistentTag(), 1u);
  EXPECT_EQ(solidFace.body(), solid.get());
  EXPECT_EQ(MOD_BODY(solid.get()).IsSheet(), 0);
  EXPECT_EQ(MOD_BODY(sheet.get()).IsSheet(), 1);
  EXPECT_EQ(solidFace.IsOwnedByVolume(), 1);
  EXPECT_EQ(sheetFace.IsOwnedByVolume(), 0);
  // The boundary of a sheet is free: one coedge, no partner, one face.
  for (const QVEDGE& e : tt::Edges(sheetFace.entity())) {
    MILEntList faces;
    MOD_EDGE(e).GetAdjacentFaces(faces);
    MOD_FACE f1, f2;
    MOD_EDGE(e).adjacent_faces(f1, f2);
    // Edges between two faces of the sheet are passed over. On a free edge the second face is
    // null, unlike a seam, where the same face is given twice.
    if (faces.Count() == 1) {
      EXPECT_TRUE(f1 == sheetFace && f2.IsNull() && MOD_EDGE(e).coedge().partner().IsNull());
    }
  }
}

TEST(HandleSafety, GlobalOrientationMatchesTheFaceInItsShell) {
  const QVHostBody body = fx::Body(fx::Plate());
  const MILBody b(body.get());
  for (const QVFACE& f : tt::Faces(body.get())) {
    int orient = 5;
    // For a face of the given body the call returns 0 and writes 1 if the face is reversed in the
    // body, otherwise 0.
    EXPECT_EQ(MDLFace(MILFace(f).GetKernelData()).GetGlobalOrientation(b.GetKernelData(), orient),
              0);
    EXPECT_EQ(orient, qv::ShapeOf(f).Orientation() == TopAbs_REVERSED ? 1 : 0);
  }
}

TEST(HandleSafety, SheetBodyFromAFaceIsAPrivateCopy) {
  const QVHostBody body = fx::Body(fx::PlateWithHoleAndCutout());
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(5, 5, 1));
  // The copy is held by a plain handle and not by a QVHostBody, so the test has to delete it
  // itself at the end.
  QVBODY copy = MILFace::CreateSheetBody(top);
  ASSERT_FALSE(copy.IsNull());
  const auto faces = tt::Faces(copy);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(MOD_BODY(copy).IsSheet(), 1);
  EXPECT_EQ(MOD_FACE(faces[0]).IsOwnedByVolume(), 0);
  // An equal edge count shows that the hole and the cutout came along, not just the outline.
  EXPECT_EQ(tt::Edges(faces[0]).size(), tt::Edges(top).size());
  EXPECT_TRUE(tt::Neighbours(faces[0]).empty());
  // The copy has shapes of its own: the original face cannot be looked up in it, and its edges
  // lead to no neighbours.
  EXPECT_TRUE(qv::FaceOf(copy, qv::ShapeOf(top)).IsNull());
  // DeleteBody also clears the handle it is given, so the caller is not left with one to a deleted
  // body.
  MILBody::DeleteBody(copy);
  EXPECT_TRUE(copy.IsNull());
}

TEST(HandleSafety, TransformMovesTheBodyAndKeepsItsHandles) {
  const QVHostBody body = fx::Body(fx::Plate());
  const auto before = tt::Faces(body.get());
  const QVFACE top = fx::FaceAt(body.get(), gp_Pnt(20, 15, 1));
  const unsigned tag = MOD_FACE(top).GetPersistentTag();
  // The move happens in place and returns 1, where a null body gives 0. Faces keep their handles,
  // order and tags.
  ASSERT_EQ(MILBody::Transform(body.get(), QVTransf::translation(QVVector(0, 0, 5))), 1);
  EXPECT_EQ(tt::Faces(body.get()), before);
  // The top was at z = 1, and 1 + 5 = 6, so the same handle is now found at the new height.
  EXPECT_EQ(fx::FaceAt(body.get(), gp_Pnt(20, 15, 6)), top);
  EXPECT_EQ(MOD_FACE(top).GetPersistentTag(), tag);
  MILEntList vertices;
  MOD_FACE(top).all_vertices(vertices);
  // Vertex positions must follow the move too; a position kept from before it would still read 1.
  EXPECT_DOUBLE_EQ(MOD_VERTEX(QVVERTEX(vertices.GetAt(0))).position().z(), 6.0);
  tt::CheckInvariants(body.get());
}
}  // namespace
