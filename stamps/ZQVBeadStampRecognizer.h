#pragma once
// Beads: elongated troughs pressed into the sheet. The clue finder proposes the curved faces of
// the sheet (cylinders, tori, swept faces) as seeds, each with the planar sheet faces around the
// region grown from it; the recogniser grows the curved bead faces from a clue's seed, frames
// them with the fillets around them, validates the shape and builds the bead's data. Stateless:
// the clue finder's operations are static, the recogniser is built on the caller's stack.
#include "bendflange/ZQVRecogUtil.h"
#include "features/ZQVStampOptions.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class CflChain;
class CflFeature;
class QVRegion;
class ZQVFeatureData;
class ZQVStampClue;

class ZQVBeadStampRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using ClueList = LumoList<ZQVStampClue*>;
  using FilletList = LumoList<CflFeature*>;

  // --- clues (the protrusion flag is 0 for the depression pass, 1 for the protrusion pass)
  // Appends the bead clues of the depression pass, then, on a sheet body, those of the
  // protrusion pass; nothing without face classification. The caller owns the clues.
  static void FindBeadClues(const FaceList& faces, ClueList& clues);
  // One pass over the candidates of the faces, reporting progress as "StampBeadClues"; a
  // cancelled pass keeps the clues made so far.
  static void FindBeadCluesInDirection(const FaceList& faces, int protrusion, ClueList& clues);
  // Adds the cylindrical, toroidal and swept faces of the list, less similar neighbours of an
  // earlier candidate, fillets of the wrong shape value for the pass, planes and tori whose
  // tube is wider than their sweep.
  static void SelectCandidateFaces(const FaceList& faces, int protrusion, FaceList& out);
  static void RemoveSimilarNeighbourCandidates(FaceList& candidates);
  static void RemoveCflCandidates(FaceList& candidates, int protrusion);
  static void RemoveCandidatesBySurfaceKind(FaceList& candidates);
  // Appends the seed, then the candidates reached from it through neighbours that meet the
  // seed itself at a convex edge.
  static void GrowCandidateRegion(const MOD_FACE& seed, const FaceList& candidates, FaceList& out);
  // Adds the planar faces around each face: the faces of the merged faces next to its merged
  // face, and the faces next to the fillets among them.
  static void CollectPlanarNeighbours(const FaceList& faces, FaceList& out);
  static void CollectPlanarNeighboursOfFace(const MOD_FACE& face, FaceList& out);
  // 0 when a neighbour whose fillet shape suits the pass meets a region face at a smooth edge of
  // the wrong sense; else 1.
  static int CheckBorderConvexity(const FaceList& region, const FaceList& neighbours,
                                  int protrusion);
  // Appends one new bead clue per seed: the seed as its bottom face, a copy of the top faces,
  // stamp type 18 and the pass's direction.
  static void CreateBeadClues(const FaceList& seeds, const FaceList& topFaces, int protrusion,
                              ClueList& clues);

  // --- recognition
  // 1 with a new bead stamp in *out, grown from the bottom face; topFaces then also holds the
  // planar top or bottom faces around the stamp faces. 0 with *out and topFaces unchanged.
  int RecognizeBeadStamp(const MOD_FACE& bottom, FaceList& topFaces,
                         const ZQVBeadRecogOptions& options, ZQVFeatureData** out);
  // 1 when the bottom face lies against the normal of the first top face that decides.
  int IsBelowTopFaces(const MOD_FACE& bottom, const FaceList& topFaces);
  // Appends the face and the faces reached from it across smooth edges of the pass's sense,
  // leaving out fillets supported by the face they are reached from; answers 1.
  int CollectEdgeConnectedFaces(const MOD_FACE& face, int protrusion, FaceList& out);
  // Removes the fillets that the face supports.
  void RemoveFilletsSupportedByFace(const MOD_FACE& face, FaceList& faces);
  // Grows the bead faces across the curved faces next to them while the border fillets allow.
  void ExtendBeadFaces(FaceList& bead, FaceList& border);
  // Adds the fillets around the bead faces that are not chained through them.
  void CollectBorderFillets(const FaceList& bead, FaceList& border);
  // Adds to out the fillets of neighbours that are not bead faces and whose chains hold no bead
  // face.
  void SelectUnchainedCflFaces(const FaceList& neighbours, const FaceList& bead, FaceList& out);
  // Drops the border fillets that meet a bead face at a sharp convex edge or lie away from it.
  void PruneBorderFillets(const FaceList& bead, FaceList& border);
  // Adds the similar fillet neighbours of the border fillets.
  void AddSimilarBorderFaces(FaceList& border);

  // --- validation (each 1 when the bead passes)
  int ValidateBead(const MOD_FACE& bottom, const FaceList& border, const FaceList& bead,
                   const FaceList& topFaces);
  int HasNoPlanarFace(const FaceList& bead);
  int HasSurfaceKind2To4Face(const FaceList& bead);
  int CheckSharpNeighbours(const FaceList& all, const FaceList& topFaces);
  int HasNonUniformCircularRim(const FaceList& all, const FaceList& topFaces);
  int CheckSeedRegionBoundary(const MOD_FACE& bottom, const FaceList& bead);
  // Adds the edges of the region's boundaries.
  void GetRegionBoundaryEdges(const QVRegion& region, LumoEntList<QVEDGE>& out);
  // Appends the edges between two bead faces whose cylinder axes differ.
  void SelectAxisChangeEdges(const LumoEntList<QVEDGE>& edges, const FaceList& bead,
                             LumoEntList<QVEDGE>& out);
  int AreBorderFilletsChained(const FaceList& border);
  // 1 when every fillet belongs to a chain of two or more of them or is a chamfer (shape
  // kind 3). The fillets themselves, their chains and their face attributes are left as found.
  int AreCflFeaturesChained(const FilletList& fillets);
  // Removes from fillets the members (given as their copies in copies, entry by entry) of every
  // chain of two or more.
  void RemoveChainedCflFeatures(const LumoList<CflChain*>& chains, const FilletList& copies,
                                FilletList& fillets);
  // Removes every fillet whose shape is of kind 3.
  void RemoveKind3CflFeatures(FilletList& fillets);

  // --- data
  // A new bead stamp in *out whose faces are the stamp faces and their opposite faces, the
  // first top face deciding the sides; 0 without face classification or, on a solid, when a
  // stamp face has no opposite face.
  int CreateBeadData(const FaceList& topFaces, const FaceList& stampFaces, ZQVFeatureData** out);
};
