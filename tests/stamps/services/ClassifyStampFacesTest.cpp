// The sorting of a stamp's faces into top, bottom, lateral and other faces.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include "features/ZQVStampData.h"
#include "stamps/ZQVStampUtil.h"
#include "tests/stamps/services/StampScope.h"

namespace {

using st::FaceList;

// Plate 40 x 30 x 1 whose corner at (40, 0) is cut off by a vertical face at 45 degrees from
// (35, 0) to (40, 5).
TopoDS_Shape CornerCutPlate() {
  BRepBuilderAPI_MakePolygon outline;
  for (const gp_Pnt& p :
       {gp_Pnt(0, 0, 0), gp_Pnt(35, 0, 0), gp_Pnt(40, 5, 0), gp_Pnt(40, 30, 0), gp_Pnt(0, 30, 0)})
    outline.Add(p);
  // Adds the edge from (0, 30) back to (0, 0). A face needs a closed outline, and this edge also
  // gives the left side face.
  outline.Close();
  // Extruding the five-sided outline by 1 gives seven faces: the bottom at z = 0, the top at z = 1
  // and five side faces.
  return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(outline.Wire()).Face(), gp_Vec(0, 0, 1))
      .Shape();
}

// The side faces are probed at half the thickness, away from the edges they share with top and
// bottom. The cut's point is the middle of its edge from (35, 0) to (40, 5).
const gp_Pnt kTop(10, 10, 1), kBottom(10, 10, 0), kCut(37.5, 2.5, 0.5), kFront(10, 0, 0.5),
    kRight(40, 15, 0.5), kBack(20, 30, 0.5), kLeft(0, 15, 0.5);

struct Classified {
  FaceList top, bottom, lateral, other;
};

// The four lists have one type, so the order here must match the fields of Classified; a swapped
// pair would still compile.
Classified FacesOf(const ZQVFeatureData& stamp) {
  return {stamp.GetTopFaces(), stamp.GetBottomFaces(), stamp.GetLateralFaces(),
          stamp.GetOtherFaces()};
}

TEST(ClassifyStampFaces, SideFacesOfBothSearchesAreOtherFacesOnlyAndStampFacesNeitherKind) {
  st::StampScope scope(CornerCutPlate(), kTop);
  // The stamp lives on the stack and is filled in place through data, which must still point to it
  // after the call.
  ZQVUserStampData stamp;
  ZQVFeatureData* data = &stamp;
  // The cut face is a bottom-side face here: the front and right faces meet it at 135 degrees
  // (the right-angle side search), and the top and bottom at right angles (across air).
  ZQVStampUtil().ClassifyStampFaces(scope.Faces({kTop, kLeft}), scope.Faces({kTop}),
                                    scope.Faces({kBottom, kCut}), &data);
  ASSERT_EQ(&stamp, data);
  const Classified c = FacesOf(stamp);
  EXPECT_TRUE(st::SameFaces(scope.Faces({kTop}), c.top));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kBottom, kCut}), c.bottom));
  // The back face does not touch the cut, so it stays a plain side face. The left face appears in
  // none of the four lists.
  EXPECT_TRUE(st::SameFaces(scope.Faces({kBack}), c.lateral)) << "the left face is a stamp face";
  EXPECT_TRUE(st::SameFaces(scope.Faces({kFront, kRight}), c.other));
}

// The stamp face and the first side list both name the bottom face, and the lists change places:
// the top face, passed in the last list, ends up as the stamp's top.
TEST(ClassifyStampFaces, FirstStampFaceOnTheBottomSideSwapsTheSides) {
  st::StampScope scope(CornerCutPlate(), kTop);
  ZQVUserStampData stamp;
  ZQVFeatureData* data = &stamp;
  EXPECT_EQ(1, ZQVStampUtil().ClassifyStampFaces(scope.Faces({kBottom}), scope.Faces({kBottom}),
                                                 scope.Faces({kTop}), &data));
  const Classified c = FacesOf(stamp);
  EXPECT_TRUE(st::SameFaces(scope.Faces({kTop}), c.top));
  EXPECT_TRUE(st::SameFaces(scope.Faces({kBottom}), c.bottom));
  // With the cut not passed as a bottom-side face, it is a side face like the other four, and no
  // face is left over as other.
  EXPECT_TRUE(st::SameFaces(scope.Faces({kFront, kCut, kRight, kBack, kLeft}), c.lateral));
  EXPECT_EQ(0, c.other.Count());
}

TEST(ClassifyStampFaces, StoresNothingWithoutAnAnswerableFirstFace) {
  st::StampScope scope(CornerCutPlate(), kTop);
  ZQVUserStampData stamp;
  // Stores a known face beforehand, so that a refused call that clears or overwrites the stamp
  // would show up at the end.
  stamp.SetFaceEntities(scope.Faces({kLeft}), FaceList(), FaceList(), FaceList());
  ZQVFeatureData* data = &stamp;
  ZQVFeatureData* none = nullptr;
  const FaceList top = scope.Faces({kTop}), bottom = scope.Faces({kBottom});
  ZQVStampUtil util;
  // Each answers that nothing was stored, so that no stamp kind accepts a stamp without faces.
  EXPECT_EQ(0, util.ClassifyStampFaces(scope.Faces({kRight}), top, bottom, &data));  // a side face
  EXPECT_EQ(0, util.ClassifyStampFaces(FaceList(), top, bottom, &data));
  EXPECT_EQ(0, util.ClassifyStampFaces(top, top, bottom, &none));
  // Both null forms are refused: a pointer to a null stamp on the line before, and no pointer at
  // all here.
  EXPECT_EQ(0, util.ClassifyStampFaces(top, top, bottom, nullptr));
  EXPECT_EQ(nullptr, none);
  const Classified c = FacesOf(stamp);
  // The face stored at the start is still the only one, so none of the refused calls touched the
  // stamp.
  EXPECT_TRUE(st::SameFaces(scope.Faces({kLeft}), c.top));
  EXPECT_EQ(0, c.bottom.Count() + c.lateral.Count() + c.other.Count());
}

TEST(ClassifyStampFaces, StoresNothingOutsideARegion) {
  // The body is made without a StampScope. The top and bottom faces, which are sorted inside a
  // scope, are refused here and the new stamp stays empty.
  QVHostBody holder = fx::Body(CornerCutPlate());
  const FaceList top = mt::Faces(holder.get(), {kTop});
  ZQVUserStampData stamp;
  ZQVFeatureData* data = &stamp;
  EXPECT_EQ(0,
            ZQVStampUtil().ClassifyStampFaces(top, top, mt::Faces(holder.get(), {kBottom}), &data));
  EXPECT_EQ(0, stamp.GetAllFaces().Count());
}

TEST(ClassifyStampFaces, RemoveCommonFacesTakesTheFirstOccurrenceOfEachCommonFace) {
  QVHostBody holder = fx::Body(CornerCutPlate());
  const QVBODY body = holder.get();
  // The top face is listed twice, to show that one removal takes out one entry and not every
  // match.
  FaceList faces = mt::Faces(body, {kTop, kBottom, kTop, kLeft});
  ZQVStampUtil().RemoveCommonFaces(mt::Faces(body, {kLeft, kTop, kRight}), faces);
  // The left face goes, and so does the first of the two top entries; the right face is not in the
  // list and changes nothing. Bottom and the second top remain, in their old order.
  ASSERT_EQ(2, faces.Count());
  EXPECT_EQ(fx::FaceAt(body, kBottom), faces[0]);
  EXPECT_EQ(fx::FaceAt(body, kTop), faces[1]);
}

}  // namespace
