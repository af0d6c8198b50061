/*
 * Ties a feature to its face through an attribute and finds it again by the same session
 * definition, which is what makes the query's downcast valid.
 */
#include "framework/lib/cfl/CflFeatureFaceAttrib.h"

#include "framework/lib/cfl/CflSession.h"
#include "framework/mil/MODFace.h"

CflFeatureFaceAttrib::CflFeatureFaceAttrib(const QVFACE& face, CflFeature* feature)
    : MOD_ATTRIB(face, cfl::FaceAttribDef(true)), feature_(feature) {}

CflFeatureFaceAttrib* QueryCflFeatureFaceAttrib(const QVFACE& face) {
  const MOD_ATTRIB_DEF* def = cfl::FaceAttribDef(false);
  // Without a definition there is nothing to search for.
  if (!def || !face.IsLive()) return nullptr;
  return static_cast<CflFeatureFaceAttrib*>(MILAttrib::FindAttrib(face, def));
}

CflFeatureFaceAttrib* QueryCflFeatureFaceAttrib(const MOD_FACE& face) {
  return QueryCflFeatureFaceAttrib(face.entity());
}
