#pragma once
// What the stamp kind recognisers share: face tests answered from the face classification of
// the region (ZQVTopFaceRecognizer: a face's cached property kind and normal, adjacency of two
// face sets, the planar supports of a fillet; outside a region each answers its negative value)
// and the release of a stamp a failed recognition leaves behind.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVGeom.h"

class CflFeature;
class CflFeatureData;
class QVMcPocketFeature;
class ZQVFeatureData;

namespace zqv_stamp {

using FaceList = LumoEntList<QVFACE>;

// The face's property kind (computed when not yet known); -1 without face classification.
int PropertyKind(const MOD_FACE& face);
// The face's property normal (zero for a face that is no plane and without classification).
QVUnitVector PropertyNormal(const MOD_FACE& face);
// 1 when some face of a shares an edge with some face of b; 0 for an empty a.
int IsAnyFaceAdjacent(const FaceList& a, const FaceList& b);
// Appends to out every support face of the face's fillet or chamfer (both lists) that has
// property kind 0 and is neither in out nor in skip.
void AddPlanarSupports(const MOD_FACE& face, const FaceList& skip, FaceList& out);

// Appends the seeds to out (each once), then, for each face of out in order, also those
// appended meanwhile, its neighbours across smooth concave or neutral edges (codes 3 and 4),
// only the sheet-side ones when sheetSidesOnly is set.
void GrowAcrossSmoothConcaveEdges(const FaceList& seeds, bool sheetSidesOnly, FaceList& out);

// Classifies the stamp faces (one side) and their opposite faces (the other) into the entities
// of the new stamp, the top faces deciding which side is the top, and stores the stamp in *out.
// On a solid every stamp face needs an opposite face. On failure, and without face
// classification, the stamp is deleted and 0 answered.
int StoreStampOfFaces(const FaceList& topFaces, const FaceList& stampFaces, ZQVFeatureData* stamp,
                      ZQVFeatureData** out);

// Fills the new stamp from the pocket (FillStampDataFromPocket with the top faces as clue faces)
// and stores it in *out; on failure the stamp is deleted, *out left alone and 0 answered.
int StoreStampOfPocket(const FaceList& topFaces, QVMcPocketFeature* pocket, ZQVFeatureData* stamp,
                       ZQVFeatureData** out);

// StoreStampOfPocket into the data itself, then the pocket stamp's sharpness; on failure the
// data is deleted and 0 answered.
int FillPocketStamp(const FaceList& topFaces, QVMcPocketFeature* pocket, ZQVFeatureData* data);

// The fillet or chamfer feature the face's attribute names, and that feature's data; null when
// a link is missing.
CflFeature* CflFeatureOf(const MOD_FACE& face);
CflFeatureData* CflDataOf(const MOD_FACE& face);

// Deletes the data *out holds, if any, and nulls it; answers 0, the failed recognition's
// result. Nothing for a null out.
int DiscardData(ZQVFeatureData** out);

}  // namespace zqv_stamp
