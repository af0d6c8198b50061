#pragma once
// The pockets of a stamp fixture as the stamp recognisers ask for them, deleted when the holder
// goes.
#include <functional>

#include "framework/lib/cfl/CflFeature.h"
#include "stamps/ZQVPocketSearch.h"
#include "tests/fixtures/StampBodies.h"
#include "tests/stamps/utilities/UtilityScope.h"

namespace su {

using PocketList = LumoList<QVMcPocketFeature*>;

// The pockets grown from a floor face in the direction (1 depression, 2 protrusion), or the
// through pocket of the first opening in a top face.
class Pockets {
 public:
  static Pockets FromFloor(const QVFACE& floor, int direction) {
    Pockets p;
    QVMcPocketRecognizePocketsFromFace(floor, ZQVPocketSearch::BlindOptions(direction), p.list_);
    return p;
  }
  static Pockets Through(const QVFACE& top) {
    Pockets p;
    LumoList<McThroughPocketClue*> clues;
    QVMcPocketFindTopCoEdgesOfPocket(top, ZQVPocketSearch::TopCoedgeOptions(), clues);
    QVMcPocketFeature* pocket = nullptr;
    if (clues.Count() > 0 && clues[0])
      QVMcPocketRecognizeThroughPockets(top, clues[0]->topCoedges,
                                        ZQVPocketSearch::ThroughOptions(1), pocket);
    if (pocket) p.list_.Add(pocket);
    ZQVPocketSearch::DeleteThroughPocketClues(clues);
    return p;
  }
  Pockets(Pockets&& other) noexcept { list_.Swap(other.list_); }
  ~Pockets() { ZQVPocketSearch::DeletePockets(list_); }

  QVMcPocketFeature* first() const { return list_.Count() > 0 ? list_[0] : nullptr; }
  int Count() const { return list_.Count(); }

 private:
  Pockets() = default;
  PocketList list_;
};

// The faces of the fillets, in order.
inline FaceList FacesOfFillets(const FilletList& fillets) {
  FaceList faces;
  ZQVStampUtil::GetCflFeatureFaces(fillets, faces);
  return faces;
}

// A copy of the fillet feature of the face, for the pocket's list (which then owns it).
inline CflFeature* CopyOfFillet(const QVFACE& face) {
  CflFeature* fillet = UtilityScope::FilletOf(face);
  return fillet ? fillet->Copy() : nullptr;
}

}  // namespace su
