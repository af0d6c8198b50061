// Entity records built from the faces and edges of fixture bodies, and the deletion of records,
// feature lists and lists of feature lists.
#include <gtest/gtest.h>

#include <TopAbs_Orientation.hxx>

#include "framework/mil/MODEdge.h"
#include "framework/mil/QVHandles_occt.h"
#include "tests/fixtures/Fixtures.h"
#include "tests/foundation/FeatureStub.h"

namespace {

// The orientation sign of a face: + when the face lies forward in its shell, - when reversed.
int ExpectedSign(const QVFACE& face) {
  const TopAbs_Orientation o = qv::ShapeOf(face).Orientation();
  // Open CASCADE also has internal and external orientations; neither has a sign, so both give 0.
  return o == TopAbs_FORWARD ? 1 : o == TopAbs_REVERSED ? -1 : 0;
}

LumoEntList<QVEDGE> EdgesOf(const QVFACE& face) {
  LumoEntList<QVEDGE> edges;
  MOD_FACE(face).all_edges(edges);
  return edges;
}

}  // namespace

TEST(Conversions, FaceRecordsCarryTheFacesOrientationInTheirBody) {
  for (const TopoDS_Shape& shape : {fx::Plate(), fx::LProfile(), fx::UProfile()}) {
    QVHostBody body = fx::Body(shape);
    const LumoEntList<QVFACE> faces = FacesOf(body.get());
    LumoList<ZQVEntity*> records;
    // The null shifts the records by one, which is why face i is compared with records[i + 1]
    // below.
    records.Add(nullptr);  // the records are appended after what the list holds
    ZQVUtil::FacesToEntities(faces, records);
    ASSERT_EQ(records.Count(), faces.Count() + 1);
    int reversed = 0;
    for (int i = 0; i < faces.Count(); ++i) {
      const ZQVEntity* r = records[i + 1];
      EXPECT_EQ(r->entity, faces[i]);
      EXPECT_EQ(r->type, 1);
      EXPECT_EQ(r->orientation, ExpectedSign(faces[i])) << "face " << i;
      EXPECT_EQ(ZQVUtil::GetFaceOrientationSign(faces[i], 1), r->orientation);
      reversed += r->orientation == -1;
    }
    // Keeps the test from passing emptily: without a reversed face the sign -1 would never be
    // compared.
    EXPECT_GT(reversed, 0) << "each fixture has reversed faces";
    // The list still starts with the null added above, so this also passes a null entry to the
    // deletion.
    ZQVUtil::DeleteEntities(records);
  }
}

TEST(Conversions, OrientationSignIsZeroForEdgesAndNullFaces) {
  QVHostBody body = fx::Body(fx::Plate());
  const QVFACE face = FacesOf(body.get())[0];
  // The second argument is the entity type, 1 for a face and 2 for an edge as in the records. A
  // real face asked for as type 2 gives 0, just as an edge asked for as type 1 does below.
  EXPECT_EQ(ZQVUtil::GetFaceOrientationSign(face, 2), 0);
  EXPECT_EQ(ZQVUtil::GetFaceOrientationSign(QVFACE(), 1), 0);
  EXPECT_EQ(ZQVUtil::GetFaceOrientationSign(EdgesOf(face)[0], 1), 0) << "an edge is no face";
  LumoList<ZQVEntity*> records;
  ZQVUtil::FacesToEntities(LumoEntList<QVFACE>(), records);
  EXPECT_EQ(records.Count(), 0);
}

TEST(Conversions, RecordsReadBackAsFacesAndEdgesInOrder) {
  QVHostBody body = fx::Body(fx::LProfile());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  const LumoEntList<QVEDGE> edges = EdgesOf(faces[0]);
  LumoList<ZQVEntity*> records;
  // The list ends up as face 2, face 0, the edges of face 0, a null and face 2 again. That gives
  // both read-back calls something to skip and the faces a repeat.
  ZQVUtil::FacesToEntities(Faces({faces[2], faces[0]}), records);
  ZQVUtil::EdgesToEntities(edges, records);
  records.Add(nullptr);
  ZQVUtil::FacesToEntities(Faces({faces[2]}), records);

  // The edge records start at index 2, right after the two faces; an edge has no orientation sign.
  for (int i = 2; i < 2 + edges.Count(); ++i) {
    EXPECT_EQ(records[i]->type, 2);
    EXPECT_EQ(records[i]->orientation, 0);
  }
  // Seeded with face 1, which has no record, to show that the faces are appended: 1 + 3 = 4.
  LumoEntList<QVFACE> outFaces = Faces({faces[1]});
  ZQVUtil::EntitiesToFaces(records, outFaces);
  ASSERT_EQ(outFaces.Count(), 4) << "edge and null records skipped, repeats kept";
  EXPECT_EQ(outFaces[1], faces[2]);
  EXPECT_EQ(outFaces[2], faces[0]);
  EXPECT_EQ(outFaces[3], faces[2]);
  LumoEntList<QVEDGE> outEdges;
  ZQVUtil::EntitiesToEdges(records, outEdges);
  ASSERT_EQ(outEdges.Count(), edges.Count());
  for (int i = 0; i < edges.Count(); ++i) EXPECT_EQ(outEdges[i], edges[i]);

  EXPECT_EQ(ZQVUtil::EntitiesContainFace(faces[0], records), 1);
  EXPECT_EQ(ZQVUtil::EntitiesContainFace(faces[1], records), 0);
  EXPECT_EQ(ZQVUtil::EntitiesContainFace(faces[0], LumoList<ZQVEntity*>()), 0);
  ZQVUtil::DeleteEntities(records);
}

TEST(Conversions, AFaceHeldAsAnEdgeRecordIsNotContained) {
  QVHostBody body = fx::Body(fx::Plate());
  const QVFACE face = FacesOf(body.get())[0];
  // Lives on the stack, so the list must not go to DeleteEntities. The entity matches the face,
  // and only the type 2 keeps it from being found.
  ZQVEntity mislabelled;
  mislabelled.entity = face;
  mislabelled.type = 2;
  LumoList<ZQVEntity*> records;
  records.Add(&mislabelled);
  EXPECT_EQ(ZQVUtil::EntitiesContainFace(face, records), 0);
}

TEST(Conversions, MapEdgesToFacesReplacesTheFacesOfEachEdge) {
  QVHostBody body = fx::Body(fx::Plate());
  const LumoEntList<QVFACE> faces = FacesOf(body.get());
  const LumoEntList<QVEDGE> edges = EdgesOf(faces[0]);
  LumoMap<QVEDGE, LumoEntList<QVFACE>> map;
  // Edge 1 starts with face 5, so an appending version would leave three faces there and fail the
  // count of 2 below.
  map[edges[1]] = Faces({faces[5]});
  ZQVUtil::MapEdgesToFaces(edges, Faces({faces[1], faces[2]}), map);
  // The edge that was in the map already must not get a second entry.
  ASSERT_EQ(map.Count(), edges.Count());
  EXPECT_EQ(map.First()->key(), edges[1]) << "an existing entry keeps its place";
  for (int i = 0; i < edges.Count(); ++i) {
    const LumoEntList<QVFACE>& mapped = map[edges[i]];
    ASSERT_EQ(mapped.Count(), 2) << i;
    EXPECT_EQ(mapped[0], faces[1]);
    EXPECT_EQ(mapped[1], faces[2]);
  }
  // An empty face list replaces as well, leaving the edges with no faces instead of their old
  // ones.
  ZQVUtil::MapEdgesToFaces(edges, LumoEntList<QVFACE>(), map);
  for (int i = 0; i < edges.Count(); ++i) EXPECT_EQ(map[edges[i]].Count(), 0) << i;
}
