// Pockets over real parts: every planar face asked for depressions and protrusions and for
// through openings gives pockets made of the part's own faces, with planar rim faces, an axis,
// a positive depth measured from a point on a rim face, and never fails; every through clue
// gives its through pocket.
#include <string>
#include <utility>

#include "framework/lib/pocket/QVPocketParameterizer.h"
#include "tests/fixtures/Corpus.h"
#include "tests/framework/lib/pocket/PocketTestSupport.h"

namespace {
using pockett::Clues;
using pockett::Options;
using pockett::Pockets;

class CorpusPockets : public ::testing::TestWithParam<std::string> {};

void CheckPocket(const QVBODY& body, const QVMcPocketFeature& p) {
  LumoEntList<QVFACE> faces, shared;
  p.GetFeatureFaces(faces);
  p.GetSharedEndFaces(shared);
  faces.AppendList(shared);
  for (int i = 0; i < faces.Count(); ++i) EXPECT_EQ(MOD_FACE(faces[i]).body(), body);
  for (int i = 0; i < shared.Count(); ++i) EXPECT_EQ(MOD_FACE(shared[i]).IsPlanar(), 1);
  QVUtilPocketFeature u;
  u.SetCreatedEndFaces(p.GetCreatedEndFaces());
  u.SetSharedEndFaces(shared);
  u.SetCreatedShellFaces(p.GetCreatedShellFaces());
  u.SetSharedShellFaces(p.GetSharedShellFaces());
  const QVPocketParameterizer parameterizer;
  QVUnitVector axis;
  ASSERT_EQ(parameterizer.GetPocketAxis(u, axis), 1);
  double depth = 0.0;
  QVPosition p1, p2;
  ASSERT_EQ(parameterizer.GetPocketDepth(u, axis, depth, p1, p2), 1);
  EXPECT_GT(depth, 0.0);
  bool onShared = false;
  for (int i = 0; i < shared.Count(); ++i) onShared = onShared || MILFace(shared[i]).IsOnFace(p1);
  EXPECT_TRUE(onShared);
}

TEST_P(CorpusPockets, EveryPlanarFace) {
  QVHostBody loaded((std::string(ZQV_CORPUS_DIR) + "/" + GetParam()).c_str());
  if (!loaded) GTEST_SKIP() << "not loaded";
  const pockett::AttributedBody body(std::move(loaded));
  LumoEntList<QVFACE> faces, planar;
  MOD_BODY(body.body()).all_faces(faces);
  QVMcPocketColletPlanarFaces(faces, planar);
  for (int i = 0; i < planar.Count(); ++i) {
    for (int side : {1, 0}) {
      Pockets pockets;
      QVMcPocketRecognizePocketsFromFace(planar[i], Options(side), pockets.list);
      for (int j = 0; j < pockets.list.Count(); ++j) CheckPocket(body.body(), *pockets.list[j]);
    }
    Clues clues;
    QVMcPocketFindTopCoEdgesOfPocket(planar[i], Options(1, true), clues.list);
    for (int j = 0; j < clues.list.Count(); ++j) {
      QVMcPocketFeature* p = nullptr;
      QVMcPocketRecognizeThroughPockets(planar[i], clues.list[j]->topCoedges, Options(1, true), p);
      ASSERT_NE(p, nullptr) << "a clue's opening gives its pocket";
      CheckPocket(body.body(), *p);
      QVMcPocketDeleteFeature(p);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Parts, CorpusPockets, ::testing::ValuesIn(fx::CorpusFiles()),
                         [](const auto& info) { return fx::TestNameOf(info.param); });

}  // namespace
