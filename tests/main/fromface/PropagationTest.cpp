// Recognition of whole parts through ZQVRecogManager3: the walls the propagation reaches, the
// wall modes, excluded wall faces and faces to remove, and where the faces that no feature
// takes end up.
#include <gtest/gtest.h>

#include "features/ZQVEntity.h"
#include "features/ZQVFeature.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODBody.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/fixtures/Fixtures.h"

namespace {

struct Outcome {
  int walls = 0;
  int bends = 0;
  int others = 0;
  LumoEntList<QVFACE> featureFaces;  // every face some feature holds, once
  LumoEntList<QVFACE> nonRecognised;
  LumoEntList<QVFACE> setApart;
};

void AddFaces(const LumoList<ZQVEntity*>& entities, LumoEntList<QVFACE>& out) {
  LumoEntList<QVFACE> faces;
  ZQVUtil::EntitiesToFaces(entities, faces);
  out.AppendUnique(faces);
}

// Options are applied by the caller through setup before the recognition.
template <class Setup>
Outcome Recognize(const QVBODY& body, const QVFACE& reference, Setup setup) {
  ZQVRecogManager3 manager(body, reference);
  setup(manager);
  EXPECT_TRUE(manager.RecognizeFeatures(1.0).IsSuccess());
  Outcome outcome;
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeature* f = features[i];
    (f->IsAKindOf(1) ? outcome.walls : f->IsAKindOf(3) ? outcome.bends : outcome.others)++;
    LumoList<ZQVEntity*> e;
    f->GetTopEntities(e);
    AddFaces(e, outcome.featureFaces);
    f->GetBottomEntities(e);
    AddFaces(e, outcome.featureFaces);
    f->GetLateralEntities(e);
    AddFaces(e, outcome.featureFaces);
    f->GetOtherEntities(e);
    AddFaces(e, outcome.featureFaces);
  }
  manager.GetNonRecognizedFaces(outcome.nonRecognised, outcome.setApart);
  manager.Terminate(body);
  return outcome;
}

Outcome Recognize(const QVBODY& body, const QVFACE& reference) {
  return Recognize(body, reference, [](ZQVRecogManager3&) {});
}

// Faces of fx::LProfile() (t 1, inner radius 2, base 20, leg 15, width 10).
const gp_Pnt kBaseTop(10, 5, 1), kLegTop(22, 5, 10);

struct PartCase {
  const char* name;
  TopoDS_Shape shape;
  gp_Pnt reference;
  int walls;
  int bends;
};

// The propagation reaches every leg across the bends: one wall per leg, one bend between two
// legs, nothing else, and no face is left to the non-recognised lists.
TEST(PropagationTest, EveryLegIsOneWallAndEveryBendOneBend) {
  fx::Sheet s;
  const PartCase cases[] = {
      {"plate", fx::Plate(), gp_Pnt(20, 15, 1), 1, 0},
      {"plate with hole and cutout", fx::PlateWithHoleAndCutout(), gp_Pnt(20, 5, 1), 1, 0},
      {"L", fx::LProfile(s), kBaseTop, 2, 1},
      {"U", fx::UProfile(s), kBaseTop, 3, 2},
      {"Z", fx::ZProfile(s), kBaseTop, 3, 2},
  };
  for (const PartCase& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(c.shape);
    const Outcome o = Recognize(body.get(), fx::FaceAt(body.get(), c.reference));
    EXPECT_EQ(o.walls, c.walls);
    EXPECT_EQ(o.bends, c.bends);
    EXPECT_EQ(o.others, 0) << "no flange or stamp on these parts";
    LumoEntList<QVFACE> all;
    MOD_BODY(body.get()).all_faces(all);
    EXPECT_EQ(o.featureFaces.Count(), all.Count());
    EXPECT_EQ(o.nonRecognised.Count() + o.setApart.Count(), 0);
  }
}

struct ModeCase {
  const char* name;
  int wallMode;
  bool legIsClue;      // the upright leg's top face as wall clue face
  bool legIsExcluded;  // ... as excluded wall face
  bool legIsRemoved;   // ... as face to remove
  int walls;
  bool baseInWall, legInWall;
};

TEST(PropagationTest, WallModesCluesExclusionsAndFacesToRemoveOnAnL) {
  const ModeCase cases[] = {
      {"automatic", 1, false, false, false, 2, true, true},
      {"off", 3, false, false, false, 0, false, false},
      {"clue faces only, the leg a clue", 2, true, false, false, 1, false, true},
      {"clue faces only, no clue", 2, false, false, false, 0, false, false},
      {"leg excluded", 1, false, true, false, 1, true, false},
      {"leg to remove", 1, false, false, true, 1, true, false},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(fx::LProfile());
    const QVFACE base = fx::FaceAt(body.get(), kBaseTop);
    const QVFACE leg = fx::FaceAt(body.get(), kLegTop);
    LumoEntList<QVFACE> legOnly, none;
    legOnly.Add(leg);
    const Outcome o = Recognize(body.get(), base, [&](ZQVRecogManager3& m) {
      m.SetFeatRecogMode(1, static_cast<ZQVFeatRecogMode>(c.wallMode));
      m.SetClueFaces(1, c.legIsClue ? legOnly : none, c.legIsExcluded ? legOnly : none);
      if (c.legIsRemoved) m.SetFacesToRemoveDefinitely(legOnly);
    });
    EXPECT_EQ(o.walls, c.walls);
    EXPECT_EQ(o.featureFaces.Find(base) == 1, c.baseInWall);
    EXPECT_EQ(o.featureFaces.Find(leg) == 1, c.legInWall);
    // A face no feature holds is handed back as non-recognised or set apart.
    LumoEntList<QVFACE> all;
    MOD_BODY(body.get()).all_faces(all);
    for (int i = 0; i < all.Count(); ++i) {
      if (o.featureFaces.Find(all[i])) continue;
      EXPECT_TRUE(o.nonRecognised.Find(all[i]) || o.setApart.Find(all[i])) << "face " << i;
    }
  }
}

}  // namespace
