#pragma once
// Louver stamps (feature type 21): a pocket whose floor is one planar face and whose walls do
// not close around it: at most two side walls and one back wall between them, so that one
// side of the floor is open (lanced). The clue's top faces are shared end faces of the pocket
// that do not touch the floor, the side walls are planar and equally inclined to the floor,
// and the pocket's fillets spread consistently over the opening side, the floor side and the
// two side walls. Stateless: built on the caller's stack for one call.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class CflFeature;
class QVMcPocketFeature;
class QVMergedFace;
class ZQVFeatureData;
class ZQVLouverStampData;
struct ZQVLouverRecogOptions;

class ZQVLouverStampRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using FilletList = LumoList<CflFeature*>;
  using MergedList = LumoList<QVMergedFace*>;
  using PocketList = LumoList<QVMcPocketFeature*>;

  // 1 with a new louver in *out (the caller's) from the first pocket of the list that is a
  // louver; 0 with *out untouched otherwise, at once without top faces. The bottom face is not
  // read.
  int RecognizeLouverStamp(const MOD_FACE& bottomFace, const FaceList& topFaces,
                           PocketList& pockets, const ZQVLouverRecogOptions& options,
                           ZQVFeatureData** out);
  // The pocket loop: each pocket in order through the steps below; the data built for a
  // pocket that fails is deleted.
  int RecognizeLouverFromPockets(PocketList& pockets, const FaceList& topFaces,
                                 const ZQVLouverRecogOptions& options, ZQVFeatureData** out);
  // No top face shares an edge with a created end face; 0 for a null pocket.
  int DoEndFacesAvoidClueFaces(QVMcPocketFeature* pocket, const FaceList& topFaces);
  // Some pocket face or top face lies outside the floor's box joined with its projection onto
  // the top face's plane.
  int ExtendsBeyondEndBox(QVMcPocketFeature* pocket, const FaceList& topFaces);
  // The merged faces of the data (end, sides 1 to 3, clue) and its six fillet lists; 0 unless
  // the floor is one merged face, the top faces give one and the walls one or two side walls.
  int FillLouverFaces(const FaceList& topFaces, QVMcPocketFeature* pocket,
                      ZQVLouverStampData* data);
  // The walls that are side walls: the first of two walls that touch, else every wall that does
  // not touch two others.
  void FindSideWalls(const MergedList& walls, MergedList& out);
  void CollectLouverFillets(QVMcPocketFeature* pocket, const MergedList& sides,
                            ZQVLouverStampData* data);
  // Lists 3 and 4 (first side wall) and 5 and 6 (second) become copies of the fillets along
  // each side wall; the along-side lists are widened by what each wall finds.
  void AssignSideFillets(FilletList& sharedEnd, FilletList& createdEnd, const MergedList& sides,
                         ZQVLouverStampData* data);
  void GrowFilletChain(CflFeature* start, FilletList& chain);
  int AreSideFacesPlanar(ZQVLouverStampData* data);
  int AreSideFacesEquallyInclined(QVMcPocketFeature* pocket, const MergedList& sides);
  // The six lists hold the pocket's fillets, and a non-empty main list has side lists exactly
  // where there are side walls.
  int AreFilletCountsConsistent(QVMcPocketFeature* pocket, ZQVLouverStampData* data);
  int AreSideFilletsAlike(ZQVLouverStampData* data);
  int HaveSameFilletParams(CflFeature* a, CflFeature* b, int compareAngle);
  // No edge of the louver's faces to two sheet faces is sharp or smooth concave.
  int AreOuterEdgesValid(ZQVLouverStampData* data);
  int AreSideFilletCountsSymmetric(ZQVLouverStampData* data);
  // Three walls in an open chain (side, back, side) with an outline the option accepts.
  int IsCompleteLouver(ZQVLouverStampData* data, const ZQVLouverRecogOptions& options);
  // The outline edges between the louver and the clue faces: option 1, all straight and
  // parallel or perpendicular to the first; 2, not all so; 0 or another value, any.
  int CheckClueOutline(ZQVLouverStampData* data, const ZQVLouverRecogOptions& options);
  int IsLouverWithoutBackWall(ZQVLouverStampData* data);
  int IsIncompleteLouver(ZQVLouverStampData* data);
  // The data's entities from the pocket and its sharpness; on failure the data is deleted.
  int CompleteLouverData(const FaceList& topFaces, ZQVLouverStampData* data,
                         QVMcPocketFeature* pocket);
};
