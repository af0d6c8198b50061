/*
 * Keeps each face's boundary points in one process-wide map keyed by record address, filled on
 * first request and refilled once the record carries another shape.
 */
#include <TopoDS_Face.hxx>
#include <unordered_map>

#include "framework/lib/QVSession.h"
#include "framework/lib/pocket/BoundaryPointStore_occt.h"
#include "framework/mil/geometry/FaceGeomCache_occt.h"

namespace qv {
namespace {

struct Entry {
  TopoDS_Face shape;  // the record's shape when the points were taken
  std::vector<gp_Pnt> points;
};

std::unordered_map<const FaceRec*, Entry>& Store() {
  static std::unordered_map<const FaceRec*, Entry> store;
  return store;
}

void DropAll() { Store().clear(); }

}  // namespace

const std::vector<gp_Pnt>* KeptBoundaryPoints(const FaceRec& f) {
  if (OpenSessionCount(SessionKind::Pocket) == 0) return nullptr;
  OnLastClose(SessionKind::Pocket, &DropAll);
  Entry& entry = Store()[&f];
  // A new entry has a null shape, so first use and a changed shape share this path.
  if (entry.shape.IsNull() || !entry.shape.IsEqual(f.shape)) {
    entry.points.clear();
    ForEachBoundaryPoint(f, false, [&](const gp_Pnt& p, double) { entry.points.push_back(p); });
    entry.shape = f.shape;
  }
  // Growth of an unordered_map does not move its elements, so the pointer survives requests for
  // other faces.
  return &entry.points;
}

}  // namespace qv
