#pragma once
// Bridge stamps (feature type 19): a strip pressed down between two lances, seen as a pocket
// whose created end faces merge into one planar floor, whose shared end faces are parallel to
// it, and whose planar walls, equally inclined to the floor, form the two sides; the fillets of
// the sides match from side to side, group by group, and the sides meet their fillets along
// offset edges. The bridge flag is set when no straight run along the top faces' boundary links
// the two sides. Stateless: built on the caller's stack for one call.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class CflFeature;
class QVMcPocketFeature;
class QVMergedFace;
class ZQVBridgeStampData;
class ZQVFeatureData;
struct ZQVBridgeRecogOptions;

class ZQVBridgeStampRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using CoedgeList = LumoEntList<QVCOEDGE>;
  using FilletList = LumoList<CflFeature*>;
  using MergedList = LumoList<QVMergedFace*>;
  using PocketList = LumoList<QVMcPocketFeature*>;

  // --- recognition
  // 1 with a new bridge in *out (the caller's) from the first pocket of the list that is a
  // bridge, with its bridge flag set; else 0 with *out untouched. 0 at once without top faces.
  // The bottom face is not read.
  int RecognizeBridgeStamp(const MOD_FACE& bottomFace, const FaceList& topFaces,
                           PocketList& pockets, const ZQVBridgeRecogOptions& options,
                           ZQVFeatureData** out);
  // 1 with a new filled bridge in *out when the pocket is a bridge; a rejected pocket's data
  // is deleted.
  int RecognizeBridgeFromPocket(const FaceList& topFaces, QVMcPocketFeature* pocket,
                                const ZQVBridgeRecogOptions& options, ZQVFeatureData** out);
  // Every shared end face is planar and parallel to some created end face; 0 without shared
  // end faces.
  int AreSharedEndFacesParallel(QVMcPocketFeature* pocket);
  // Every face of the list is planar.
  int AreFacesPlanar(const FaceList& faces);
  // The end, clue and side merged faces of the data and its four fillet lists; 0 unless the
  // floor is one merged face, the top faces give one and the walls one or two.
  int SetBridgeMergedFaces(const FaceList& topFaces, QVMcPocketFeature* pocket,
                           ZQVBridgeStampData* data);
  int HasTwoSideMergedFaces(ZQVBridgeStampData* data);
  int HasOneSideMergedFace(ZQVBridgeStampData* data);
  // The edges where the sides meet their side and fillet faces are all offsets of each other.
  int AreSideEdgesOffset(ZQVBridgeStampData* data);
  // Every ordered pair of two different edges of the list are offset curves; fewer than two
  // edges pass.
  int AreCommonEdgesOffset(const EdgeList& edges);
  // The data's entities, from the pocket, and its sharpness; on failure (also for a null
  // pocket) the data is deleted.
  int FillBridgeData(const FaceList& topFaces, ZQVBridgeStampData* data, QVMcPocketFeature* pocket);

  // --- bridge flag
  // 1 when a run of straight, mutually parallel edges along the top faces' boundary leads from
  // the first side's top edges to the second side's.
  int AreSidesLinkedAlongTopFaces(const FaceList& topFaces, ZQVBridgeStampData* data);
  // The edges where the first and the second side (with their fillets) meet the top faces.
  void GetSideTopEdges(const FaceList& sideFaces, const FaceList& topFaces, EdgeList& first,
                       EdgeList& second);
  // The coedge of each edge on a top face, when it has one.
  void GetCoedgesOnFaces(const EdgeList& edges, const FaceList& faces, CoedgeList& out);
  int AreCoedgeSetsLinked(const CoedgeList& first, const CoedgeList& second);
  // From start on, forward or backward around its loop, straight parallel coedges until one of
  // target: 1 when target is reached.
  int IsLinkedByStraightRun(const MOD_COEDGE& start, const CoedgeList& target, int forward);

  // --- fillet groups of the two sides
  // Fills the four fillet lists: the pocket's fillets by end, resolved to their attributed
  // features and kept when a side face supports them, then per side.
  void AssignSideFillets(QVMcPocketFeature* pocket, const MergedList& sides,
                         ZQVBridgeStampData* data);
  void GetAttributedCflFeatures(const FilletList& fillets, FilletList& out);
  void SelectFilletsSupportedByFaces(const FilletList& fillets, const FaceList& faces,
                                     FilletList& out);
  // Lists 1 and 2 (first side) and 3 and 4 (second side) become copies of the fillets along
  // each side, toward the shared and the created end; what one side finds is offered to the
  // next through the widened input lists.
  void SetSideFillets(FilletList& sharedEnd, FilletList& createdEnd, const MergedList& sides,
                      ZQVBridgeStampData* data);
  void CollectSideFillets(const FaceList& sideFaces, const FilletList& fillets, FilletList& out);
  void CollectFilletRun(CflFeature* fillet, FilletList& out);
  void CollectSharpNeighbourFaces(FaceList a, FaceList b, FaceList& out);
  // Lists 1 and 3, then 2 and 4, match with equal counts and angles within the tolerance.
  int AreSideFilletsAlike(ZQVBridgeStampData* data, double tolerance);
  int MatchCflFeatureLists(const FilletList& a, const FilletList& b, int sameAngle,
                           double tolerance);
  int AreCflFeaturesAlike(CflFeature* a, CflFeature* b, int sameAngle, double tolerance);
};
