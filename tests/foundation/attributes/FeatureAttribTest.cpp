// Feature ownership attributes on the faces of a plate 40 x 30 x 1.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ZQVFeatureAttrib.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/foundation/FeatureStub.h"

namespace {

// The features recorded on a face by attribute type A, in their order; empty without one.
template <class A>
std::vector<ZQVFeatureData*> Owners(const QVFACE& face) {
  std::vector<ZQVFeatureData*> owners;
  // An attribute without features and a missing attribute both give an empty result, so tests that
  // need to tell them apart call Find() directly.
  if (const A* attrib = A::Find(face)) {
    LumoList<ZQVFeatureData*> features;
    features.Add(nullptr);  // GetFeatures replaces what the list held
    attrib->GetFeatures(features);
    for (int i = 0; i < features.Count(); ++i) owners.push_back(features[i]);
  }
  return owners;
}

using Owned = std::vector<ZQVFeatureData*>;

LumoList<ZQVFeatureData*> List(std::initializer_list<ZQVFeatureData*> features) {
  LumoList<ZQVFeatureData*> list;
  for (ZQVFeatureData* f : features) list.Add(f);
  return list;
}

// Plate faces f[0..5]; both ownership types defined for one session, as a session does.
class FeatureAttribTest : public ::testing::Test {
protected:
  void SetUp() override {
    ZQVFeatureAttrib::DefineType(f[0]);
    ZQVPrePropagAttrib::DefineType(f[0]);
  }
  // Definitions are counted per type, so each one from SetUp needs its delete here. A leftover
  // definition would break the later test that expects the type to be undefined.
  void TearDown() override {
    ZQVFeatureAttrib::DeleteType();
    ZQVPrePropagAttrib::DeleteType();
  }

  // The three members are initialized in this order, each from the one before it; moving faces
  // above body would read a body that is not built yet.
  QVHostBody body = fx::Body(fx::Plate());
  LumoEntList<QVFACE> faces = FacesOf(body.get());
  QVFACE f[6] = {faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]};
};

}  // namespace

TEST_F(FeatureAttribTest, AttachRecordsTopAndBottomFacesOnceInAttachOrder) {
  StubFeature a, b;
  // f[0] and f[2] each belong to both features, with top and bottom swapped in b. Their owner
  // lists still read a, b, so the order comes from attaching and not from the role of the face.
  a.Top(Faces({f[0], f[1]})).Bottom(Faces({f[2]})).Lateral(Faces({f[3]})).Other(Faces({f[4]}));
  b.Top(Faces({f[2]})).Bottom(Faces({f[0]}));
  // The null is skipped, and the second a adds nothing because the faces already record it.
  ZQVFeatureAttrib::AttachFeatures(List({&a, nullptr, &b, &a}));

  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[0]), (Owned{&a, &b}));
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[1]), (Owned{&a}));
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[2]), (Owned{&a, &b}));
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[3]), Owned{}) << "lateral faces are not attached";
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[4]), Owned{}) << "other faces are not attached";
  EXPECT_EQ(Owners<ZQVPrePropagAttrib>(f[0]), Owned{}) << "the two types are separate";

  ZQVFeatureAttrib::DetachFeatures(List({&a, nullptr, &b}));
  // Find() has to return null here: an attribute left behind with no features would pass an
  // Owners() check unnoticed.
  for (const QVFACE& face : f) EXPECT_EQ(ZQVFeatureAttrib::Find(face), nullptr);
}

TEST_F(FeatureAttribTest, DetachingTheLastFeatureRemovesTheAttribute) {
  StubFeature a, b;
  a.Top(Faces({f[0], f[1]}));
  b.Bottom(Faces({f[0]}));
  ZQVFeatureAttrib::AttachFeatures(List({&a, &b}));

  // f[0] was held by a and b and keeps b; f[1] was held by a alone and loses its attribute
  // altogether.
  ZQVFeatureAttrib::DetachFeature(&a);
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[0]), (Owned{&b}));
  EXPECT_EQ(ZQVFeatureAttrib::Find(f[1]), nullptr);
  ZQVFeatureAttrib::DetachFeature(nullptr);
  // Names the face directly instead of going through the feature's own faces; the rule for the
  // last feature is the same.
  ZQVFeatureAttrib::RemoveFeatureFromFace(f[0], &b);
  EXPECT_EQ(ZQVFeatureAttrib::Find(f[0]), nullptr);
}

TEST_F(FeatureAttribTest, OnlyTheFeatureAttributeDetachesLateralAndOtherFaces) {
  StubFeature a;
  a.Top(Faces({f[0]})).Lateral(Faces({f[1]})).Other(Faces({f[2]}));
  LumoList<ZQVEntity*> all;
  a.GetAllEntities(all);
  // Unlike AttachFeatures, this marks every face in the list whatever its role, so a is also
  // recorded on its lateral and other faces, f[1] and f[2].
  ZQVFeatureAttrib::AddFeatureToFaces(all, &a);
  ZQVPrePropagAttrib::AddFeatureToFaces(all, &a);

  // The two types differ here: the first detach also reaches the lateral and other faces, while
  // the second leaves a on f[1] and f[2].
  ZQVFeatureAttrib::DetachFeature(&a);
  ZQVPrePropagAttrib::DetachFeature(&a);
  for (int i : {0, 1, 2}) EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[i]), Owned{}) << i;
  EXPECT_EQ(Owners<ZQVPrePropagAttrib>(f[0]), Owned{});
  EXPECT_EQ(Owners<ZQVPrePropagAttrib>(f[1]), (Owned{&a}))
      << "pre-propagation detach reads top and bottom only";
  EXPECT_EQ(Owners<ZQVPrePropagAttrib>(f[2]), (Owned{&a}));
  // With an explicit list the role does not matter, so this clears the faces that the detach left
  // marked.
  ZQVPrePropagAttrib::RemoveFeatureFromFaces(all, &a);
  EXPECT_EQ(ZQVPrePropagAttrib::Find(f[1]), nullptr);
}

TEST_F(FeatureAttribTest, EdgeAndNullRecordsAreSkipped) {
  StubFeature a;
  LumoEntList<QVEDGE> edges;
  // The edges are those of f[0], so f[0] staying unmarked below shows that an edge record does not
  // stand in for its face.
  MOD_FACE(f[0]).all_edges(edges);
  LumoList<ZQVEntity*> records;
  ZQVUtil::EdgesToEntities(edges, records);
  records.Add(nullptr);
  // The one face record comes last, so it is reached only if the edges and the null are skipped
  // rather than ending the walk.
  ZQVUtil::FacesToEntities(Faces({f[1]}), records);
  ZQVFeatureAttrib::AddFeatureToFaces(records, &a);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[i]), i == 1 ? Owned{&a} : Owned{}) << i;
  ZQVFeatureAttrib::RemoveFeatureFromFaces(records, &a);
  EXPECT_EQ(ZQVFeatureAttrib::Find(f[1]), nullptr);
  // The conversions above created these records for the caller, so they are freed here, once the
  // removal has finished reading them.
  ZQVUtil::DeleteEntities(records);
}

TEST_F(FeatureAttribTest, RemovingAFeatureTheFaceDoesNotHoldChangesNothing) {
  StubFeature a, c;
  ZQVFeatureAttrib::AddFeatureToFace(f[0], &a);
  ZQVFeatureAttrib::RemoveFeatureFromFace(f[0], &c);
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[0]), (Owned{&a}));

  ZQVFeatureAttrib* empty = ZQVFeatureAttrib::AddFeatureToFace(f[1], nullptr);
  ASSERT_NE(empty, nullptr) << "a null feature only makes sure the attribute exists";
  // This attribute holds no feature, yet the removal leaves it alone: an attribute goes when its
  // last feature is taken off, not merely because it is empty.
  ZQVFeatureAttrib::RemoveFeatureFromFace(f[1], &a);
  EXPECT_EQ(ZQVFeatureAttrib::Find(f[1]), empty);
  // The same pointer shows that the existing attribute is filled; a second one on the face would
  // have another address.
  EXPECT_EQ(ZQVFeatureAttrib::AddFeatureToFace(f[1], &a), empty);
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(f[1]), (Owned{&a}));
}

TEST_F(FeatureAttribTest, NullFacesGetNoAttribute) {
  StubFeature a;
  // The fixture has defined the type, so the null face is the only reason for the null result.
  EXPECT_EQ(ZQVFeatureAttrib::AddFeatureToFace(QVFACE(), &a), nullptr);
  EXPECT_EQ(ZQVFeatureAttrib::Find(QVFACE()), nullptr);
  ZQVFeatureAttrib::RemoveFeatureFromFace(QVFACE(), &a);
}

// Uses no fixture, so no type is defined. The face is valid, and the null results come from the
// missing type alone.
TEST(FeatureAttribTypes, WithoutADefinitionNothingIsAttached) {
  QVHostBody body = fx::Body(fx::Plate());
  const QVFACE face = FacesOf(body.get())[0];
  StubFeature a;
  EXPECT_EQ(ZQVFeatureAttrib::AddFeatureToFace(face, &a), nullptr);
  EXPECT_EQ(ZQVFeatureAttrib::Find(face), nullptr);
  ZQVFeatureAttrib::RemoveFeatureFromFace(face, &a);
  ZQVFeatureAttrib::DeleteType();  // not defined: nothing
}

TEST(FeatureAttribTypes, TheTypeLivesUntilTheLastSessionDeletesIt) {
  QVHostBody body = fx::Body(fx::Plate());
  const QVFACE face = FacesOf(body.get())[0];
  StubFeature a;
  // Two definitions make the count 2. The first delete brings it to 1 and keeps the attributes;
  // the second brings it to 0 and removes the type along with them.
  ZQVFeatureAttrib::DefineType(face);  // first session
  ZQVFeatureAttrib::DefineType(face);  // second session
  ZQVFeatureAttrib::AddFeatureToFace(face, &a);

  ZQVFeatureAttrib::DeleteType();  // the first session ends
  EXPECT_EQ(Owners<ZQVFeatureAttrib>(face), (Owned{&a})) << "the second session still uses it";
  ZQVFeatureAttrib::DeleteType();  // the second session ends
  EXPECT_EQ(ZQVFeatureAttrib::Find(face), nullptr);

  ZQVFeatureAttrib::DefineType(face);  // a new session defines the type anew
  // Defining the type again starts clean: a mark made under the earlier definition must not come
  // back on the same face.
  EXPECT_EQ(ZQVFeatureAttrib::Find(face), nullptr) << "attributes of the old type are gone";
  EXPECT_NE(ZQVFeatureAttrib::AddFeatureToFace(face, &a), nullptr);
  // Balances the third definition, so the type is undefined again when the test ends.
  ZQVFeatureAttrib::DeleteType();
  EXPECT_EQ(ZQVFeatureAttrib::Find(face), nullptr);
}
