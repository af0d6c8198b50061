#pragma once
// A candidate stamp found by the clue finders: the top faces around the place where a stamp may
// sit, the stamp type it is meant for (0: any kind), the side of the sheet it lies on and, by
// kind, the bottom faces it grows from (blind clue) or the top coedge loop of the through pocket
// it was made from (through clue). The stamp recogniser's clue list owns the clues and deletes
// them through the virtual destructor.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class ZQVStampClue {
 public:
  ZQVStampClue(const LumoEntList<QVFACE>& topFaces, const int& stampType, const int& direction);
  virtual ~ZQVStampClue();
  // The clue kinds: 0 for the base clue, kBlindClue for a blind clue, kThroughClue for a through
  // clue.
  static constexpr int kBlindClue = 1;
  static constexpr int kThroughClue = 2;
  virtual int GetClueKind() const;
  // A copy of the top faces.
  LumoEntList<QVFACE> GetTopFaces() const { return topFaces_; }
  // 0 when any kind may take the clue, else the feature type code of the one kind meant.
  int GetStampType() const { return stampType_; }
  // 1 depression, 2 protrusion.
  int GetDirection() const { return direction_; }
  void SetDirection(const int& direction) { direction_ = direction; }
  // 1 lets the pocket search start from a bottom face that is not planar; 0 at construction.
  int GetNonPlanarBottom() const { return nonPlanarBottom_; }
  void SetNonPlanarBottom(int flag) { nonPlanarBottom_ = flag; }

 private:
  LumoEntList<QVFACE> topFaces_;
  int stampType_;
  int direction_;
  int nonPlanarBottom_ = 0;
};

class ZQVBlindStampClue : public ZQVStampClue {
 public:
  ZQVBlindStampClue(const LumoEntList<QVFACE>& bottomFaces, const LumoEntList<QVFACE>& topFaces,
                    const int& stampType, const int& direction);
  int GetClueKind() const override;
  // A copy of the bottom faces.
  LumoEntList<QVFACE> GetBottomFaces() const { return bottomFaces_; }
  // The first bottom face (the face the clue was grown from); null when there is none.
  MOD_FACE GetBottomFace() const { return bottomFaces_[0]; }

 private:
  LumoEntList<QVFACE> bottomFaces_;
};

class ZQVThroughStampClue : public ZQVStampClue {
 public:
  ZQVThroughStampClue(const LumoEntList<QVCOEDGE>& topCoedges, const LumoEntList<QVFACE>& topFaces,
                      const int& stampType, const int& direction);
  int GetClueKind() const override;
  // A copy of the loop of coedges where the through pocket meets its top face.
  LumoEntList<QVCOEDGE> GetTopCoedges() const { return topCoedges_; }

 private:
  LumoEntList<QVCOEDGE> topCoedges_;
};
