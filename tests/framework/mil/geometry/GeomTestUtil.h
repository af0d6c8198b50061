#pragma once
// Helpers of the geometry tests: coedges of an edge in a face, conversions, small shapes.
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <vector>

#include "framework/mil/QVHandles_occt.h"
#include "framework/util/QVGeom.h"
#include "framework/util/QVGeom_occt.h"

namespace gt {

// The first use of the edge in the face, or a null coedge.
inline QVCOEDGE CoedgeIn(const QVEDGE& e, const QVFACE& f) {
  const qv::EdgeRec* er = qv::EdgeRecOf(e);
  const qv::FaceRec* fr = qv::FaceRecOf(f);
  if (!er || !fr) return QVCOEDGE();
  for (qv::CoedgeRec* c : er->coedges)
    if (c->face() == fr) return QVCOEDGE(c);
  return QVCOEDGE();
}

// Every use of the edge.
inline std::vector<QVCOEDGE> UsesOf(const QVEDGE& e) {
  std::vector<QVCOEDGE> out;
  if (const qv::EdgeRec* er = qv::EdgeRecOf(e))
    for (qv::CoedgeRec* c : er->coedges) out.push_back(QVCOEDGE(c));
  return out;
}

// Every coedge of the face, loop by loop.
inline std::vector<QVCOEDGE> CoedgesOf(const QVFACE& f) {
  std::vector<QVCOEDGE> out;
  if (const qv::FaceRec* fr = qv::FaceRecOf(f))
    for (const qv::LoopRec* l : fr->loops)
      for (qv::CoedgeRec* c : l->coedges) out.push_back(QVCOEDGE(c));
  return out;
}

inline std::vector<QVFACE> FacesOf(const QVBODY& b) {
  std::vector<QVFACE> out;
  if (const qv::BodyRec* br = qv::BodyRecOf(b))
    for (qv::FaceRec* f : br->ctx->Faces()) out.push_back(QVFACE(f));
  return out;
}

inline QVPosition P(double x, double y, double z) { return QVPosition(x, y, z); }
inline double Dist(const QVPosition& a, const QVPosition& b) { return a.distance(b); }
inline double Dist(const QVVector& a, const QVVector& b) { return (a - b).len(); }

}  // namespace gt
