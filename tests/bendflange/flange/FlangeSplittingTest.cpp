// Splitting a new hem flange where it runs into earlier flanges. The hems are built by hand on
// the side faces of a prism: entry i of the edge-to-faces map is the top edge of side face i
// with that face, so the chain closes when the first and last side faces are neighbours.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <cmath>
#include <vector>

#include "bendflange/ZQVFlangeRecognizer.h"
#include "features/ZQVFlangeData.h"
#include "foundation/ZQVUtil.h"
#include "tests/fixtures/Fixtures.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using EdgeList = LumoEntList<QVEDGE>;
using FeatureList = LumoList<ZQVFeatureData*>;

// A regular prism of the given number of sides, radius 10, z in [0, 2].
struct Prism {
  explicit Prism(int n) : body(fx::Body(Shape(n))) {
    for (int i = 0; i < n; ++i) {
      const gp_Pnt a = Corner(n, i);
      const gp_Pnt b = Corner(n, i + 1);
      const double x = 0.5 * (a.X() + b.X());
      const double y = 0.5 * (a.Y() + b.Y());
      sides.push_back(fx::FaceAt(body.get(), gp_Pnt(x, y, 1)));
      topEdges.push_back(fx::EdgeAt(body.get(), gp_Pnt(x, y, 2)));
    }
  }
  static gp_Pnt Corner(int n, int i) {
    const double a = 2.0 * M_PI * i / n;
    return gp_Pnt(10 * std::cos(a), 10 * std::sin(a), 0);
  }
  static TopoDS_Shape Shape(int n) {
    BRepBuilderAPI_MakePolygon polygon;
    for (int i = 0; i < n; ++i) polygon.Add(Corner(n, i));
    polygon.Close();
    const TopoDS_Face base = BRepBuilderAPI_MakeFace(polygon.Wire(), true).Face();
    return BRepPrimAPI_MakePrism(base, gp_Vec(0, 0, 2)).Shape();
  }
  QVHostBody body;
  std::vector<QVFACE> sides;
  std::vector<QVEDGE> topEdges;
};

// An open hem over the first `entries` side faces that records its own deletion.
struct WatchedHem : ZQVOpenHemFlangeData {
  explicit WatchedHem(bool* deleted) : deleted_(deleted) {}
  ~WatchedHem() override { *deleted_ = true; }
  bool* deleted_;
};

template <class Hem, class... Args>
Hem* MakeHem(const Prism& p, int entries, Args... args) {
  Hem* hem = new Hem(args...);
  ZQVEdgeFaceMap map;
  FaceList top;
  for (int i = 0; i < entries; ++i) {
    map[p.topEdges[i]].Add(p.sides[i]);
    top.Add(p.sides[i]);
  }
  LumoList<ZQVEntity*> entities;
  ZQVUtil::FacesToEntities(top, entities);
  hem->SetTopEntities(entities);
  hem->SetEdgeFaceMap(map);
  hem->SetBendRadius(1.5);
  hem->SetAngle(M_PI);
  return hem;
}

// The entry indices of a piece's map, in map order.
std::vector<int> EntriesOf(const Prism& p, ZQVFeatureData* piece) {
  std::vector<int> out;
  const ZQVEdgeFaceMap map = dynamic_cast<ZQVFlangeData*>(piece)->GetEdgeFaceMap();
  for (const ZQVEdgeFaceMap::Entry* e = map.First(); e; e = e->next())
    for (int i = 0; i < static_cast<int>(p.topEdges.size()); ++i)
      if (e->key() == p.topEdges[i]) out.push_back(i);
  return out;
}

void DeleteAll(FeatureList& features) {
  for (int i = 0; i < features.Count(); ++i) delete features[i];
  features.Clear();
}

struct SplitCase {
  const char* name;
  int sides;
  int entries;
  std::vector<int> splitFaces;
  std::vector<std::vector<int>> pieces;
};

class FlangeSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FlangeSplitting, PiecesFollowTheRunsBetweenCutPoints) {
  const SplitCase& c = GetParam();
  Prism prism(c.sides);
  bool deleted = false;
  ZQVFeatureData* flange = MakeHem<WatchedHem>(prism, c.entries, &deleted);
  FaceList split;
  for (int i : c.splitFaces) split.Add(prism.sides[i]);
  FeatureList out;
  ZQVFlangeRecognizer(ZQVRecogOptions()).SplitFlange(MOD_FACE(), split, &flange, out);

  EXPECT_TRUE(deleted);
  EXPECT_EQ(flange, nullptr);
  ASSERT_EQ(out.Count(), static_cast<int>(c.pieces.size()));
  for (int i = 0; i < out.Count(); ++i) {
    EXPECT_EQ(EntriesOf(prism, out[i]), c.pieces[i]) << "piece " << i;
    ASSERT_TRUE(out[i]->IsATypeOf(ZQV_FEATURE_OPEN_HEM_FLANGE));
    // The pieces are parts of one bend: its radius and angle stay theirs.
    auto* piece = dynamic_cast<ZQVFlangeKindData*>(out[i]);
    EXPECT_DOUBLE_EQ(piece->GetBendRadius(), 1.5);
    EXPECT_DOUBLE_EQ(piece->GetAngle(), M_PI);
    FaceList expectedTop;
    for (int e : c.pieces[i]) expectedTop.Add(prism.sides[e]);
    EXPECT_EQ(ZQVUtil::IntersectFaceLists(out[i]->GetTopFaces(), expectedTop).Count(),
              expectedTop.Count());
  }
  DeleteAll(out);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FlangeSplitting,
    ::testing::Values(
        SplitCase{"OpenChainCutInTheMiddle", 6, 5, {2}, {{0, 1}, {3, 4}}},
        SplitCase{"ClosedChainJoinsAcrossItsStart", 5, 5, {2}, {{0, 1, 4, 3}}},
        SplitCase{"NoCutGivesOneNewPiece", 6, 5, {}, {{0, 1, 2, 3, 4}}},
        SplitCase{"ClosedChainWithoutCutStaysOnePiece", 5, 5, {}, {{0, 1, 2, 3, 4}}},
        SplitCase{"LastEntryCutStopsTheWrap", 5, 5, {2, 4}, {{0, 1}, {3}}},
        SplitCase{"EveryEntryCut", 6, 3, {0, 1, 2}, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(FlangeSplittingCases, PropagatedFlangeIsDeletedWithoutPieces) {
  Prism prism(6);
  auto* flange = new ZQVPropagatedFlangeData();
  ZQVFeatureData* data = flange;
  FaceList split;
  split.Add(prism.sides[0]);
  FeatureList out;
  ZQVFlangeRecognizer(ZQVRecogOptions()).SplitFlange(MOD_FACE(), split, &data, out);
  EXPECT_EQ(out.Count(), 0);
  EXPECT_EQ(data, nullptr);
}

TEST(FlangeSplittingCases, NullFlangeChangesNothing) {
  ZQVFeatureData* data = nullptr;
  FeatureList out;
  ZQVFlangeRecognizer(ZQVRecogOptions()).SplitFlange(MOD_FACE(), FaceList(), &data, out);
  ZQVFlangeRecognizer(ZQVRecogOptions()).SplitFlange(MOD_FACE(), FaceList(), nullptr, out);
  EXPECT_EQ(out.Count(), 0);
}

TEST(FlangeSplittingCases, SupportFaceEdgesCutTheChain) {
  // The top face shares every top edge; an earlier flange on side 2 cuts there through the
  // support face and is not looked up in the map again.
  Prism prism(6);
  const QVFACE top = fx::FaceAt(prism.body.get(), gp_Pnt(0, 0, 2));
  ZQVFeatureData* flange = MakeHem<ZQVOpenHemFlangeData>(prism, 5);
  FaceList split;
  split.Add(prism.sides[2]);
  FeatureList out;
  ZQVFlangeRecognizer(ZQVRecogOptions()).SplitFlange(top, split, &flange, out);
  ASSERT_EQ(out.Count(), 2);
  EXPECT_EQ(EntriesOf(prism, out[0]), (std::vector<int>{0, 1}));
  EXPECT_EQ(EntriesOf(prism, out[1]), (std::vector<int>{3, 4}));
  DeleteAll(out);
}

TEST(FlangeSplittingCases, PiecesOwningAnUnmappedEarlierFaceAreDropped) {
  Prism prism(6);
  FeatureList pieces;
  pieces.Add(MakeHem<ZQVOpenHemFlangeData>(prism, 2));
  ZQVFeatureData* kept = MakeHem<ZQVOpenHemFlangeData>(prism, 1);
  pieces.Add(kept);
  FaceList faces;
  faces.Add(prism.sides[1]);
  ZQVFlangeRecognizer(ZQVRecogOptions()).DeleteFlangesWithFaces(faces, pieces);
  ASSERT_EQ(pieces.Count(), 1);
  EXPECT_EQ(pieces[0], kept);
  DeleteAll(pieces);
}

TEST(FlangeSplittingCases, EdgeMapClosure) {
  Prism prism(6);
  ZQVFlangeRecognizer recognizer{ZQVRecogOptions()};
  auto closed = [&](std::vector<std::vector<int>> entries) {
    ZQVEdgeFaceMap map;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      for (int f : entries[i]) map[prism.topEdges[i]].Add(prism.sides[f]);
    return recognizer.IsEdgeMapClosed(map);
  };
  EXPECT_EQ(closed({{0}}), 0);                     // one entry
  EXPECT_EQ(closed({{0}, {1}, {5}}), 1);           // sides 0 and 5 are neighbours
  EXPECT_EQ(closed({{0}, {1}, {2}}), 0);           // sides 0 and 2 are not
  EXPECT_EQ(closed({{0, 5}, {1}, {5}}), 0);        // the last faces lie in the first entry
  EXPECT_EQ(closed({{0}, {1}, {5, 0}}), 1);        // more faces at the end than at the start
}

TEST(FlangeSplittingCases, EdgeRunsForwardAndFromTheEnd) {
  Prism prism(6);
  ZQVFlangeRecognizer recognizer{ZQVRecogOptions()};
  const std::vector<QVEDGE>& e = prism.topEdges;
  auto run = [&](std::vector<QVEDGE> marked, int fromEnd) {
    EdgeList list;
    for (const QVEDGE& m : marked) list.Add(m);
    EdgeList out;
    recognizer.GetEdgeRun(list, fromEnd, out);
    std::vector<QVEDGE> v;
    for (int i = 0; i < out.Count(); ++i) v.push_back(out[i]);
    return v;
  };
  const QVEDGE cut;
  EXPECT_EQ(run({cut, e[0], e[1], cut, e[2]}, 0), (std::vector<QVEDGE>{e[0], e[1]}));
  EXPECT_EQ(run({cut, e[0], e[1], cut, e[2], e[3]}, 1), (std::vector<QVEDGE>{e[3], e[2]}));
  EXPECT_TRUE(run({e[0], cut}, 1).empty());
  EXPECT_TRUE(run({cut, cut}, 0).empty());
}

}  // namespace
