#pragma once
// Bend recognition from one face: bend radius of a face, bend data from a face or from top and
// bottom face sets, and the bend direction that the supports of a bend carry. The recogniser is
// an empty object built on the caller's stack for one call.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class ZQVFeatureData;

class ZQVBendRecognizer {
 public:
  // For a cylindrical or conical bend face: 1 with the bend radius written to radius; 0 when
  // no radius can be given (radius untouched).
  static int ComputeBendRadius(const QVFACE& face, double& radius);
  // Builds one bend from face (support is not read) and appends it to out: 1; 0 when no bend
  // could be built. The new bend is recorded on no face and has no supports.
  int RecognizeBend(MOD_FACE face, MOD_FACE support, LumoList<ZQVFeatureData*>& out);
  // A new bend from the fillet-side list of top and bottom faces in *out; *out unchanged when
  // the faces make no bend of a known kind.
  void CreateBend(const LumoEntList<QVFACE>& topFaces, const LumoEntList<QVFACE>& bottomFaces,
                  ZQVFeatureData** out);
  // The direction (+1, -1) stored with every support of the bend; 0 for a null bend or one
  // without top records (face is not read).
  int GetBendDirection(MOD_FACE face, ZQVFeatureData* bend);
};
