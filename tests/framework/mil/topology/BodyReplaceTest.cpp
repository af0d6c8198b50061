// Rebuilding a body after a modification: a fillet added to a box edge, then removed again
// by defeaturing. Kept faces keep handle, tag and attributes; deleted entities die with
// theirs; new entities get tags above every earlier one.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Defeaturing.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopoDS.hxx>

#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/framework/mil/topology/TopologyTestUtil.h"

namespace {
using tt::CountedAttrib;

template <class Algo>
void ReplaceWith(const QVBODY& body, const TopoDS_Shape& before, Algo& algo) {
  TopTools_ListOfShape args;
  args.Append(before);
  qv::BodyRecOf(body)->ctx->Replace(algo.Shape(), BRepTools_History(args, algo));
}

unsigned MaxEdgeTag(const QVBODY& body) {
  unsigned tag = 0;
  for (const QVFACE& f : tt::Faces(body))
    for (const QVEDGE& e : tt::Edges(f)) tag = std::max(tag, MOD_EDGE(e).GetPersistentTag());
  return tag;
}

TEST(BodyReplace, FilletThenDefeatureKeepsUntouchedFaces) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  const QVHostBody body = fx::Body(box);
  const auto faces = tt::Faces(body.get());
  ASSERT_EQ(faces.size(), 6u);
  const auto tags = tt::Tags(faces);
  const QVEDGE rounded = fx::EdgeAt(body.get(), gp_Pnt(10, 5, 10));
  ASSERT_FALSE(rounded.IsNull());
  MOD_ATTRIB_DEF* def = MOD_ATTRIB_DEF::define_attrib_type("tt-replace", QVENTITY());
  const int live0 = CountedAttrib::Live();
  for (const QVFACE& f : faces) new CountedAttrib(f, def);
  new CountedAttrib(rounded, def);
  const MOD_COEDGE oldCoedge = MOD_EDGE(rounded).coedge();

  BRepFilletAPI_MakeFillet fillet(box);
  fillet.Add(2.0, TopoDS::Edge(qv::ShapeOf(rounded)));
  fillet.Build();
  ASSERT_TRUE(fillet.IsDone());
  ReplaceWith(body.get(), box, fillet);

  const auto filleted = tt::Faces(body.get());
  ASSERT_EQ(filleted.size(), 7u);
  EXPECT_TRUE(MOD_EDGE(rounded).IsNull());  // the rounded edge died with its attribute
  EXPECT_EQ(MOD_EDGE(rounded).GetPersistentTag(), 0u);
  EXPECT_TRUE(oldCoedge.IsNull());  // coedges are rebuilt
  EXPECT_EQ(CountedAttrib::Live(), live0 + 6);
  EXPECT_EQ(tt::Tags(faces), tags);
  for (const QVFACE& f : faces) {
    EXPECT_TRUE(tt::Contains(filleted, f));
    EXPECT_NE(MILAttrib::FindAttrib(f, def), nullptr);
  }
  const QVFACE round =
      fx::FaceAt(body.get(), gp_Pnt(10 - 2 + 2 * std::sqrt(0.5), 5, 10 - 2 + 2 * std::sqrt(0.5)));
  ASSERT_FALSE(round.IsNull());
  EXPECT_FALSE(tt::Contains(faces, round));
  EXPECT_EQ(MOD_FACE(round).GetPersistentTag(), 7u);
  EXPECT_GT(MaxEdgeTag(body.get()), 12u);
  tt::CheckInvariants(body.get());

  const TopoDS_Shape rounded_shape = qv::BodyRecOf(body.get())->ctx->Shape();
  BRepAlgoAPI_Defeaturing defeature;
  defeature.SetShape(rounded_shape);
  defeature.AddFaceToRemove(qv::ShapeOf(round));
  defeature.Build();
  ASSERT_TRUE(defeature.IsDone());
  const unsigned edgeTagBefore = MaxEdgeTag(body.get());
  ReplaceWith(body.get(), rounded_shape, defeature);

  const auto restored = tt::Faces(body.get());  // the box faces again, same handles and tags
  ASSERT_EQ(restored.size(), 6u);
  for (const QVFACE& f : faces) EXPECT_TRUE(tt::Contains(restored, f));
  EXPECT_EQ(tt::Tags(faces), tags);
  EXPECT_TRUE(MOD_FACE(round).IsNull());
  EXPECT_TRUE(tt::Neighbours(round).empty());
  for (const QVFACE& f : faces) EXPECT_EQ(tt::Neighbours(f).size(), 4u);
  EXPECT_EQ(CountedAttrib::Live(), live0 + 6);
  const QVEDGE sharp = fx::EdgeAt(body.get(), gp_Pnt(10, 5, 10));
  ASSERT_FALSE(sharp.IsNull());
  EXPECT_GT(MOD_EDGE(sharp).GetPersistentTag(), edgeTagBefore);
  tt::CheckInvariants(body.get());
  delete def;
  EXPECT_EQ(CountedAttrib::Live(), live0);
}

// The neighbours, common coedges and vertex neighbours that a face keeps follow a modification
// of the body: the top face of a box keeps its record through a fillet of one of its edges,
// and its answers are those of the filleted body, then those of the box again.
TEST(BodyReplace, KeptAdjacencyFollowsTheModification) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10.0, 10.0, 10.0).Shape();
  const QVHostBody body = fx::Body(box);
  const MOD_FACE top(fx::FaceAt(body.get(), gp_Pnt(5, 5, 10)));
  const MOD_FACE side(fx::FaceAt(body.get(), gp_Pnt(10, 5, 5)));
  const MOD_FACE bottom(fx::FaceAt(body.get(), gp_Pnt(5, 5, 0)));
  ASSERT_FALSE(top.IsNull() || side.IsNull() || bottom.IsNull());
  const auto answers = [&](const MOD_FACE& round) {
    MILEntList near;
    top.get_edge_and_vertex_adjacent_faces(near);
    return std::vector<int>{top.IsAdjacent(side), top.find_common_coedge(side).IsNull() ? 0 : 1,
                            near.Find(side.entity()) >= 0 ? 1 : 0,
                            round.IsNull() ? -1 : top.IsAdjacent(round),
                            static_cast<int>(tt::Neighbours(top.entity()).size()),
                            top.AreConnected(side, 1), top.IsAdjacent(bottom)};
  };
  EXPECT_EQ(answers(MOD_FACE()), (std::vector<int>{1, 1, 1, -1, 4, 1, 0}));

  BRepFilletAPI_MakeFillet fillet(box);
  fillet.Add(2.0, TopoDS::Edge(qv::ShapeOf(fx::EdgeAt(body.get(), gp_Pnt(10, 5, 10)))));
  fillet.Build();
  ASSERT_TRUE(fillet.IsDone());
  ReplaceWith(body.get(), box, fillet);
  const MOD_FACE round(
      fx::FaceAt(body.get(), gp_Pnt(8 + 2 * std::sqrt(0.5), 5, 8 + 2 * std::sqrt(0.5))));
  ASSERT_FALSE(round.IsNull());
  ASSERT_FALSE(top.IsNull() || side.IsNull());
  // The side now meets the top only through the round: not even at a vertex.
  EXPECT_EQ(answers(round), (std::vector<int>{0, 0, 0, 1, 4, 0, 0}));
  const MOD_COEDGE rim = top.find_common_coedge(round);
  ASSERT_FALSE(rim.IsNull());
  EXPECT_EQ(rim.owner_face(), top);
  EXPECT_EQ(rim.partner().owner_face(), round);
  tt::CheckInvariants(body.get());

  const TopoDS_Shape rounded = qv::BodyRecOf(body.get())->ctx->Shape();
  BRepAlgoAPI_Defeaturing defeature;
  defeature.SetShape(rounded);
  defeature.AddFaceToRemove(qv::ShapeOf(round.entity()));
  defeature.Build();
  ASSERT_TRUE(defeature.IsDone());
  ReplaceWith(body.get(), rounded, defeature);
  EXPECT_TRUE(round.IsNull());
  EXPECT_EQ(answers(round), (std::vector<int>{1, 1, 1, -1, 4, 1, 0}));
  tt::CheckInvariants(body.get());
}
}  // namespace
