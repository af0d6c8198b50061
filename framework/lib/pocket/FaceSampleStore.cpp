/*
 * Hands out one mutable slot of samples per face; callers fill it, while this code decides whether
 * its contents still match the face.
 */
#include <TopoDS_Face.hxx>
#include <unordered_map>

#include "framework/lib/QVSession.h"
#include "framework/lib/pocket/FaceSampleStore_occt.h"

namespace qv {
namespace {

struct Entry {
  TopoDS_Face shape;  // the record's shape when the samples were taken
  FaceSamples samples;
};

std::unordered_map<const FaceRec*, Entry>& Store() {
  static std::unordered_map<const FaceRec*, Entry> store;
  return store;
}

void DropAll() { Store().clear(); }

}  // namespace

FaceSamples* KeptSamples(const FaceRec& f) {
  if (OpenSessionCount(SessionKind::Pocket) == 0) return nullptr;
  OnLastClose(SessionKind::Pocket, &DropAll);
  Entry& entry = Store()[&f];
  // A stale slot is emptied, not refilled: both optionals lose their value, so callers test each
  // part before reading.
  if (entry.shape.IsNull() || !entry.shape.IsEqual(f.shape)) {
    entry.shape = f.shape;
    entry.samples = FaceSamples();
  }
  return &entry.samples;
}

}  // namespace qv
