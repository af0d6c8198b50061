#pragma once
// Curve stamps (feature type 20): stamps whose bottom is a band of constant width following a
// path on the sheet. Two ways in: a pocket under a planar bottom that is a ring or an open band
// (the pocket path), or a groove whose bottom has shrunk to a fillet, grown into the stamp's
// faces from the clue the degenerate-curve finder made on that fillet (the degenerate path).
// Stateless: built on the caller's stack for one call; the clue finder and its collectors are
// static. On a ring the pocket is written back: its inner walls and fillets join it.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class CflFeature;
class QVMcPocketFeature;
class QVRegion;
class ZQVFeatureData;
class ZQVStampClue;
struct ZQVStampDirection;

class ZQVCurveStampRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using FilletList = LumoList<CflFeature*>;
  using PocketList = LumoList<QVMcPocketFeature*>;

  // --- degenerate-curve clues
  // Appends one blind clue of type 20 (depression, non-planar bottom) per region of groove
  // bottom fillets whose top faces are found and parallel; the clue list owns the clues.
  // Reports the stage "StampDegCurveClue" and stops when asked to; the regions are released on
  // every exit. Nothing without face classification.
  static void FindDegenerateCurveClues(const FaceList& sheetSideFaces,
                                       LumoList<ZQVStampClue*>& clues);
  // The concave fillet faces that sit between fillets, or between planes along a chain of
  // fillets only, grouped into connected regions (the caller's).
  static void CreateDegenerateCurveRegions(const FaceList& faces, LumoList<QVRegion*>& regions);
  // The planar supports of the fillets next to the walls around the region that do not touch
  // every face of the region.
  static void CollectRegionTopFaces(QVRegion* region, FaceList& out);

  // --- recognition
  // 1 with a new curve stamp in *out (the caller's) when the first pocket is a stamp pocket and
  // the pocket is a ring or a band under a planar bottom, or the bottom face is a groove fillet
  // from which the stamp grows; else 0 with *out null. A ring pocket gains its inner walls and
  // fillets, and the pocket path adds the fillets next to the pocket's faces to it.
  int RecognizeCurveStamp(const MOD_FACE& bottomFace, const FaceList& topFaces, PocketList& pockets,
                          ZQVStampDirection* direction, ZQVFeatureData** out);
  // The pocket path test: planar parallel top faces, a planar bottom parallel to them, a rim of
  // the direction's convexity and a band-shaped first pocket.
  int IsCurveStampPocket(const MOD_FACE& bottomFace, const FaceList& topFaces, PocketList& pockets,
                         ZQVStampDirection* direction);
  // The degenerate path test: the bottom faces are fillets along straight rails with no planar
  // neighbour parallel to the top faces; stampFaces gets the stamp's faces grown from them.
  int CollectDegenerateStampFaces(const FaceList& bottomFaces, const FaceList& topFaces,
                                  FaceList& stampFaces, ZQVStampDirection* direction);
  int CreateCurveStampData(const FaceList& topFaces, const FaceList& stampFaces,
                           ZQVFeatureData** out);
  int CreateCurveStampDataFromPocket(const FaceList& topFaces, QVMcPocketFeature** pocket,
                                     ZQVFeatureData** out);

  // --- face tests
  // Every face has property kind 0 (an empty list passes).
  int AreFacesPlanar(const FaceList& faces);
  // The normals of every pair of faces are parallel (dot product within QV_RESABS of 1, bounds
  // included).
  int HaveSameNormals(const FaceList& faces);
  // Every face is planar with its normal parallel or anti-parallel to the face's.
  int AreFacesParallelToFace(const MOD_FACE& face, const FaceList& faces);
  // The common edges of the two lists exist and none has a convexity the direction forbids
  // (depression: 1, 3, 4; protrusion: 0, 2, 4; any other direction: none).
  int CheckRimConvexity(const FaceList& stampFaces, const FaceList& topFaces,
                        ZQVStampDirection* direction);
  // Some neighbour of a bottom face is planar and parallel or anti-parallel to a planar top face.
  int HasNeighbourParallelToTop(const FaceList& bottomFaces, const FaceList& topFaces);
  // The fillets of the faces, then those of the root chain of each that is chained, each once.
  void GetCflChainFeatures(const FaceList& faces, FilletList& out);
  // Some neighbour of a fillet face is a planar sheet-side face.
  int HasPlanarSheetSideNeighbour(const FaceList& filletFaces);
  // The fillet faces, the sheet-side faces reached from them across smooth concave or neutral
  // edges, and the sheet-side neighbours of those that are not top faces.
  void CollectStampFaces(const FaceList& filletFaces, const FaceList& topFaces, FaceList& out);
  // Faces of one region are surrounded by one face or by coplanar faces; faces of several
  // regions pass.
  int IsSurroundedByCoplanarFaces(const FaceList& faces);
  // The face does not touch the top faces.
  int IsAwayFromTopFaces(const MOD_FACE& face, const FaceList& topFaces);

  // --- band and ring shape of a pocket
  // 1 when the pocket's shell cylinders agree and its bottom is a ring of one width (the ring's
  // inner walls and fillets are then added to the pocket) or an open band whose two boundary
  // chains toward the walls keep one distance. 0 for a null pocket.
  int IsCurveBandPocket(const FaceList& topFaces, QVMcPocketFeature** pocket);
  // Every two cylinders of the list have the same simplified cone radius and angle; 0 for an
  // empty list.
  int HaveSameCylinderParams(const FaceList& shellFaces);
  int IsRingBottom(const MOD_FACE& bottom, QVMcPocketFeature** pocket);
  // Each edge of a is offset from some edge of b, and the smallest offsets all agree.
  int AreEdgesUniformlyOffset(const EdgeList& a, const EdgeList& b);
  int CheckAndCompleteRingPocket(const MOD_FACE& bottom, QVMcPocketFeature** pocket);
  // The neighbours across the bottom's outer and inner boundaries are both filleted or both
  // not, the inner ones not across sharp convex or smooth convex edges; fillets gets the inner
  // fillets.
  int CheckRingNeighbourFillets(const MOD_FACE& bottom, FilletList& fillets);
  // The walls beyond the fillets (or the inner neighbours) are equally inclined to the bottom.
  int AreRingSideWallsEquallyInclined(const MOD_FACE& bottom, const FilletList& fillets,
                                      FaceList& walls);
  void AddRingFacesToPocket(const FaceList& walls, const FilletList& fillets,
                            QVMcPocketFeature** pocket);
  // The bottom's edges toward the walls: along the fillets next to the flat walls, or else the
  // straight common edges of the end and shell faces.
  EdgeList GetBottomBoundaryEdges(const FaceList& endFaces, const FaceList& shellFaces,
                                  const FaceList& topFaces, const FaceList& filletFaces);
  // chain = the run of edges around the end face's loop from the first edge; rest the others.
  void SplitBoundaryChains(const FaceList& endFaces, const EdgeList& edges, EdgeList& chain,
                           EdgeList& rest);
  // Every edge of a keeps one distance from some edge of b at its start, middle and end.
  int AreEdgesEquidistant(const EdgeList& a, const EdgeList& b);
};
