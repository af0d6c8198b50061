/*
 * Puts int marks on faces, reads them and takes them off through one attribute type local to this
 * code; a second type is only defined and released.
 */
#include "foundation/ZQVFaceAttrib.h"

#include "foundation/ZQVAttribType.h"

namespace {
ZQVAttribType flangeFaceType("NUV_ZQV_FLANGE_FACE_ATTRIBUTE");
ZQVAttribType partLinkType("ZQV_PARTLINK_ATTRIBUTE");
}  // namespace

void DefineFlangeFaceAttribType(const QVENTITY& entity) { flangeFaceType.Define(entity); }

void DeleteFlangeFaceAttribType() { flangeFaceType.Release(); }

void SetFlangeFaceAttribs(const LumoEntList<QVFACE>& faces, int value) {
  if (!flangeFaceType.IsDefined()) return;
  for (int i = 0; i < faces.Count(); ++i) {
    const QVFACE face = faces[i];
    // Removing first leaves one mark per face: marking with 1 and then with 2 leaves a single mark
    // of 2.
    flangeFaceType.Remove(face);
    if (ZQVFaceAttrib* mark = flangeFaceType.Attach<ZQVFaceAttrib>(face)) mark->SetValue(value);
  }
}

int GetFlangeFaceAttribValue(const MOD_FACE& face) {
  const ZQVFaceAttrib* mark = FindFlangeFaceAttrib(face);
  // A stored 0 and a missing mark read the same here; FindFlangeFaceAttrib tells them apart.
  return mark ? mark->GetValue() : 0;
}

ZQVFaceAttrib* FindFlangeFaceAttrib(const MOD_FACE& face) {
  return flangeFaceType.Find<ZQVFaceAttrib>(face.entity());
}

void RemoveFlangeFaceAttribs(const LumoEntList<QVFACE>& faces) {
  for (int i = 0; i < faces.Count(); ++i) flangeFaceType.Remove(faces[i]);
}

void DefinePartLinkAttribType(const QVENTITY& entity) { partLinkType.Define(entity); }

void RemovePartLinkAttribType() { partLinkType.Release(); }
