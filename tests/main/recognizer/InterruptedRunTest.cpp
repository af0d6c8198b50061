// A region interrupted by an exception hands nothing over and leaves nothing behind on its
// faces: no face records a feature the session does not own, and the next run recognises the
// part as if the first had not been.
#include <gtest/gtest.h>

#include <cstdlib>

#include "features/ZQVFeatureData.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "framework/util/QVAlloc.h"
#include "interface/ZQVRecogManagerData.h"
#include "tests/main/recognizer/RecognitionRun.h"

namespace {

// The allocation with this number fails once; the others succeed.
int failAt = -1;
int allocations = 0;

void* FailOnce(size_t size) {
  if (allocations++ == failAt) return nullptr;
  return std::malloc(size);
}

// Every face's recorded features are among the session's features.
void ExpectNoStrayRecords(const QVBODY& body, const LumoList<ZQVFeatureData*>& owned) {
  const LumoEntList<QVFACE> faces = mt::AllFaces(body);
  for (int i = 0; i < faces.Count(); ++i) {
    LumoList<ZQVFeatureData*> recorded;
    if (const ZQVFeatureAttrib* a = ZQVFeatureAttrib::Find(faces[i])) a->GetFeatures(recorded);
    if (const ZQVPrePropagAttrib* a = ZQVPrePropagAttrib::Find(faces[i])) a->GetFeatures(recorded);
    for (int j = 0; j < recorded.Count(); ++j) EXPECT_TRUE(owned.Find(recorded[j]));
  }
}

TEST(InterruptedRun, LeavesNoFeatureOnTheFacesAndTheNextRunStartsClean) {
  const QVHostBody holder = fx::Body(fx::UProfile());
  const QVBODY body = holder.get();
  void* (*saved)(size_t) = lumoAlloc;
  int failures = 0;
  for (failAt = 0; failAt < 4000; failAt += 13) {
    SCOPED_TRACE(failAt);
    ZQVRecogManagerData session(body);
    session.SetReferenceFace(fx::FaceAt(body, gp_Pnt(10, 5, 1)));
    session.SetThickness(1.0);
    allocations = 0;
    lumoAlloc = &FailOnce;
    const bool interrupted = !session.RecognizeFeatures().IsSuccess();
    lumoAlloc = saved;
    if (!interrupted) break;
    ++failures;
    LumoList<ZQVFeatureData*> owned;
    session.GetFeatureDataList(owned, 0);
    ExpectNoStrayRecords(body, owned);
    ASSERT_TRUE(session.RecognizeFeatures().IsSuccess());
    session.GetFeatureDataList(owned, 0);
    int walls = 0;
    for (int i = 0; i < owned.Count(); ++i) walls += owned[i]->IsAKindOf(ZQV_FEATURE_WALL);
    EXPECT_EQ(walls, 3);
  }
  lumoAlloc = saved;
  EXPECT_GT(failures, 10) << "the failures fell inside the recognition";
}

}  // namespace
