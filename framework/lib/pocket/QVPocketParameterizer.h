#pragma once
// Axis and depth of a pocket described by its face sets.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"

// A pocket as a value: copies of its face sets. A pocket without created end faces is a
// through pocket.
class QVUtilPocketFeature {
 public:
  void SetCreatedEndFaces(const LumoEntList<QVFACE>& faces) { createdEnd_ = faces; }
  void SetSharedShellFaces(const LumoEntList<QVFACE>& faces) { sharedShell_ = faces; }
  void SetSharedEndFaces(const LumoEntList<QVFACE>& faces) { sharedEnd_ = faces; }
  void SetEndFilletFaces(const LumoEntList<QVFACE>& faces) { endFillets_ = faces; }
  void SetCreatedShellFaces(const LumoEntList<QVFACE>& faces) { createdShell_ = faces; }
  const LumoEntList<QVFACE>& GetCreatedEndFaces() const { return createdEnd_; }
  const LumoEntList<QVFACE>& GetSharedShellFaces() const { return sharedShell_; }
  const LumoEntList<QVFACE>& GetSharedEndFaces() const { return sharedEnd_; }
  const LumoEntList<QVFACE>& GetEndFilletFaces() const { return endFillets_; }
  const LumoEntList<QVFACE>& GetCreatedShellFaces() const { return createdShell_; }

 private:
  LumoEntList<QVFACE> createdEnd_, sharedShell_, sharedEnd_, endFillets_, createdShell_;
};

class QVPocketParameterizer {
 public:
  // The pocket's axis, from the opening into the pocket: along the outward normal of the
  // floor (the area-weighted mean normal of the created end faces when the first is not
  // planar; the normal of the first shared end face for a through pocket), pointing from the
  // shared end faces towards the floor (towards the shell faces for a through pocket).
  // 1 when found; 0, axis untouched, when no normal or no sense can be formed.
  int GetPocketAxis(const QVUtilPocketFeature& pocket, QVUnitVector& axis) const;
  // p2 = centroid of the created end faces (of the created shell faces for a through
  // pocket); p1 = the point of the shared end faces nearest to the line through p2 along
  // axis, just inside its face (IsOnFace holds); depth = (p2 - p1) . axis. When p1Face is
  // given it gets that face, on which p1 lies by construction: callers need no classification
  // of p1 there (slow near the edges of a face with many openings). 1 when found; 0, outputs
  // untouched, without faces, for a null axis or when no point can be formed.
  int GetPocketDepth(const QVUtilPocketFeature& pocket, const QVUnitVector& axis, double& depth,
                     QVPosition& p1, QVPosition& p2, QVFACE* p1Face = nullptr) const;
};
