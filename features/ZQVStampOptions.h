#pragma once
// Option records that the stamp recogniser builds for one recognition and hands to the
// recogniser of a stamp kind, and the direction of a stamp clue.
#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

struct ZQVBridgeRecogOptions {
  int mode = 0;
  int protrusion = 0;             // the clue's protrusion value
  int cluePocket = 0;             // set when the clue comes from a pocket
  LumoEntList<QVFACE> clueFaces;  // the user's stamp clue faces

  // out becomes a copy of the clue faces.
  void GetClueFaces(LumoEntList<QVFACE>& out) const { out = clueFaces; }
};

struct ZQVLouverRecogOptions {
  int protrusion = 0;       // the clue's protrusion value
  int allowIncomplete = 0;  // accept a louver that lacks some of its faces
  int mode = 1;
};

struct ZQVSurfaceRecogOptions {
  int mode = 0;
  int direction = 1;  // the clue's stamp direction
};

struct ZQVStampDirection {
  static constexpr int kDepression = 1;
  static constexpr int kProtrusion = 2;
  int direction = kDepression;
};

// The bead recogniser's one option: 1 when the clue is a protrusion, else 0.
struct ZQVBeadRecogOptions {
  int protrusion = 0;
};

// The through route's record for the flanged hole and cutout recognisers, which read neither
// value: the first is 2 for a depression clue and 1 for a protrusion clue.
struct ZQVFlangedRecogOptions {
  int side = 1;
  int reserved = 0;
};
