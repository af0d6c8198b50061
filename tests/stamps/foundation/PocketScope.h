#pragma once
// A classified stamp body (StampScope) with a pocket session open, and the pockets found in it,
// deleted with the scope.
#include "framework/lib/pocket/QVMcPocket.h"
#include "framework/util/QVAlloc.h"
#include "tests/stamps/services/StampScope.h"

namespace sp {

class PocketScope : public st::StampScope {
 public:
  PocketScope(const TopoDS_Shape& shape, const gp_Pnt& reference) : StampScope(shape, reference) {
    McPocketInitializeSession();
  }
  ~PocketScope() {
    for (int i = 0; i < pockets_.Count(); ++i) {
      QVMcPocketFeature* pocket = pockets_[i];
      QVMcPocketDeleteFeature(pocket);
    }
    McPocketTerminateSession(QVBODY());
  }

  // The pockets grown from the face at the floor point on the side (1 depression, 0
  // protrusion), in the recogniser's order.
  LumoList<QVMcPocketFeature*> BlindPockets(const gp_Pnt& floor, int side) {
    LumoList<QVMcPocketFeature*> found;
    QVMcPocketRecognizePocketsFromFace(At(floor), Options(side, 0), found);
    pockets_.AppendUnique(found);
    return found;
  }
  // The through pocket of the first opening in the face at the point; null when none.
  QVMcPocketFeature* ThroughPocket(const gp_Pnt& top) {
    const QVMcPocketRecognitionOptions options = Options(1, 1);
    LumoList<McThroughPocketClue*> clues;
    QVMcPocketFindTopCoEdgesOfPocket(At(top), options, clues);
    QVMcPocketFeature* pocket = nullptr;
    if (clues.Count() > 0)
      QVMcPocketRecognizeThroughPockets(At(top), clues[0]->topCoedges, options, pocket);
    for (int i = 0; i < clues.Count(); ++i) {
      clues[i]->~McThroughPocketClue();
      lumoFree(clues[i]);
    }
    if (pocket) pockets_.Add(pocket);
    return pocket;
  }

 private:
  static QVMcPocketRecognitionOptions Options(int side, int through) {
    QVMcPocketRecognitionOptions options;
    options.useFillets = options.sheetMode = options.collectEndSets = options.copyFillets = 1;
    options.side = side;
    options.through = through;
    return options;
  }

  LumoList<QVMcPocketFeature*> pockets_;
};

}  // namespace sp
