#pragma once
// A candidate stamp found by the clue finders: its top faces and, by kind, the bottom faces it
// was grown from (blind clue) or the top coedge loop of the pocket it was made from (through
// clue).
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class ZQVStampClue {
 public:
  explicit ZQVStampClue(const LumoEntList<QVFACE>& topFaces);
  virtual ~ZQVStampClue();
  // 0 for the base clue, 1 for a blind clue, 2 for a through clue.
  virtual int GetClueKind() const;
  // A copy of the top faces.
  LumoEntList<QVFACE> GetTopFaces() const { return topFaces_; }

 private:
  LumoEntList<QVFACE> topFaces_;
};

class ZQVBlindStampClue : public ZQVStampClue {
 public:
  ZQVBlindStampClue(const LumoEntList<QVFACE>& topFaces, const LumoEntList<QVFACE>& bottomFaces);
  int GetClueKind() const override;
  // The first bottom face (the sheet-side face the clue was grown from); null when none.
  MOD_FACE GetBottomFace() const { return bottomFaces_[0]; }

 private:
  LumoEntList<QVFACE> bottomFaces_;
};

class ZQVThroughStampClue : public ZQVStampClue {
 public:
  ZQVThroughStampClue(const LumoEntList<QVFACE>& topFaces, const LumoEntList<QVCOEDGE>& topCoedges);
  int GetClueKind() const override;
  // A copy of the top coedge loop.
  LumoEntList<QVCOEDGE> GetTopCoedges() const { return topCoedges_; }

 private:
  LumoEntList<QVCOEDGE> topCoedges_;
};
