#pragma once
// Topology of one fillet or chamfer feature: its face, the faces it joins on each side, the
// coedges of its face along each side (rails or springs) and across its ends, and the faces of
// its chain. The public lists keep this declaration order.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class CflFeatureData {
 public:
  CflFeatureData() = default;
  explicit CflFeatureData(const QVFACE& face) : face_(face) {}
  CflFeatureData(const CflFeatureData&) = default;
  // A copy of *other; an empty record for null.
  explicit CflFeatureData(const CflFeatureData* other);
  CflFeatureData& operator=(const CflFeatureData&) = default;
  virtual ~CflFeatureData() = default;

  // The feature's face; null for an empty record.
  QVFACE GetFace() const { return face_; }
  // The feature's faces: its one face (empty for an empty record).
  LumoEntList<QVFACE> GetFaceList() const;
  // Swaps side 1 and side 2 (supports and side coedges; the end coedges stay).
  void SwapSides();

  LumoEntList<QVFACE> support1, support2;      // distinct faces across each side, coedge order
  LumoEntList<QVCOEDGE> boundary1, boundary2;  // the face's coedges along each side
  LumoEntList<QVFACE> chainFaces;              // faces of every feature of its chain, chain order
  LumoEntList<QVCOEDGE> boundary3, boundary4;  // end coedges at the start and end of the spine

 private:
  QVFACE face_;
};
