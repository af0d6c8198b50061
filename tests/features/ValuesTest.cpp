// The entity record and the face property value.
#include <gtest/gtest.h>

#include <cstdlib>

#include "features/ZQVEntity.h"
#include "features/ZQVFaceProperty.h"
#include "tests/features/FeatureTestUtil.h"
#include "tests/fixtures/Fixtures.h"

// Checks that two small value types keep their fields through construction, copying and
// assignment. The entity records are filled both by hand and by the utility converters from the
// faces and edges of a plate body. Converted records come as pointers in lists, which each go back
// through DeleteEntities once their fields are read.
TEST(FeatureValues, EntityCopiesAndAssignment) {
  const QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  ZQVEntity record;
  EXPECT_TRUE(record.entity.IsNull());
  record.entity = faces[0];
  record.type = 1;
  record.orientation = -1;

  const ZQVEntity copy(record);
  EXPECT_EQ(copy.entity, faces[0]);
  EXPECT_EQ(copy.type, 1);
  EXPECT_EQ(copy.orientation, -1);

  ZQVEntity other;
  // The source is a temporary that is gone by the next line, so the fields read below must be held
  // by the target itself.
  other = ZQVEntity(record);
  EXPECT_EQ(other.entity, faces[0]);
  EXPECT_EQ(other.orientation, -1);

  ZQVEntity& self = record;
  record = self;
  EXPECT_EQ(record.entity, faces[0]);
  EXPECT_EQ(record.type, 1);
  EXPECT_EQ(record.orientation, -1);
}

TEST(FeatureValues, RecordsOfFacesAndEdges) {
  const QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  LumoList<ZQVEntity*> faceRecords = FaceRecords(faces);
  LumoList<ZQVEntity*> edgeRecords;
  ZQVUtil::EdgesToEntities(EdgesOf(faces[0]), edgeRecords);
  for (int i = 0; i < faceRecords.Count(); ++i) {
    EXPECT_EQ(faceRecords[i]->type, 1);
    // The sign depends on the face, so just the magnitude is fixed; edge records carry 0 instead.
    EXPECT_EQ(std::abs(faceRecords[i]->orientation), 1) << "a solid's face has one sense";
  }
  for (int i = 0; i < edgeRecords.Count(); ++i) {
    EXPECT_EQ(edgeRecords[i]->type, 2);
    EXPECT_EQ(edgeRecords[i]->orientation, 0);
  }
  ZQVUtil::DeleteEntities(faceRecords);
  ZQVUtil::DeleteEntities(edgeRecords);
}

TEST(FeatureValues, FacePropertyDefaultsAndCopies) {
  ZQVFaceProperty property;
  EXPECT_EQ(property.surfaceType, 7);
  EXPECT_TRUE(property.normal == QVVector(0, 0, 0));
  const ZQVFaceProperty copy(property);
  EXPECT_EQ(copy.surfaceType, 7);
  EXPECT_TRUE(copy.normal == QVVector(0, 0, 0));

  // Both values differ from the defaults 7 and (0, 0, 0), so an assignment that skipped a field
  // would show.
  property.surfaceType = 0;
  property.normal = QVUnitVector(0, 0, 1);
  ZQVFaceProperty assigned;
  assigned = property;
  EXPECT_EQ(assigned.surfaceType, 0);
  EXPECT_TRUE(assigned.normal == QVVector(0, 0, 1));
}
