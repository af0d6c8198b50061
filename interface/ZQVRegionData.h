#pragma once
// What one region group is recognised with (ZQVRegionData), and one input naming the reference
// face and thickness of the region holding a given face (ZQVRegionInput). The region mapper
// builds the records; the session and the main recogniser read them.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRegionGroup.h"

class ZQVRegionData {
 public:
  MOD_FACE GetReferenceFace() const { return referenceFace_; }
  void SetReferenceFace(const MOD_FACE& face) { referenceFace_ = face; }
  // -1.0 until set.
  double GetThickness() const { return thickness_; }
  void SetThickness(const double& thickness) { thickness_ = thickness; }
  // The legacy clue faces of walls, bends and flanges that lie in the region (copies).
  void SetWallClueFaces(const LumoEntList<QVFACE>& faces) { wallClues_ = faces; }
  void SetBendClueFaces(const LumoEntList<QVFACE>& faces) { bendClues_ = faces; }
  void SetFlangeClueFaces(const LumoEntList<QVFACE>& faces) { flangeClues_ = faces; }
  // 1: the session recognises the region; 0 until set.
  int GetRecognitionFlag() const { return recognise_; }
  void SetRecognitionFlag(const int& flag) { recognise_ = flag; }

  // Writes the record on the log stream of level; flag is the clue-face dumps' prefix flag.
  void Dump(int level, int flag) const;

 private:
  MOD_FACE referenceFace_;
  double thickness_ = -1.0;
  LumoEntList<QVFACE> wallClues_;
  LumoEntList<QVFACE> bendClues_;
  LumoEntList<QVFACE> flangeClues_;
  int recognise_ = 0;
};

// The region holding the lump face is recognised with the reference face (null: one is searched
// by thickness) and the thickness (-1.0: not set).
struct ZQVRegionInput {
  MOD_FACE lumpFace;
  MOD_FACE referenceFace;
  double thickness = -1.0;

  // Writes the input on the log stream of level.
  void Dump(int level) const;
};
