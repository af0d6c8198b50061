// Stamp clues: their kinds and what they carry.
#include <gtest/gtest.h>

#include "stamps/ZQVStampClue.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/main/recognizer/MainTestUtil.h"

namespace {

// Plate 40 x 30 x 1.
const gp_Pnt kTop(10, 10, 1), kBottom(10, 10, 0), kSide(0, 15, 0.5);

// The plate has no hole, so its top face has one loop of four coedges, and the through clue must
// hand back those four in the same order.
TEST(StampClue, KindsBottomFacesAndTopCoedges) {
  QVHostBody holder = fx::Body(fx::Plate());
  const QVBODY body = holder.get();
  const LumoEntList<QVFACE> top = mt::Faces(body, {kTop, kSide});
  LumoEntList<QVCOEDGE> coedges;
  MOD_FACE(fx::FaceAt(body, kTop)).all_coedges(coedges);

  // The side face stands second in both lists. GetBottomFace must therefore give the first bottom
  // face, and the top list must keep its order.
  const ZQVBlindStampClue blind(mt::Faces(body, {kBottom, kSide}), top, 18, 2);
  const ZQVThroughStampClue through(coedges, mt::Faces(body, {kTop}), 0, 1);
  // Reading the kind through a base reference checks that it follows the object's real class: 1
  // for a blind clue, 2 for a through clue.
  const ZQVStampClue& asBase = through;
  EXPECT_EQ(1, blind.GetClueKind());
  EXPECT_EQ(2, asBase.GetClueKind());
  EXPECT_EQ(18, blind.GetStampType());
  EXPECT_EQ(2, blind.GetDirection());
  EXPECT_EQ(0, through.GetStampType());
  EXPECT_EQ(MOD_FACE(fx::FaceAt(body, kBottom)), blind.GetBottomFace());
  EXPECT_EQ(2, blind.GetBottomFaces().Count());
  EXPECT_EQ(2, blind.GetTopFaces().Count());
  EXPECT_EQ(MOD_FACE(top[1]), MOD_FACE(blind.GetTopFaces()[1]));
  ASSERT_EQ(4, through.GetTopCoedges().Count());
  EXPECT_EQ(coedges[3], through.GetTopCoedges()[3]);
}

// The direction is no cleared flag: it starts as the constructor's last argument, here 1, and can
// be replaced later. With no bottom faces at all, GetBottomFace must answer a null face and not
// read an entry that is not there.
TEST(StampClue, EmptyBottomFacesGiveANullBottomFaceAndFlagsStartCleared) {
  ZQVBlindStampClue clue(LumoEntList<QVFACE>(), LumoEntList<QVFACE>(), 0, 1);
  EXPECT_TRUE(clue.GetBottomFace().IsNull());
  EXPECT_EQ(0, clue.GetNonPlanarBottom());
  EXPECT_EQ(1, clue.GetDirection());
  clue.SetDirection(2);
  clue.SetNonPlanarBottom(1);
  EXPECT_EQ(2, clue.GetDirection());
  EXPECT_EQ(1, clue.GetNonPlanarBottom());
  // The clue list deletes clues through the base class.
  ZQVStampClue* owned =
      new ZQVThroughStampClue(LumoEntList<QVCOEDGE>(), LumoEntList<QVFACE>(), 0, 1);
  EXPECT_EQ(2, owned->GetClueKind());
  delete owned;
}

}  // namespace
