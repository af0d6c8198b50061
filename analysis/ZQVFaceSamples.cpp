// Sample points of a face with their normals and on-face answers kept.
#include "analysis/ZQVFaceSamples.h"

#include "foundation/ZQVUtil.h"
#include "framework/mil/MILEntList.h"
#include "framework/mil/MODCoedge.h"

ZQVFaceSamples::ZQVFaceSamples(const MOD_FACE& face, const PointList& points)
    : face_(face), samples_(static_cast<std::size_t>(points.Count())) {
  for (int i = 0; i < points.Count(); ++i) {
    const QVPosition* p = points[i];
    if (!p) continue;
    Sample& sample = samples_[static_cast<std::size_t>(i)];
    sample.entry = Entry::Point;
    sample.point = *p;
  }
}

ZQVFaceSamples ZQVFaceSamples::OfGrid(const MOD_FACE& face, int n) {
  std::vector<QVPosition> nodes;
  ZQVUtil::GetGridNodesOfFace(face, n, nodes);
  ZQVFaceSamples grid(face);
  grid.samples_.resize(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    grid.samples_[i].entry = Entry::Pending;
    grid.samples_[i].point = nodes[i];
  }
  return grid;
}

ZQVFaceSamples::Entry ZQVFaceSamples::EntryOf(int i) {
  Sample& sample = samples_[static_cast<std::size_t>(i)];
  if (sample.entry == Entry::Pending)
    sample.entry = ZQVUtil::IsGridPointOnFace(face_, sample.point) ? Entry::Point : Entry::Dropped;
  return sample.entry;
}

bool ZQVFaceSamples::IsEmpty() {
  for (int i = 0; i < Count(); ++i)
    if (EntryOf(i) != Entry::Dropped) return false;
  return true;
}

bool ZQVFaceSamples::HasPoint(int i) { return EntryOf(i) == Entry::Point; }

const QVUnitVector& ZQVFaceSamples::Normal(int i) {
  Sample& sample = samples_[static_cast<std::size_t>(i)];
  if (!sample.hasNormal) {
    sample.normal = face_.normal(sample.point);
    sample.hasNormal = true;
  }
  return sample.normal;
}

bool ZQVFaceSamples::AllOffFace() {
  for (int i = 0; i < Count(); ++i) {
    const Entry entry = EntryOf(i);
    if (entry == Entry::Dropped) continue;
    if (entry == Entry::Missing) return false;
    Sample& sample = samples_[static_cast<std::size_t>(i)];
    if (sample.onFace == OnFace::Unknown)
      sample.onFace = IsOnFaceOrBoundary(sample) ? OnFace::Yes : OnFace::No;
    if (sample.onFace == OnFace::Yes) return false;
  }
  return true;
}

bool ZQVFaceSamples::IsOnBoundary(const MOD_FACE& face, const QVPosition& point) {
  MILEntList loops;
  face.all_loops(loops, loops);
  for (int i = 0; i < loops.Count(); ++i)
    if (ZQVUtil::IsPointOnLoop(MOD_LOOP(QVLOOP(loops.GetAt(i))), point)) return true;
  return false;
}

// On the face, or on its boundary within the edges' own tolerance: an exported edge may lie
// off its face by more than the face's tolerance, and so may the face's own vertices. The
// boundary is asked first: the samples are often vertices, and the face's classification is
// dear to set up on a face with many holes.
bool ZQVFaceSamples::IsOnFaceOrBoundary(Sample& sample) const {
  return IsOnBoundary(face_, sample.point) || MILFace(face_.entity()).IsOnFace(sample.point, 0);
}
