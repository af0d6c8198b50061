#pragma once
// What relates the fillet features of one recognition call: features of one surface that meet
// at a rail edge get their sides aligned, and features joined across smooth end edges are
// linked end to end into the session's chains. Layer-internal.
#include <vector>

class CflFeature;

namespace cfl {

// Features of one surface sharing a rail edge: the edge becomes side 2 of the feature of the
// lower-index face and side 1 of the other.
void AlignSplitFeatures(const std::vector<CflFeature*>& features);

// Links the features end to end (a face of one lies across a smooth end edge of the other,
// their shape values agree and their rails share a vertex; an end touching two features links
// to neither) into chains whose sides are aligned, hands every chain to the session (a
// feature linked to none gets a chain of its own) and fills each member's chainFaces.
void BuildSessionChains(const std::vector<CflFeature*>& features);

}  // namespace cfl
