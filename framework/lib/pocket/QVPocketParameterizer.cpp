// Axis and depth of a pocket from its face sets. The axis runs along the floor's normal (the
// top face's for a through pocket) from the opening into the pocket; the depth is measured
// from the rim of the opening, at the point of the shared end faces nearest to the axis line
// through the floor's centroid. That nearest point lies on the opening's edge, so only the
// edges the shared end faces share with the pocket's other faces are searched; it is then
// moved off the edge into its face, where it lies on the face without a classification of the
// point (slow on faces with many openings).
#include "framework/lib/pocket/QVPocketParameterizer.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "framework/lib/pocket/PocketGeometry_occt.h"
#include "framework/lib/pocket/PocketTopology_occt.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVGuard_occt.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/util/QVGeom_occt.h"

namespace {

// How far the depth point moves from the opening's edge into its face.
constexpr double kInset = 10.0 * QV_RESABS;

std::vector<qv::FaceRec*> Records(const LumoEntList<QVFACE>& faces) {
  std::vector<qv::FaceRec*> records;
  for (int i = 0; i < faces.Count(); ++i)
    if (qv::FaceRec* f = qv::FaceRecOf(faces[i])) records.push_back(f);
  return records;
}

bool IsThrough(const QVUtilPocketFeature& p) { return Records(p.GetCreatedEndFaces()).empty(); }

// The faces the axis runs towards: the floor, or the walls of a through pocket.
std::vector<qv::FaceRec*> InnerFaces(const QVUtilPocketFeature& p) {
  return Records(IsThrough(p) ? p.GetCreatedShellFaces() : p.GetCreatedEndFaces());
}

gp_Vec PlaneOrPointNormal(qv::FaceRec* f) {
  const MOD_FACE face(qv::HandleOf(f));
  const QVUnitVector n =
      face.IsPlanar() == 1 ? face.planar_normal() : face.normal(face.getPointOnFace());
  return qv::ToVec(n);
}

// The unsigned axis: the first floor face's normal, the mean normal over the floor when that
// face is curved, the first shared end face's normal for a through pocket.
gp_Vec AxisLine(const QVUtilPocketFeature& p) {
  if (IsThrough(p)) {
    const std::vector<qv::FaceRec*> top = Records(p.GetSharedEndFaces());
    return top.empty() ? gp_Vec() : PlaneOrPointNormal(top.front());
  }
  const std::vector<qv::FaceRec*> floor = Records(p.GetCreatedEndFaces());
  if (MOD_FACE(qv::HandleOf(floor.front())).IsPlanar() == 1)
    return PlaneOrPointNormal(floor.front());
  gp_Vec sum(0, 0, 0);
  for (const qv::FaceRec* f : floor) sum += qv::VectorArea(*f);
  return sum;
}

gp_Pnt MeanPointOnFace(const std::vector<qv::FaceRec*>& faces) {
  gp_XYZ sum(0, 0, 0);
  for (qv::FaceRec* f : faces) sum += qv::ToPnt(MOD_FACE(qv::HandleOf(f)).getPointOnFace()).XYZ();
  return gp_Pnt(sum / static_cast<double>(faces.size()));
}

// The position of a coedge in its face: loop, then place in the loop.
std::pair<std::size_t, int> PlaceInFace(const qv::CoedgeRec* c) {
  const std::vector<qv::LoopRec*>& loops = c->face()->loops;
  return {static_cast<std::size_t>(std::find(loops.begin(), loops.end(), c->loop) - loops.begin()),
          c->index};
}

// The coedges of the end face along edges it shares with the pocket's faces, in loop order.
// They are reached from the pocket's side: the end face is often the whole sheet face, with
// every other opening of it in its loops.
std::vector<qv::CoedgeRec*> CoedgesAlongPocket(const qv::FaceRec* end,
                                               const std::vector<qv::FaceRec*>& pocket) {
  std::vector<qv::CoedgeRec*> out;
  for (const qv::FaceRec* g : pocket)
    for (const qv::LoopRec* loop : g->loops)
      for (const qv::CoedgeRec* c : loop->coedges)
        for (qv::CoedgeRec* e : c->edge->coedges)
          if (e->face() == end && !e->edge->degenerated &&
              std::find(out.begin(), out.end(), e) == out.end())
            out.push_back(e);
  std::sort(out.begin(), out.end(), [](const qv::CoedgeRec* a, const qv::CoedgeRec* b) {
    return PlaceInFace(a) < PlaceInFace(b);
  });
  return out;
}

// The coedges of the shared end faces along edges they share with the pocket's other faces
// (all their coedges when they share none).
std::vector<qv::CoedgeRec*> OpeningCoedges(const QVUtilPocketFeature& p) {
  std::vector<qv::FaceRec*> pocket;
  for (const LumoEntList<QVFACE>* list : {&p.GetCreatedEndFaces(), &p.GetCreatedShellFaces(),
                                          &p.GetSharedShellFaces(), &p.GetEndFilletFaces()})
    for (qv::FaceRec* f : Records(*list))
      if (std::find(pocket.begin(), pocket.end(), f) == pocket.end()) pocket.push_back(f);
  std::vector<qv::CoedgeRec*> shared, all;
  const std::vector<qv::FaceRec*> ends = Records(p.GetSharedEndFaces());
  for (const qv::FaceRec* f : ends) {
    const std::vector<qv::CoedgeRec*> along = CoedgesAlongPocket(f, pocket);
    shared.insert(shared.end(), along.begin(), along.end());
  }
  if (!shared.empty()) return shared;
  for (const qv::FaceRec* f : ends)
    for (const qv::LoopRec* loop : f->loops)
      for (qv::CoedgeRec* c : loop->coedges)
        if (!c->edge->degenerated) all.push_back(c);
  return all;
}

}  // namespace

int QVPocketParameterizer::GetPocketAxis(const QVUtilPocketFeature& pocket,
                                         QVUnitVector& axis) const {
  return qv::Guarded(0, [&] {
    const std::vector<qv::FaceRec*> inner = InnerFaces(pocket);
    const std::vector<qv::FaceRec*> ends = Records(pocket.GetSharedEndFaces());
    if (inner.empty() || ends.empty()) return 0;
    const gp_Vec n = AxisLine(pocket);
    if (n.Magnitude() < QV_KERN_RESNOR) return 0;
    gp_Pnt to;
    if (!qv::Centroid(inner, to)) return 0;
    const double along = gp_Vec(MeanPointOnFace(ends), to).Dot(n);
    if (std::abs(along) < QV_RESABS) return 0;
    axis = qv::ToUnit(along > 0 ? n : -n);
    return 1;
  });
}

int QVPocketParameterizer::GetPocketDepth(const QVUtilPocketFeature& pocket,
                                          const QVUnitVector& axis, double& depth, QVPosition& p1,
                                          QVPosition& p2, QVFACE* p1Face) const {
  return qv::Guarded(0, [&] {
    gp_Pnt centroid;
    if (axis.len() < 0.5 || !qv::Centroid(InnerFaces(pocket), centroid)) return 0;
    const gp_Dir a = qv::ToVec(axis);
    double best = std::numeric_limits<double>::max(), param = 0.0;
    qv::CoedgeRec* rim = nullptr;
    for (qv::CoedgeRec* c : OpeningCoedges(pocket)) {
      double distance = 0.0;
      const double t = qv::NearestToLine(*c->edge, centroid, a, distance);
      if (distance < best - QV_RESABS) best = distance, rim = c, param = t;
    }
    gp_Pnt inside;
    if (!rim || !qv::MovedIntoFace(*rim, param, kInset, inside)) return 0;
    p1 = qv::ToPosition(inside);
    p2 = qv::ToPosition(centroid);
    depth = (p2 - p1) % axis;
    if (p1Face) *p1Face = qv::HandleOf(rim->face());
    return 1;
  });
}
