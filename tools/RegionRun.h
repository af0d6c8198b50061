#pragma once
// The --all-regions run of zqv-recognize: every region of the body (a connected set of faces,
// a solid or a lump) recognised with a reference face and a thickness of its own. The body is
// split into regions as a recognition session splits it; one lump-mode session
// (ZQVRecogManager2) then recognises them all, with one lump input per region, and each
// feature and face it answers goes to the region that holds it.
#include <unordered_map>
#include <vector>

#include "features/ZQVFeature.h"
#include "foundation/LumoList.h"
#include "framework/lib/QVOutcome.h"
#include "framework/mil/QVHandles.h"
#include "interface/ZQVRecogManager2.h"

// One region and what its recognition gave.
struct Region {
  LumoEntList<QVFACE> faces;
  QVFACE reference;        // null: the region has no planar face and is not recognised
  double thickness = 0.0;  // 0: none was found at the reference face; not recognised
  LumoList<ZQVFeature*> features;
  LumoEntList<QVFACE> nonRecognised, setApart;

  bool IsRecognised() const { return thickness > 0.0; }
};

class RegionRun {
 public:
  // The regions of the body in the session's order. Each takes as reference face the face
  // with referenceTag when it holds it, else its planar face of largest area, and the sheet
  // thickness computed there.
  RegionRun(const QVBODY& body, unsigned referenceTag);
  // Terminates the session: the features of the regions go with it.
  ~RegionRun();
  RegionRun(const RegionRun&) = delete;
  RegionRun& operator=(const RegionRun&) = delete;

  // Recognises every region that has a reference face and a thickness (the faces of the others
  // come back non-recognised) and hands the results to the regions; the session's outcome.
  QVOutcome Recognize();
  const std::vector<Region>& Regions() const { return regions_; }

 private:
  void Split(unsigned referenceTag);
  void Distribute();
  // The region holding the first face of the feature, or of its first edge; -1 for none.
  int RegionOf(const ZQVFeature& feature) const;
  int RegionOf(const ZQVEntity& entity) const;

  QVBODY body_;
  ZQVRecogManager2 manager_;
  std::vector<Region> regions_;
  std::unordered_map<QVFACE, int> regionOf_;
};
