#pragma once
// The records of the splitting of a body into regions: a group of faces recognised together,
// its region record (reference face, thickness, whether to recognise it) and one input that
// names the reference face and thickness of the region holding a given face.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

// The faces of one region, in body order.
class ZQVRegionGroup {
 public:
  explicit ZQVRegionGroup(const LumoEntList<QVFACE>& faces) : faces_(faces) {}
  // A copy of the region's faces.
  LumoEntList<QVFACE> GetFaces() const { return faces_; }

 private:
  LumoEntList<QVFACE> faces_;
};

// What the session recognises a region with. Thickness -1.0 means not set.
class ZQVRegionData {
 public:
  MOD_FACE GetReferenceFace() const { return referenceFace_; }
  void SetReferenceFace(const MOD_FACE& face) { referenceFace_ = face; }
  double GetThickness() const { return thickness_; }
  void SetThickness(double thickness) { thickness_ = thickness; }
  // 1: the session recognises the region.
  int GetRecognitionFlag() const { return recognise_; }
  void SetRecognitionFlag(int flag) { recognise_ = flag; }

 private:
  MOD_FACE referenceFace_;
  double thickness_ = -1.0;
  int recognise_ = 0;
};

// A region input: the region holding the lump face is recognised with the reference face (null:
// one is chosen) and the thickness (-1.0: not set).
struct ZQVRegionInput {
  MOD_FACE lumpFace;
  MOD_FACE referenceFace;
  double thickness = -1.0;
};
