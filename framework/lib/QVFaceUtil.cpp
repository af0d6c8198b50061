// Connection of face sets, ordering of face groups and boxes. The overlap test is in
// FaceOverlap.cpp.
#include "framework/lib/QVFaceUtil.h"

#include <algorithm>
#include <vector>

#include "framework/lib/FaceGroups_occt.h"
#include "framework/mil/MODFace.h"

int QVFaceUtil::AreConnected(const LumoEntList<QVFACE>& faces) {
  const qv::FaceRecs recs = qv::DistinctLiveFaces(faces);
  // all_of below is true for an empty range, so a list without live faces must be answered here.
  if (recs.empty()) return 0;
  // Links every face of the edge, so three faces at one edge count as connected, whereas
  // CreateRegions links only across edges that exactly two listed faces use.
  const qv::Linker anySharedEdge = [](const qv::FaceRec* f, qv::FaceRecs& linked) {
    qv::ForEachUsableCoedge(f, [&](const qv::CoedgeRec* c) {
      linked.insert(linked.end(), c->edge->faces.begin(), c->edge->faces.end());
    });
  };
  const std::vector<int> component = qv::Components(recs, anySharedEdge);
  return std::all_of(component.begin(), component.end(), [](int c) { return c == 0; }) ? 1 : 0;
}

void QVFaceUtil::SortFaceListBasedOnSize(QVFaceListList& groups) {
  std::vector<LumoEntList<QVFACE>*> sorted;
  for (int i = 0; i < groups.Count(); ++i) sorted.push_back(groups[i]);
  const auto size = [](const LumoEntList<QVFACE>* g) { return g ? g->Count() : 0; };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const LumoEntList<QVFACE>* a, const LumoEntList<QVFACE>* b) {
                     // Strictly greater, so equal sizes keep their order: sizes 2, null, 5, 2
                     // become 5, 2, 2, null.
                     return size(a) > size(b);
                   });
  // The sorted order is appended before the former one goes, so that a failed allocation
  // leaves the list as it was instead of losing groups.
  const int count = groups.Count();
  try {
    for (LumoEntList<QVFACE>* g : sorted) groups.Add(g);
  } catch (...) {
    while (groups.Count() > count) groups.RemoveLast();
    throw;
  }
  // The list now holds the former order followed by the sorted one; dropping the first count
  // entries leaves the latter.
  for (int i = 0; i < count; ++i) groups.RemoveAt(0);
}

QVBox QVFaceUtil::GetUnionBox(const LumoEntList<QVFACE>& faces) {
  QVBox box;
  for (int i = 0; i < faces.Count(); ++i) box = box | MILFace(faces[i]).GetBox();
  return box;
}

QVBox QVFaceUtil::GetProjectedBox(const QVBox& box, const QVPosition& point,
                                  const QVUnitVector& normal) {
  QVBox projected;
  if (box.is_empty()) return projected;
  // Bits 0, 1 and 2 of corner choose high or low for x, y and z: corner 5 takes high x, low y,
  // high z.
  for (int corner = 0; corner < 8; ++corner) {
    const QVPosition p((corner & 1 ? box.high() : box.low()).x(),
                       (corner & 2 ? box.high() : box.low()).y(),
                       (corner & 4 ? box.high() : box.low()).z());
    // Takes away the signed distance along the normal: for the plane z = 0, corner (1, 2, 7) lands
    // on (1, 2, 0).
    projected.add(p - ((p - point) % normal) * normal);
  }
  return projected;
}
