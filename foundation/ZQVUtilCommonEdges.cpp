// The edges and coedges that faces share, and the edges of faces.
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"

namespace {
// Adds the edge of the coedge when absent; nothing for a null coedge.
void AddEdgeOfCoedge(const QVENTITY& coedge, LumoEntList<QVEDGE>& out) {
  const MOD_COEDGE c{QVCOEDGE(coedge)};
  if (!c.IsNull()) out.AddUnique(c.edge().entity());
}
}  // namespace

void ZQVUtil::GetCommonEdges(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                             LumoEntList<QVEDGE>& out) {
  for (int i = 0; i < a.Count(); ++i) {
    const MOD_FACE fa = a[i];
    for (int j = 0; j < b.Count(); ++j) {
      const QVFACE fb = b[j];
      if (a.Find(fb)) continue;  // edges between two faces of a are never reported
      LumoEntList<QVCOEDGE> common;
      fa.find_common_coedge_list(fb, common);
      for (int k = 0; k < common.Count(); ++k) AddEdgeOfCoedge(common[k], out);
    }
  }
}

void ZQVUtil::GetCommonCoedges(const LumoEntList<QVFACE>& a, const LumoEntList<QVFACE>& b,
                               LumoEntList<QVCOEDGE>& out) {
  LumoEntList<QVEDGE> edges;
  GetCommonEdges(a, b, edges);
  for (int i = 0; i < edges.Count(); ++i) {
    LumoEntList<QVCOEDGE> coedges;
    MILEdge(edges[i]).GetAllCoEdges(coedges);
    out.AppendUnique(coedges);
  }
}

void ZQVUtil::GetCommonCoedgesWithFaces(const MOD_FACE& face, const LumoEntList<QVFACE>& faces,
                                        MILEntList& out) {
  if (face.IsNull()) return;
  for (int i = 0; i < faces.Count(); ++i) {
    MILEntList common;
    face.find_common_coedge_list(faces[i], common);
    if (common.Count() > 0) out.Add(common);
  }
}

void ZQVUtil::CoedgesToEdges(const MILEntList& coedges, LumoEntList<QVEDGE>& out) {
  for (int i = 0; i < coedges.Count(); ++i) AddEdgeOfCoedge(coedges.GetAt(i), out);
}

// The face's edges go through a plain framework list: only out needs a membership index.
void ZQVUtil::GetEdgesOfFaces(const LumoEntList<QVFACE>& faces, LumoEntList<QVEDGE>& out) {
  MILEntList edges;
  for (int i = 0; i < faces.Count(); ++i) {
    edges.Clear();
    MOD_FACE(faces[i]).all_edges(edges);
    for (int k = 0; k < edges.Count(); ++k) out.AddUnique(QVEDGE(edges.GetAt(k)));
  }
}

void ZQVUtil::SplitFaceEdges(const MILFace& face, LumoEntList<QVEDGE>& outer,
                             LumoEntList<QVEDGE>& inner) {
  face.GetAllExternalEdges(outer);
  inner.Clear();
  face.GetAllEdges(inner);
  inner.RemoveAll(outer);
}
