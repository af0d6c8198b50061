#include "framework/lib/cfl/CflFilletSides.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/mil/MILControls.h"
#include "framework/mil/MILEntList.h"
#include "framework/mil/MODEdge.h"

namespace cfl {
namespace {

constexpr int kSharp = -3;  // rail coedge at a sharp edge: on no side, no end
constexpr int kSeam = -2;   // seam coedge: on no side, no end
constexpr int kCross = -1;  // end coedge (or a coedge of a loop without rails)

// One loop of the face: its coedges and a label per coedge (kSeam, kCross, or side 0 / 1).
struct LabelledLoop {
  std::vector<MOD_COEDGE> coedges;
  std::vector<int> labels;
};

std::vector<LabelledLoop> LoopsOf(const MILFace& face) {
  MILEntList loops;
  face.all_loops(loops, loops);
  std::vector<LabelledLoop> out(loops.Count());
  for (int i = 0; i < loops.Count(); ++i) {
    MILEntList coedges;
    MOD_LOOP(QVLOOP(loops.GetAt(i))).all_coedges(coedges);
    for (int j = 0; j < coedges.Count(); ++j)
      out[i].coedges.emplace_back(QVCOEDGE(coedges.GetAt(j)));
    out[i].labels.assign(coedges.Count(), kCross);
  }
  return out;
}

bool IsSeam(const MOD_COEDGE& c, const MOD_FACE& face) {
  return !c.partner().IsNull() && c.owner_face_partner() == face;
}

// A slot or window cut into a bend, or into its wall up to the tangent line, meets the bend
// face along a rail at a sharp edge. Such a rail says nothing of the faces the fillet blends:
// the sides are told by the smooth rails (and by rails without a partner, which fail later).
bool IsSharp(const MOD_COEDGE& c) {
  const int code = c.edge_mid_convexity();
  return code == 0 || code == 1;
}

// Side coedges in loop order; end coedges by the side that precedes them in their loop (after
// side 1 comes the end of the spine, after side 2 its start). Loops without rails give no end
// coedges.
void FillSides(const std::vector<LabelledLoop>& loops, FilletSides& out) {
  for (const LabelledLoop& loop : loops)
    for (size_t i = 0; i < loop.coedges.size(); ++i)
      if (loop.labels[i] >= 0) (loop.labels[i] == 0 ? out.side1 : out.side2).Add(loop.coedges[i]);
  for (const LabelledLoop& loop : loops) {
    const size_t n = loop.coedges.size();
    size_t first = 0;
    while (first < n && loop.labels[first] < 0) ++first;
    int last = -1;
    for (size_t k = 0; first < n && k < n; ++k) {
      const size_t i = (first + k) % n;
      if (loop.labels[i] >= 0) last = loop.labels[i];
      if (loop.labels[i] == kCross) (last == 0 ? out.end : out.start).Add(loop.coedges[i]);
    }
  }
}

// Splits the rail angles (relative to the first rail) into side 0 near 0 and side 1 at one
// other angle; answers that angle, or a negative value when the rails do not form two sides.
double SplitRailAngles(std::vector<LabelledLoop>& loops,
                       const std::vector<std::vector<double>>& rel, double tol) {
  double second = -1.0;
  for (size_t l = 0; l < loops.size(); ++l)
    for (size_t i = 0; i < loops[l].labels.size(); ++i) {
      if (loops[l].labels[i] < 0) continue;
      const double a = rel[l][i];
      if (a <= tol || a >= 2.0 * QV_PI - tol) {
        loops[l].labels[i] = 0;
      } else if (second < 0.0 || std::fabs(a - second) <= tol) {
        if (second < 0.0) second = a;
        loops[l].labels[i] = 1;
      } else {
        return -1.0;
      }
    }
  return second;
}

// A maximal run of coedges of one loop, by index.
struct Run {
  size_t loop;
  std::vector<size_t> coedges;
};

// Whether run a holds a coedge met before every coedge of run b (loop, then index order).
bool FirstInLoopOrder(const Run& a, const Run& b) {
  if (a.loop != b.loop) return a.loop < b.loop;
  return *std::min_element(a.coedges.begin(), a.coedges.end()) <
         *std::min_element(b.coedges.begin(), b.coedges.end());
}

// Per coedge: smooth (code 2, 3 or 4) to a face other than this one. Seams are labelled.
std::vector<bool> SmoothToOthers(const MILFace& face, LabelledLoop& loop) {
  std::vector<bool> smooth(loop.coedges.size());
  for (size_t i = 0; i < loop.coedges.size(); ++i) {
    const MOD_COEDGE& c = loop.coedges[i];
    const MOD_FACE other = c.owner_face_partner();
    const int code = c.edge_mid_convexity();
    smooth[i] = !other.IsNull() && other != face && code >= 2 && code <= 4;
    if (IsSeam(c, face)) loop.labels[i] = kSeam;
  }
  return smooth;
}

// Maximal cyclic runs of set flags; a loop of set flags only is one run.
std::vector<std::vector<size_t>> CyclicRuns(const std::vector<bool>& flags) {
  const size_t n = flags.size();
  std::vector<std::vector<size_t>> runs;
  size_t start = 0;
  while (start < n && flags[start]) ++start;
  if (start == n) {
    if (n > 0) runs.emplace_back();
    for (size_t i = 0; i < n; ++i) runs.back().push_back(i);
    return runs;
  }
  bool open = false;
  for (size_t k = 1; k <= n; ++k) {
    const size_t i = (start + k) % n;
    if (!flags[i]) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    open = true;
    runs.back().push_back(i);
  }
  return runs;
}

}  // namespace

bool FindSweptSides(const MILFace& face, const FilletSurface& s, FilletSides& out) {
  std::vector<LabelledLoop> loops = LoopsOf(face);
  std::vector<std::vector<double>> rel(loops.size());
  double first = -1.0;
  for (size_t l = 0; l < loops.size(); ++l) {
    rel[l].assign(loops[l].coedges.size(), 0.0);
    for (size_t i = 0; i < loops[l].coedges.size(); ++i) {
      const MOD_COEDGE& c = loops[l].coedges[i];
      if (IsSeam(c, face)) {
        loops[l].labels[i] = kSeam;
      } else if (IsRailCurve(s, c) && IsSharp(c)) {
        loops[l].labels[i] = kSharp;
      } else if (IsRailCurve(s, c)) {
        const double a = CrossAngle(s, c.mid_pos());
        if (first < 0.0) first = a;
        rel[l][i] = WrapAngle(a - first);
        loops[l].labels[i] = 0;
      }
    }
  }
  if (first < 0.0) return false;
  const QVPosition inside = face.GetPointOnFace();
  const double radius = CrossRadius(s, inside);
  if (radius <= QV_RESABS) return false;
  const double tol = MILControls::GetSmoothAngle() + 10.0 * MILControls::GetFitTolerance() / radius;
  const double second = SplitRailAngles(loops, rel, tol);
  if (second < 0.0) return false;
  const double middle = WrapAngle(CrossAngle(s, inside) - first);
  out.span = middle < second ? second : 2.0 * QV_PI - second;
  FillSides(loops, out);
  return true;
}

bool FindRunSides(const MILFace& face, FilletSides& out) {
  std::vector<LabelledLoop> loops = LoopsOf(face);
  std::vector<Run> runs;
  for (size_t l = 0; l < loops.size(); ++l) {
    const std::vector<bool> smooth = SmoothToOthers(face, loops[l]);
    for (std::vector<size_t>& run : CyclicRuns(smooth)) runs.push_back({l, std::move(run)});
  }
  if (runs.size() != 2 || (runs[0].loop != runs[1].loop && loops.size() != 2)) return false;
  const size_t firstRun = FirstInLoopOrder(runs[1], runs[0]) ? 1 : 0;
  for (size_t r = 0; r < 2; ++r)
    for (size_t i : runs[r].coedges) loops[runs[r].loop].labels[i] = r == firstRun ? 0 : 1;
  FillSides(loops, out);
  const QVUnitVector n1 = face.GetNormal(MOD_COEDGE(out.side1[0]).mid_pos());
  const QVUnitVector n2 = face.GetNormal(MOD_COEDGE(out.side2[0]).mid_pos());
  out.span = AngleBetween(n1, n2);
  return true;
}

}  // namespace cfl
