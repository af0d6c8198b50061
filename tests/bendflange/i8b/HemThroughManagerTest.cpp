// Hems through the recognition manager: the open hem body gives one open hem holding the fold
// and the return leg, with the fold's inner radius and a half-turn angle.
#include <cmath>

#include "features/ZQVFlange.h"
#include "interface/ZQVRecogManager3.h"
#include "tests/bendflange/i8b/HemTestSupport.h"

namespace {
using hemt::OpenHemFaces;

TEST(HemThroughManager, OpenHemBodyGivesOneOpenHem) {
  const QVHostBody body = fx::Body(fx::OpenHem());
  const auto at = [&](const gp_Pnt& p) { return fx::FaceAt(body.get(), p); };
  ZQVRecogManager3 manager(body.get(), at(OpenHemFaces::BaseTop()));
  ASSERT_EQ(manager.RecognizeFeatures(1.0).code(), 0);
  LumoList<ZQVFeature*> features;
  manager.GetRecognizedFeatures(features);
  int hems = 0;
  for (int i = 0; i < features.Count(); ++i) {
    const auto* hem = dynamic_cast<const ZQVOpenHemFlange*>(features[i]);
    if (!hem) continue;
    ++hems;
    EXPECT_EQ(hem->IsATypeOf(ZQV_FEATURE_OPEN_HEM_FLANGE), 1);
    EXPECT_NEAR(hem->GetBendRadius(), 2.0, 1e-6) << "open hem t=1 r=2: inner radius";
    EXPECT_NEAR(hem->GetAngle(), M_PI, 1e-9);
    LumoList<ZQVEntity*> top;
    hem->GetTopEntities(top);
    LumoEntList<QVFACE> topFaces;
    ZQVUtil::EntitiesToFaces(top, topFaces);
    EXPECT_TRUE(topFaces.Find(at(OpenHemFaces::InnerFold())));
    EXPECT_TRUE(topFaces.Find(at(OpenHemFaces::ReturnUnder())));
  }
  EXPECT_EQ(hems, 1);
  manager.Terminate(body.get());
}
}  // namespace
