#pragma once
// The boundary points of faces kept for the pocket walks, which measure the heights of the same
// sheet faces (hundreds of edges each) from floor after floor. Layer-internal.
#include <gp_Pnt.hxx>
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv {

// The points ForEachBoundaryPoint gives for the face, in its order, kept while a pocket session
// is open (no face record is freed then; the last close drops them all). An entry serves only
// while the record holds the shape it was made for: a modified body gives its surviving records
// new shapes. Null while no pocket session is open.
const std::vector<gp_Pnt>* KeptBoundaryPoints(const FaceRec& f);

}  // namespace qv
