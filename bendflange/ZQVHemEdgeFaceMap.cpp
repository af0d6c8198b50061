// The hem's edge-to-faces map: the wall edges of collected faces, and the order of its entries
// from one end of the hem to the other.
#include "bendflange/ZQVHemFaceCollector.h"
#include "foundation/ZQVUtil.h"

// The edges pass through a local list so that out keeps what it had and gains no duplicates.
void ZQVHemFaceCollector::GetWallEdges(const FaceList& faces, EdgeList& out) {
  EdgeList edges;
  ZQVUtil::GetCommonEdges(faces, wallGroup_, edges);
  out.AppendUnique(edges);
}

void ZQVHemFaceCollector::MapWallEdges(const FaceList& faces, ZQVEdgeFaceMap& map) {
  EdgeList edges;
  GetWallEdges(faces, edges);
  ZQVUtil::MapEdgesToFaces(edges, faces, map);
}

// Entries arrive in the order the walks found them. One direction is gathered in firstEdges and
// the other in secondEdges, and reversing the first joins them at the start. With first e0, e1, e3
// and second e2, e4 the order is e3, e1, e0, e2, e4.
void ZQVHemFaceCollector::OrderEdgeFaceMap(const ZQVEdgeFaceMap& map, ZQVEdgeFaceMap& out) {
  if (map.Count() == 1) {
    out = map;
    return;
  }
  FaceList seen;
  FaceList firstSideB;
  EdgeList wallEdges;
  EdgeList firstEdges;
  EdgeList secondEdges;
  int firstTaken = 0;
  int found = 0;
  int covered = 0;
  for (const ZQVEdgeFaceMap::Entry* e = map.First(); e; e = e->next()) {
    const FaceList& faces = e->value();
    FaceList sideA;
    FaceList sideB;
    FindSideGroups(faces, sideA, sideB);
    if (!firstTaken && faces.Count() > 0) {
      firstSideB = sideB;
      firstTaken = 1;
    }
    // AllIn gives 1 for an empty list, so an entry with no side group at all also counts as an
    // end.
    const int aOnly = AllIn(sideA, seen) && sideB.Count() == 0;
    const int bOnly = AllIn(sideB, seen) && sideA.Count() == 0;
    if (!found && (aOnly || bOnly)) {
      found = 1;
      ZQVUtil::GetCommonEdges(faces, wallGroup_, wallEdges);
    }
    if (!covered) covered = AllIn(sideA, seen) && AllIn(sideB, seen);
    seen.AppendUnique(faces);
    // Once an end is found, later edges go to the second direction unless they are wall edges of
    // that end entry.
    if (AllIn(faces, firstSideB) || (found && !wallEdges.Find(e->key())))
      secondEdges.Add(e->key());
    else
      firstEdges.Add(e->key());
  }
  // With neither an end nor an entry whose sides were all seen, no order can be told and out stays
  // untouched. An empty map also leaves here.
  if (!found && !covered) return;
  EdgeList order;
  for (int i = firstEdges.Count() - 1; i >= 0; --i) order.Add(firstEdges[i]);
  order.AppendList(secondEdges);
  CopyMapEntries(map, order, out);
}

void ZQVHemFaceCollector::CopyMapEntries(const ZQVEdgeFaceMap& map, const EdgeList& edges,
                                         ZQVEdgeFaceMap& out) {
  for (int i = 0; i < edges.Count(); ++i) {
    const FaceList* faces = map.Lookup(edges[i]);
    out[edges[i]] = faces ? *faces : FaceList();
  }
}
