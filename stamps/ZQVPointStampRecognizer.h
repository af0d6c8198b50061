#pragma once
// Point stamps (feature type 22): round stamps. Two ways in: a pocket found under a planar
// bottom face whose wall is cylindrical (or conical) and meets the bottom and the sheet on
// circles (the pocket path), or a bottom shrunk to a patch of spherical faces, grown into the
// stamp's faces from the clue the degenerate-point finder made around the patch (the degenerate
// path). Stateless: built on the caller's stack for one call; the clue finder and its collectors
// are static.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class CflFeature;
class QVMcPocketFeature;
class QVRegion;
class ZQVFeatureData;
class ZQVStampClue;
struct ZQVStampDirection;

class ZQVPointStampRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using PocketList = LumoList<QVMcPocketFeature*>;

  // --- degenerate-point clues
  // Appends one blind clue of type 22 (depression, non-planar bottom) per region of spherical
  // sheet-side faces whose top faces are found and parallel; the clue list owns the clues.
  // Reports the stage "StampDegPointClue" and stops when asked to; the regions are released on
  // every exit. Nothing without face classification.
  static void FindDegeneratePointClues(const FaceList& sheetSideFaces,
                                       LumoList<ZQVStampClue*>& clues);
  // One new region (the caller's) per face of analytic kind 2 with its connected similar
  // sheet-side faces; a group overlapping an earlier region is dropped.
  static void CreateDegeneratePointRegions(const FaceList& faces, LumoList<QVRegion*>& regions);
  // The planar supports of the fillets next to the cylinders around the region.
  static void CollectRegionTopFaces(QVRegion* region, FaceList& out);

  // --- recognition
  // 1 with a new point stamp in *out (the caller's) when the first pocket is a stamp pocket and
  // the bottom face and pocket make a round stamp, or the bottom face is a spherical patch
  // around which the stamp grows; else 0 with *out null. The direction is not read.
  int RecognizePointStamp(const MOD_FACE& bottomFace, const FaceList& topFaces, PocketList& pockets,
                          ZQVStampDirection* direction, ZQVFeatureData** out);
  // The pocket path test: a planar bottom face and a round first pocket.
  int IsPointStampPocket(const MOD_FACE& bottomFace, PocketList& pockets);
  // Cylindrical shell faces meeting the end faces on circles that turn with the end normal.
  int IsRoundPocket(const FaceList& endFaces, const FaceList& shellFaces,
                    const LumoList<CflFeature*>& fillets);
  // 1 when the list is not empty and every face has property kind 1.
  int AreFacesCylindrical(const FaceList& faces);
  // 1 when the faces of a that b does not hold share edges with b, all of them circles.
  int AreCommonEdgesCircular(const FaceList& a, const FaceList& b);
  // 1 when every coedge of the end face toward the wall faces (closed ones on the outer loop
  // passed over) turns about the end face's normal, counter-clockwise seen from outside.
  int AreBoundaryArcsAlignedWithNormal(const FaceList& wallFaces, const MOD_FACE& endFace);
  // The degenerate path test: a bottom patch of property kind 2, grown through its similar
  // neighbours, not touching the top faces; stampFaces gets the stamp's faces around it.
  int CollectDegenerateStampFaces(const FaceList& bottomFaces, const FaceList& topFaces,
                                  FaceList& stampFaces);
  // The seed faces, the faces reached from them across smooth concave or neutral edges and the
  // neighbours of those that are not top faces.
  void CollectStampFaces(const FaceList& seedFaces, const FaceList& topFaces, FaceList& out);
  // A new point stamp in *out from its faces and their opposite faces (on a solid every stamp
  // face needs one); 0 without face classification.
  int CreatePointStampData(const FaceList& topFaces, const FaceList& stampFaces,
                           ZQVFeatureData** out);
  // A new point stamp in *out filled from the pocket; 0 and nothing stored when the filling
  // fails.
  int CreatePointStampDataFromPocket(const FaceList& topFaces, QVMcPocketFeature* pocket,
                                     ZQVFeatureData** out);

 private:
  // The faces followed by those of the fillets that they do not hold yet.
  static FaceList WithFilletFaces(const FaceList& faces, const LumoList<CflFeature*>& fillets);
};
