// The hem face collector's pieces that hold without a growing walk: the sheet faces of the
// region, the map order of a lone entry, the copy of entries in edge order, and a hem whose
// fold has no neighbour beyond the wall group.
#include "bendflange/ZQVHemFaceCollector.h"
#include "tests/bendflange/hem/HemTestSupport.h"

namespace {
using hemt::FaceList;
using hemt::OpenHemFaces;

class HemFaceCollectorTest : public cflt::CflSessionTest {};

TEST_F(HemFaceCollectorTest, SheetFacesAreTheRegionsTopAndBottomFaces) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  ZQVHemFaceCollector collector;
  const QVFACE end = region.At(OpenHemFaces::ReturnEnd());
  collector.SetSheetFaces(fx::Faces({end}));
  collector.CollectSheetFaces();
  FaceList sides;
  region.recognizer->GetTopFaces(sides);
  FaceList bottom;
  region.recognizer->GetBottomFaces(bottom);
  sides.AppendUnique(bottom);
  sides.AddUnique(end);
  EXPECT_TRUE(hemt::SameFaces(collector.GetSheetFaces(), sides));
  EXPECT_EQ(collector.GetSheetFaces()[0], end) << "the caller's faces come first";
}

TEST_F(HemFaceCollectorTest, MapEntriesAreCopiedInEdgeOrder) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  const QVEDGE e1 = region.part.EdgeAt(20, 5, 1);
  const QVEDGE e2 = region.part.EdgeAt(20, 5, 0);
  const FaceList inner = fx::Faces({region.At(OpenHemFaces::InnerFold())});
  ZQVEdgeFaceMap map;
  map[e1] = inner;
  ZQVHemFaceCollector collector;
  ZQVEdgeFaceMap lone;
  collector.OrderEdgeFaceMap(map, lone);
  ASSERT_EQ(lone.Count(), 1) << "a single entry is copied as it stands";
  EXPECT_EQ(lone.First()->key(), e1);

  LumoEntList<QVEDGE> order;
  order.Add(e2);
  order.Add(e1);
  ZQVEdgeFaceMap copied;
  collector.CopyMapEntries(map, order, copied);
  ASSERT_EQ(copied.Count(), 2);
  EXPECT_EQ(copied.First()->key(), e2);
  EXPECT_EQ(copied.First()->value().Count(), 0) << "an edge without entry maps to no faces";
  EXPECT_TRUE(hemt::SameFaces(copied.Last()->value(), inner));
}

// The uncut open hem: its fold and return leg touch no sheet face beyond the wall group, so the
// collector adds nothing and maps the one wall edge to the hem's top faces.
TEST_F(HemFaceCollectorTest, HemWithoutContinuationKeepsItsFaces) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  ZQVHemRecognizer recognizer;
  hemt::Hem hem;
  ASSERT_EQ(recognizer.RecognizeHem(region.At(OpenHemFaces::BaseTop()),
                                    region.At(OpenHemFaces::InnerFold()), ZQVHemRecogOptions(),
                                    &hem.data),
            1);
  const FaceList top = hem.data->GetTopFaces();
  {
    ZQVHemFaceCollector collector;
    collector.SetWallGroup(recognizer.GetFirstFaceGroup());
    collector.CollectHemFaces(&hem.data);
    collector.CollectHemFaces(nullptr);
  }
  EXPECT_TRUE(hemt::SameFaces(hem.data->GetTopFaces(), top));
  const ZQVEdgeFaceMap map = hem.Flange()->GetEdgeFaceMap();
  ASSERT_EQ(map.Count(), 1);
  EXPECT_EQ(map.First()->key(), region.part.EdgeAt(20, 5, 1));
  EXPECT_TRUE(hemt::SameFaces(map.First()->value(), top));
}
TEST_F(HemFaceCollectorTest, AThirdSeparateClusterIsUnmarked) {
  const hemt::Region region(fx::OpenHem(), OpenHemFaces::BaseTop());
  // The base's end face x = 0, the return leg's end face x = 5 and the inner fold touch one
  // another neither directly nor across the sheet.
  const QVFACE baseEnd = region.At(gp_Pnt(0, 5, 0.5));
  const QVFACE returnEnd = region.At(OpenHemFaces::ReturnEnd());
  const QVFACE inner = region.At(OpenHemFaces::InnerFold());
  ASSERT_FALSE(baseEnd.IsNull() || returnEnd.IsNull() || inner.IsNull());
  SetFlangeFaceAttribs(fx::Faces({baseEnd, returnEnd, inner}), 2);
  ZQVHemFaceCollector collector;
  FaceList group1;
  FaceList group2;
  collector.SplitIntoGroups(fx::Faces({baseEnd, returnEnd, inner}), group1, group2);
  EXPECT_TRUE(hemt::SameFaces(group1, fx::Faces({baseEnd})));
  EXPECT_TRUE(hemt::SameFaces(group2, fx::Faces({returnEnd})));
  EXPECT_EQ(GetFlangeFaceAttribValue(inner), 0);
  EXPECT_EQ(GetFlangeFaceAttribValue(returnEnd), 2);
  RemoveFlangeFaceAttribs(fx::Faces({baseEnd, returnEnd}));
}
}  // namespace
