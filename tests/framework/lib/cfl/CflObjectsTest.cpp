// The recogniser's objects: face attributes, session chains and their last close, chain links
// of features, copies and deletion.
#include "tests/framework/lib/cfl/CflTestSupport.h"

namespace {
using cflt::CflSessionTest;
using cflt::Found;
using cflt::OnLBend;

// The default L cut across its inner bend: a chain of two pieces plus the outer bend.
class CflObjectsTest : public CflSessionTest {
 protected:
  void SetUp() override {
    // The session has to be open before recognition runs. TearDown closes it before the fixture's
    // members are destroyed, so the destructor of found_ deletes its features when the session has
    // already ended.
    CflSessionTest::SetUp();
    body_ = fx::Body(cflt::LWithBendCutAcross());
    cflt::Recognize(fx::FacesOf(body_.get()), found_);
    ASSERT_EQ(found_.features.Count(), 3);
    piece_ = found_.Of(fx::FaceAt(body_.get(), OnLBend(2, 45, 2)));
    ASSERT_NE(piece_, nullptr);
  }
  CflFeatureFaceAttrib* AttribOf(const CflFeature* f) const {
    return QueryCflFeatureFaceAttrib(f->GetData()->GetFace());
  }

  // Declared before found_ and therefore destroyed after it: the body is still held while the
  // features on its faces are deleted.
  QVHostBody body_;
  Found found_;
  // Borrowed from found_, which deletes it; a test that deletes it earlier must also take it out
  // of that list.
  CflFeature* piece_ = nullptr;
};

TEST_F(CflObjectsTest, AttributesNameTheirFeatureUntilRemoved) {
  // Recognition by itself leaves no attributes on the faces.
  EXPECT_EQ(AttribOf(piece_), nullptr);
  CflAddFeatureFaceAttribs(found_.features);
  CflAddFeatureFaceAttribs(found_.features);  // idempotent
  for (int i = 0; i < found_.features.Count(); ++i) {
    CflFeatureFaceAttrib* attrib = AttribOf(found_.features[i]);
    ASSERT_NE(attrib, nullptr);
    EXPECT_EQ(attrib->GetFeature(), found_.features[i]);
    EXPECT_EQ(QueryCflFeatureFaceAttrib(MOD_FACE(found_.features[i]->GetData()->GetFace())),
              attrib);
  }
  EXPECT_EQ(QueryCflFeatureFaceAttrib(fx::FaceAt(body_.get(), gp_Pnt(10, 5, 1))), nullptr);
  EXPECT_EQ(QueryCflFeatureFaceAttrib(QVFACE()), nullptr);

  // A copy attributed on the same face replaces the attribute; removing the original's
  // attributes then leaves the copy's.
  CflFeature* copy = piece_->Copy();
  // The copy is not in found_, so the test has to delete it through this list.
  LumoList<CflFeature*> copies;
  copies.Add(copy);
  CflAddFeatureFaceAttribs(copies);
  EXPECT_EQ(AttribOf(piece_)->GetFeature(), copy);
  CflRemoveFeatureFaceAttribs(found_.features);
  EXPECT_EQ(AttribOf(piece_)->GetFeature(), copy);
  CflRemoveFeatureFaceAttribs(copies);
  EXPECT_EQ(AttribOf(piece_), nullptr);
  CflAddFeatureFaceAttribs(copies);
  CflDeleteFeatures(copies);  // detaches the copy's attribute
  EXPECT_EQ(AttribOf(piece_), nullptr);
}

TEST_F(CflObjectsTest, CopyIsDeepAndUnlinked) {
  CflAddFeatureFaceAttribs(found_.features);
  CflFeature* copy = piece_->Copy();
  EXPECT_EQ(copy->GetChain(), nullptr);
  EXPECT_NE(copy->GetData(), piece_->GetData());
  EXPECT_EQ(copy->GetData()->GetFace(), piece_->GetData()->GetFace());
  // The copy belongs to no chain but keeps the two chain faces recorded in the data it was copied
  // from.
  EXPECT_EQ(copy->GetData()->chainFaces.Count(), 2);
  EXPECT_EQ(copy->GetData()->boundary1.Count(), piece_->GetData()->boundary1.Count());
  EXPECT_NE(copy->GetShape(), piece_->GetShape());
  EXPECT_EQ(copy->GetShape()->kind(), 1);
  EXPECT_EQ(copy->GetShape()->value(), piece_->GetShape()->value());
  LumoList<CflEdgeFeature*> edges, copiedEdges;
  piece_->GetTreeData()->GetEdgeFeatures(edges);
  copy->GetTreeData()->GetEdgeFeatures(copiedEdges);
  ASSERT_EQ(edges.Count(), 2);  // the two rail edges
  EXPECT_EQ(copiedEdges.Count(), 2);
  EXPECT_EQ(copiedEdges[0]->GetEdge(), edges[0]->GetEdge());
  // Copying does not move the face's attribute to the copy, and deleting the copy below leaves
  // both that attribute and the chain of the original intact.
  EXPECT_EQ(AttribOf(piece_)->GetFeature(), piece_);
  LumoList<CflFeature*> copies;
  copies.Add(copy);
  CflDeleteFeatures(copies);
  EXPECT_EQ(AttribOf(piece_)->GetFeature(), piece_);
  EXPECT_EQ(piece_->GetChain()->features().Count(), 2);
}

TEST_F(CflObjectsTest, SetChainNullRestoresTheSessionChain) {
  CflChain* session = piece_->GetChain();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(piece_->GetSessionChain(), session);
  // Null does not unlink the feature; it makes the session chain current again.
  piece_->SetChain(nullptr);
  EXPECT_EQ(piece_->GetChain(), session);

  // A caller's chain: current until deleted, then the session chain again.
  CflChain* own = new CflLeafChain;
  // Adding the feature to the chain and making the chain current for the feature are two separate
  // calls.
  own->AddFeature(piece_);
  piece_->SetChain(own);
  EXPECT_EQ(piece_->GetChain(), own);
  LumoList<CflChain*> leaves;
  own->GetLeafChains(leaves);
  EXPECT_EQ(leaves.Count(), 1);
  EXPECT_EQ(leaves[0], own);
  EXPECT_EQ(own->GetRootChain(), own);
  // Deleting the chain must reset the feature that still names it, otherwise GetChain would return
  // a dangling pointer.
  delete own;
  EXPECT_EQ(piece_->GetChain(), session);
}

TEST_F(CflObjectsTest, DeletedFeaturesLeaveTheirChains) {
  CflChain* chain = piece_->GetChain();
  ASSERT_EQ(chain->features().Count(), 2);
  CflAddFeatureFaceAttribs(found_.features);
  // Taken now because the feature's data cannot be read after the deletion, while the face is
  // still needed to query the attribute.
  const QVFACE face = piece_->GetData()->GetFace();
  LumoList<CflFeature*> one;
  one.Add(piece_);
  one.Add(piece_);  // listed twice, deleted once
  CflDeleteFeatures(one);
  // Without this the destructor of found_ would delete the same feature again.
  found_.features.Remove(piece_);
  EXPECT_EQ(QueryCflFeatureFaceAttrib(face), nullptr);
  ASSERT_EQ(chain->features().Count(), 1);
  // The deleted piece takes its boundary edge with it: two edges before, one now.
  EXPECT_EQ(chain->boundary1.Count(), 1);
  EXPECT_NE(chain->features()[0], piece_);
}

TEST_F(CflObjectsTest, LastSessionCloseEndsAttributesAndSessionChains) {
  CflAddFeatureFaceAttribs(found_.features);
  // The count goes to 2, so the first close below only brings it back to 1 and must leave
  // attributes and chains alone.
  ASSERT_EQ(CflInitializeSession().code(), 0);  // nested
  CflTerminateSession();
  EXPECT_NE(AttribOf(piece_), nullptr);
  EXPECT_NE(piece_->GetChain(), nullptr);
  CflTerminateSession();  // the last close
  for (int i = 0; i < found_.features.Count(); ++i) {
    EXPECT_EQ(AttribOf(found_.features[i]), nullptr);
    // The features outlive the session but lose their chains, so SetChain(nullptr) has no session
    // chain left to restore and the result stays null.
    EXPECT_EQ(found_.features[i]->GetChain(), nullptr);
    found_.features[i]->SetChain(nullptr);
    EXPECT_EQ(found_.features[i]->GetChain(), nullptr);
  }
  ASSERT_EQ(CflInitializeSession().code(), 0);  // for TearDown; attributes work again
  CflAddFeatureFaceAttribs(found_.features);
  EXPECT_EQ(AttribOf(piece_)->GetFeature(), piece_);
}

TEST(CflFeatureDataTest, CopiesFromPointer) {
  // A null source gives empty data with a null face and is not dereferenced.
  const CflFeatureData empty(static_cast<const CflFeatureData*>(nullptr));
  EXPECT_TRUE(empty.GetFace().IsNull());
  EXPECT_EQ(empty.GetFaceList().Count(), 0);
  const CflFeature bare;
  EXPECT_EQ(bare.GetData(), nullptr);
  EXPECT_EQ(bare.GetShape(), nullptr);
  EXPECT_FALSE(bare.IsSuppressed());
}

}  // namespace
