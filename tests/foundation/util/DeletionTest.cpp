// Deleting entity records, feature lists and lists of feature lists.
#include <gtest/gtest.h>

#include "foundation/ZQVFeatureAttrib.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/foundation/CountingAlloc.h"
#include "tests/foundation/FeatureStub.h"

namespace {

// A feature that counts its destructions.
class CountedFeature : public StubFeature {
public:
  ~CountedFeature() override { ++destroyed; }
  // Shared by all objects of the class, so a test sets it to 0 just before the call it measures.
  static inline int destroyed = 0;
};

using DeleteListOfFeatureListsTest = CountingAllocTest;

}  // namespace

TEST(DeleteFeatureList, DetachesBothAttributesDeletesEachFeatureOnceAndClears) {
  QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  ZQVFeatureAttrib::DefineType(faces[0]);
  ZQVPrePropagAttrib::DefineType(faces[0]);
  // Shares face 0 with a but is never put in the list, so it has to outlive the deletion and
  // remain attached. It is a stack object and must not be deleted.
  StubFeature keep;
  keep.Top(Faces({faces[0]}));
  auto* a = new CountedFeature;
  a->Top(Faces({faces[0], faces[1]})).Lateral(Faces({faces[2]}));
  auto* b = new CountedFeature;
  b->Bottom(Faces({faces[3]}));
  LumoList<ZQVFeatureData*> features;
  for (ZQVFeatureData* f : {static_cast<ZQVFeatureData*>(a), static_cast<ZQVFeatureData*>(b)})
    features.Add(f);
  ZQVFeatureAttrib::AttachFeatures(features);
  ZQVPrePropagAttrib::AttachFeatures(features);
  // Added to the first attribute only. That is why face 0 keeps its ZQVFeatureAttrib at the end
  // but loses its ZQVPrePropagAttrib.
  ZQVFeatureAttrib::AddFeatureToFace(faces[0], &keep);
  ZQVFeatureAttrib::AddFeatureToFace(faces[2], a);  // a lateral face
  features.Add(nullptr);
  // Deleting per entry instead of per feature would destroy a twice; the count of 2 below stands
  // for a and b.
  features.Add(a);  // listed twice: deleted once

  CountedFeature::destroyed = 0;
  ZQVUtil::DeleteFeatureList(features);
  EXPECT_EQ(CountedFeature::destroyed, 2);
  EXPECT_EQ(features.Count(), 0);
  LumoList<ZQVFeatureData*> owners;
  ASSERT_NE(ZQVFeatureAttrib::Find(faces[0]), nullptr);
  ZQVFeatureAttrib::Find(faces[0])->GetFeatures(owners);
  // Of the two features on face 0 only keep is left; a pointer to the deleted a would dangle.
  ASSERT_EQ(owners.Count(), 1);
  EXPECT_EQ(owners[0], &keep);
  // Faces 1, 2 and 3 belonged to a and b alone, so their attributes go with the last feature
  // instead of staying behind empty.
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(ZQVFeatureAttrib::Find(faces[i]), nullptr) << i;
    EXPECT_EQ(ZQVPrePropagAttrib::Find(faces[i]), nullptr) << i;
  }
  EXPECT_EQ(ZQVPrePropagAttrib::Find(faces[0]), nullptr);

  ZQVUtil::DeleteFeatureList(features);  // empty: nothing
  EXPECT_EQ(CountedFeature::destroyed, 2);
  ZQVFeatureAttrib::DeleteType();
  ZQVPrePropagAttrib::DeleteType();
}

TEST_F(DeleteListOfFeatureListsTest, InnerListsGoBackToTheAllocatorFeaturesStay) {
  // On the stack and destroyed after the last check, so the count below sees only what the
  // deletion itself destroys.
  CountedFeature a, b;
  LumoList<LumoList<ZQVFeatureData*>*> lists;
  LumoList<ZQVFeatureData*>* first = ZQVUtil::NewFeatureList();
  first->Add(&a);
  first->Add(&b);
  LumoList<ZQVFeatureData*>* second = ZQVUtil::NewFeatureList();
  // The feature b is in both inner lists, which is harmless because the lists do not own their
  // features.
  second->Add(&b);
  lists.Add(first);
  lists.Add(nullptr);
  lists.Add(second);
  lists.Add(first);  // listed twice: destroyed once

  CountedFeature::destroyed = 0;
  ZQVUtil::DeleteListOfFeatureLists2(lists);
  EXPECT_EQ(lists.Count(), 0);
  EXPECT_EQ(Live(), 0) << "every list and node went back through lumoFree";
  EXPECT_EQ(CountedFeature::destroyed, 0);
}

TEST(DeleteFeatureEntities, DeletesTheRecordsOfAllFourLists) {
  QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  ZQVFeatureData* feature = new StubFeature;
  static_cast<StubFeature*>(feature)
      ->Top(Faces({faces[0]}))
      .Bottom(Faces({faces[1]}))
      .Lateral(Faces({faces[2]}))
      .Other(Faces({faces[3]}));
  // Each of the four lists holds one record at this point, so a list left out would leave its
  // record undeleted.
  ZQVUtil::DeleteFeatureEntities(feature);
  // The lists still hold the deleted records: the caller replaces all four.
  const LumoList<ZQVEntity*> none;
  // Must come before GetAllFaces and the delete, so that neither can meet a pointer to a deleted
  // record.
  feature->SetTopEntities(none);
  feature->SetBottomEntities(none);
  feature->SetLateralEntities(none);
  feature->SetOtherEntities(none);
  EXPECT_EQ(feature->GetAllFaces().Count(), 0);
  delete feature;
  // A null feature is accepted and nothing happens.
  ZQVUtil::DeleteFeatureEntities(nullptr);
}
