// The support sorting of the chamfer data: the faces a chain joins, in two sides that stay the
// same sides along the chain. The first chamfer of each leaf chain gives both sides; a support
// face of a later chamfer goes to the side one of whose faces it shares an edge with (side 1
// first) and waits when it shares none. Waiting faces are sorted again, pass after pass, until
// none waits or a pass sorts none; those still waiting belong to neither side.
#include "chamfer/SMChamferData.h"
#include "chamfer/ZQVChamferChainWalk.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/MILEntList.h"
#include "framework/mil/MODFace.h"

namespace {
struct Sides {
  LumoEntList<QVFACE> side1, side2, pending;
};

bool SharesEdge(const QVFACE& face, const LumoEntList<QVFACE>& side) {
  MILEntList edges;
  MOD_FACE(face).all_edges(edges);
  for (int i = 0; i < side.Count(); ++i) {
    MILEntList sideEdges;
    MOD_FACE(side[i]).all_edges(sideEdges);
    for (int j = 0; j < sideEdges.Count(); ++j)
      if (edges.Find(sideEdges.GetAt(j)) >= 0) return true;
  }
  return false;
}

// Sorts faces against the sides as they were before; answers how many found a side.
int Sort(const LumoEntList<QVFACE>& faces, Sides& sides) {
  LumoEntList<QVFACE> to1, to2, waiting;
  for (int i = 0; i < faces.Count(); ++i) {
    if (SharesEdge(faces[i], sides.side1))
      to1.Add(faces[i]);
    else if (SharesEdge(faces[i], sides.side2))
      to2.Add(faces[i]);
    else
      waiting.Add(faces[i]);
  }
  sides.side1.AppendUnique(to1);
  sides.side2.AppendUnique(to2);
  sides.pending.AppendUnique(waiting);
  return to1.Count() + to2.Count();
}
}  // namespace

void SMChamferData::SortSupportFaces() {
  Sides sides;
  ForEachLeafChamfer(*chain_, [&sides](const CflFeature& chamfer, bool first) {
    const CflFeatureData* data = chamfer.GetData();
    if (!data) return;
    if (first) {
      sides.side1.AppendUnique(data->support1);
      sides.side2.AppendUnique(data->support2);
      return;
    }
    LumoEntList<QVFACE> faces;
    faces.AppendUnique(data->support1);
    faces.AppendUnique(data->support2);
    Sort(faces, sides);
  });
  while (sides.pending.Count() > 0) {
    const LumoEntList<QVFACE> waiting = sides.pending;
    sides.pending.Clear();
    if (Sort(waiting, sides) == 0) break;
  }
  ZQVUtil::FacesToEntities(sides.side1, supportFaces1_);
  ZQVUtil::FacesToEntities(sides.side2, supportFaces2_);
}
