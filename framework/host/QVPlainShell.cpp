// The walk of a shell that shows the kernel's shell check would pass: each condition below is
// one under which that check (its minimum, closedness and orientation passes) adds no status.
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <numeric>
#include <vector>

#include "framework/host/QVPlainShell_occt.h"

namespace qv {
namespace {

bool IsOriented(const TopoDS_Shape& shape) {
  return shape.Orientation() == TopAbs_FORWARD || shape.Orientation() == TopAbs_REVERSED;
}

// The uses of an edge by the faces of the shell: at most two.
struct EdgeUses {
  int count = 0;
  int face[2] = {0, 0};
  TopAbs_Orientation orientation[2] = {TopAbs_FORWARD, TopAbs_FORWARD};
};

// The uses of each edge, indexed as `edges`; false when a face is repeated or not oriented, or
// an edge is not oriented or has more than two uses.
bool CollectUses(const TopoDS_Shape& shell, TopTools_IndexedMapOfShape& faces,
                 TopTools_IndexedMapOfShape& edges, std::vector<EdgeUses>& uses) {
  for (TopExp_Explorer f(shell, TopAbs_FACE); f.More(); f.Next()) {
    const int face = faces.Extent() + 1;
    if (!IsOriented(f.Current()) || faces.Add(f.Current()) != face) return false;
    for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next()) {
      if (!IsOriented(e.Current())) return false;
      const int edge = edges.Add(e.Current());
      if (edge > static_cast<int>(uses.size())) uses.emplace_back();
      EdgeUses& used = uses[edge - 1];
      if (used.count == 2) return false;
      used.face[used.count] = face;
      used.orientation[used.count++] = e.Current().Orientation();
    }
  }
  return faces.Extent() > 0;
}

// The root of a face's set, with the path halved on the way.
int Root(std::vector<int>& parent, int face) {
  while (parent[face] != face) face = parent[face] = parent[parent[face]];
  return face;
}

// Every edge closed on the shell, and the faces in one connected set.
bool ClosedAndConnected(const TopTools_IndexedMapOfShape& edges, const std::vector<EdgeUses>& uses,
                        int faces) {
  std::vector<int> parent(faces + 1);
  std::iota(parent.begin(), parent.end(), 0);
  int sets = faces;
  for (int e = 1; e <= edges.Extent(); ++e) {
    const EdgeUses& used = uses[e - 1];
    const bool degenerated = BRep_Tool::Degenerated(TopoDS::Edge(edges(e)));
    if (used.count == 1) {
      if (!degenerated) return false;
      continue;
    }
    if (used.face[0] == used.face[1]) continue;
    if (!degenerated && used.orientation[0] == used.orientation[1]) return false;
    const int a = Root(parent, used.face[0]), b = Root(parent, used.face[1]);
    if (a != b) {
      parent[a] = b;
      --sets;
    }
  }
  return sets == 1;
}

}  // namespace

bool IsPlainClosedShell(const TopoDS_Shape& shell) {
  TopTools_IndexedMapOfShape faces, edges;
  std::vector<EdgeUses> uses;
  return CollectUses(shell, faces, edges, uses) && ClosedAndConnected(edges, uses, faces.Extent());
}

}  // namespace qv
