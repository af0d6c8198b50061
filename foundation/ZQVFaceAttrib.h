#pragma once
// One-int face attributes, and the flange-face and part-link attribute types.
//
// "NUV_ZQV_FLANGE_FACE_ATTRIBUTE" holds one int mark per face for the hem-flange recognition,
// which marks faces, reads the marks back and takes them off again; a face without a mark
// reads 0. "ZQV_PARTLINK_ATTRIBUTE" is a type the session defines and removes; nothing attaches
// an attribute of it. Both types are defined and removed with the recognition session.
#include "foundation/LumoList.h"
#include "framework/mil/MODAttrib.h"
#include "framework/mil/MODFace.h"

// An int-valued face attribute. The code that attaches it stores the value right after it has
// found it on the face.
class ZQVFaceAttrib : public MOD_ATTRIB {
public:
  ZQVFaceAttrib(const QVENTITY& entity, MOD_ATTRIB_DEF* def) : MOD_ATTRIB(entity, def) {}
  ~ZQVFaceAttrib() override = default;

  int GetValue() const { return value_; }
  void SetValue(int value) { value_ = value; }

private:
  int value_ = 0;
};

// Defines "NUV_ZQV_FLANGE_FACE_ATTRIBUTE" (entity: any entity of the session's body) when it
// is not defined yet; every session that defines it must delete it again.
void DefineFlangeFaceAttribType(const QVENTITY& entity);
// Ends the session's use of the type; the last session's call removes the definition and with
// it every mark.
void DeleteFlangeFaceAttribType();
// Marks every face with value, replacing an earlier mark. Nothing while the type is not
// defined; a face the framework does not attach the mark to stays unmarked.
void SetFlangeFaceAttribs(const LumoEntList<QVFACE>& faces, int value);
// The face's mark; 0 when the type is not defined or the face has none.
int GetFlangeFaceAttribValue(const MOD_FACE& face);
// The face's mark attribute, or null when the type is not defined or the face has none.
ZQVFaceAttrib* FindFlangeFaceAttrib(const MOD_FACE& face);
// Takes the marks off the faces that carry one and deletes them; the others are left alone.
void RemoveFlangeFaceAttribs(const LumoEntList<QVFACE>& faces);

// Defines "ZQV_PARTLINK_ATTRIBUTE" when it is not defined yet.
void DefinePartLinkAttribType(const QVENTITY& entity);
// Ends the session's use of the part-link type; the last session's call removes it.
void RemovePartLinkAttribType();
