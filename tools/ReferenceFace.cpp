#include "tools/ReferenceFace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/mil/FaceAreaBound.h"
#include "framework/mil/MODFace.h"

namespace {

struct Candidate {
  int index;     // in the face list
  double bound;  // no smaller than the face's area
};

QVFACE TaggedFace(const LumoEntList<QVFACE>& faces, unsigned tag) {
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).GetPersistentTag() == tag) return faces[i];
  return QVFACE();
}

// The planar face of largest area, the first of equal ones; when the first planar face's area
// is not a number, that face. The areas are integrated in order of decreasing bound, and only
// while a bound can still reach the best area found, which gives the face that comparing every
// area in list order with a strict > would keep.
QVFACE LargestPlanarFace(const LumoEntList<QVFACE>& faces) {
  std::vector<Candidate> candidates;
  for (int i = 0; i < faces.Count(); ++i)
    if (MOD_FACE(faces[i]).IsPlanar() == 1) candidates.push_back({i, AreaUpperBound(faces[i])});
  if (candidates.empty()) return QVFACE();
  int best = candidates.front().index;
  double bestArea = MOD_FACE(faces[best]).area();
  if (std::isnan(bestArea)) return faces[best];
  std::stable_sort(candidates.begin() + 1, candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });
  for (auto c = candidates.begin() + 1; c != candidates.end() && !(c->bound < bestArea); ++c) {
    const double area = MOD_FACE(faces[c->index]).area();
    if (area > bestArea || (area == bestArea && c->index < best)) {
      best = c->index;
      bestArea = area;
    }
  }
  return faces[best];
}

}  // namespace

QVFACE ReferenceFace(const LumoEntList<QVFACE>& faces, unsigned tag) {
  return tag != 0 ? TaggedFace(faces, tag) : LargestPlanarFace(faces);
}
