#include "tools/ReferenceFace.h"

#include "framework/mil/MODFace.h"

QVFACE ReferenceFace(const LumoEntList<QVFACE>& faces, unsigned tag) {
  QVFACE best;
  double bestArea = 0.0;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (tag != 0) {
      if (face.GetPersistentTag() == tag) return faces[i];
    } else if (face.IsPlanar() == 1 && (best.IsNull() || face.area() > bestArea)) {
      best = faces[i];
      bestArea = face.area();
    }
  }
  return best;
}
