#include <TopExp.hxx>
#include <algorithm>
#include <unordered_set>

#include "framework/mil/topology/FaceWalk_occt.h"

namespace qv {
bool EdgeIsSharedWith(const CoedgeRec* c, const FaceRec* g) {
  const EdgeRec* e = c->edge;
  return !e->degenerated && std::find(e->faces.begin(), e->faces.end(), g) != e->faces.end();
}

std::vector<VertexRec*> FaceVertices(const FaceRec* f) {
  std::vector<VertexRec*> vertices;
  std::unordered_set<const VertexRec*> seen;
  const auto add = [&](const TopoDS_Vertex& v) {
    VertexRec* rec = f->ctx->FindVertex(v);
    if (rec && seen.insert(rec).second) vertices.push_back(rec);
  };
  ForEachCoedge(f, [&](const CoedgeRec* c) {
    add(TopExp::FirstVertex(c->orientedEdge, true));
    add(TopExp::LastVertex(c->orientedEdge, true));
  });
  return vertices;
}
}  // namespace qv
