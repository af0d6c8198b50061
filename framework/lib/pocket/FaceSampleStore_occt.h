#pragma once
// The samples of faces kept for the pocket walks, which measure the same faces from floor after
// floor: the sheet faces around a pocket have hundreds of edges, and a curved wall is met again
// by every walk that passes it. Layer-internal.
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <optional>
#include <vector>

#include "framework/mil/BodyContext_occt.h"

namespace qv {

// What the walks took of one face, each part filled on first use by its user.
struct FaceSamples {
  std::optional<std::vector<gp_Pnt>> boundary;  // as ForEachBoundaryPoint gives them, in order
  std::optional<std::vector<gp_Pnt2d>> grid;    // the inner grid of the heights and normals
};

// The samples kept for the face while a pocket session is open (no face record is freed then;
// the last close drops them all); null while none is open. An entry serves only while the
// record holds the shape it was made for: a modified body gives its surviving records new
// shapes, and the entry of such a record comes back empty.
FaceSamples* KeptSamples(const FaceRec& f);

}  // namespace qv
