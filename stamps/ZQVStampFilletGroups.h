#pragma once
// Fillet groups of the stamps that keep fillet lists per side (bridges and louvers): a pocket's
// fillets resolved to the features their faces name, those along given faces, the runs of
// like fillets they continue into, and the comparison of two groups by their shape values.
// Working lists point at the fillet recogniser's features; the copies made for a stamp's lists
// belong to the stamp.
#include <functional>

#include "foundation/LumoList.h"
#include "framework/mil/QVHandles.h"

class CflFeature;
class QVMergedFace;

namespace zqv_stamp {

using FaceList = LumoEntList<QVFACE>;
using FilletList = LumoList<CflFeature*>;

// Appends, each once, the feature the attribute of each fillet's face names; fillets without
// data or whose face has no attribute drop out.
void GetAttributedCflFeatures(const FilletList& fillets, FilletList& out);
// Appends the fillets one of whose support faces (either list) is among the faces.
void SelectFilletsSupportedByFaces(const FilletList& fillets, const FaceList& faces,
                                   FilletList& out);
// out becomes the run of like fillets from f: f, then, repeatedly, the fillets of the same
// shape value whose faces meet a member's faces across smooth edges (codes 2 to 4).
void CollectFilletRun(CflFeature* f, FilletList& out);
// Appends the faces of b that meet some face of a across an edge of code 2, 3 or 4 (once per
// such pair).
void CollectSharpNeighbourFaces(FaceList a, FaceList b, FaceList& out);
// Appends, each once, the fillets of the list whose faces share an edge with the side faces,
// each with its run of like fillets.
void CollectSideFillets(const FaceList& sideFaces, const FilletList& fillets, FilletList& out);
// For each of the first two non-null sides in order: the fillets of sharedEnd and of createdEnd
// along the side's faces (CollectSideFillets), each input list widened by what it found so that
// the next side sees it too, handed to store with the side's index (0, then 1).
void AssignFilletsPerSide(FilletList& sharedEnd, FilletList& createdEnd,
                          const LumoList<QVMergedFace*>& sides,
                          const std::function<void(int side, const FilletList& towardShared,
                                                   const FilletList& towardCreated)>& store);
// A new list of copies of the non-null fillets (the caller owns the copies).
FilletList CopiesOf(const FilletList& fillets);

// The shape values of a and b (GetCflFeatureParams) differ by less than tol, and so do their
// angles when sameAngle is set. Directions are not compared.
int AreFilletsAlike(CflFeature* a, CflFeature* b, int sameAngle, double tol);
// Every fillet of a has a like fillet in b (several may share one); with sameAngle set the two
// lists must also be as long. An empty a or b matches.
int MatchFilletLists(const FilletList& a, const FilletList& b, int sameAngle, double tol);

}  // namespace zqv_stamp
