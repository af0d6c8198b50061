#pragma once
// Utilities shared by the stamp recogniser and the recognisers of the stamp kinds: tests on face
// and edge sets, convexity tests, access to the faces, ends, axis and fillets of a pocket, and
// the tests and shape values of fillet features. Called on an empty object built on the caller's
// stack for one call; nothing is kept between calls. The utilities that need the face
// classification or face properties ask the process-wide top-face recogniser and answer their
// failure value when there is none. Results are 1 for true and 0 for false.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVNear.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"

class CflFeature;
class QVMcPocketFeature;
class ZQVFeatureData;
class ZQVFeatureGroup;
class ZQVStampData;

class ZQVStampUtil : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using CoedgeList = LumoEntList<QVCOEDGE>;
  using FilletList = LumoList<CflFeature*>;

  // --- the faces of a stamp
  // Appends to out, each once and in order, the faces on the other side of the sheet from the
  // faces: their opposite faces, for a fillet face without any the fillet across the sheet
  // (GetOppositeCflFaces), and otherwise the unconfirmed opposite faces that ConfirmOppositeFaces
  // confirms; a null-radius face without opposite face is passed over. 1 on success (at once,
  // with out untouched, on a sheet body); 0 without face classification, or when some other face
  // has no face on the other side (out untouched).
  int GetStampOppositeFaces(const FaceList& faces, FaceList& out);
  // Appends the fillet faces across the sheet from the fillet face: the fillet faces next to the
  // opposite faces of its first supports that touch an opposite face of its second supports.
  void GetOppositeCflFaces(const MOD_FACE& filletFace, FaceList& out);
  // Appends the candidates whose merged face touches an opposite face of one of the face's
  // neighbours; 1 when out is then not empty.
  int ConfirmOppositeFaces(const MOD_FACE& face, const FaceList& candidates, FaceList& out);
  // Sorts the faces of the stamp *feature into its four entity lists: sideA and sideB are its
  // two sheet sides, taken as top and bottom faces when the first stamp face is a top face and
  // the other way round when it is a bottom face; the side faces between the two sides reached
  // across air become lateral faces and those meeting them at a right angle other faces (a face
  // found by both searches only an other face), never a stamp face or an opposite face of one.
  // The feature's former entity records are deleted. Answers 1 when the lists were stored; 0,
  // storing nothing, for a null feature, no stamp faces, no face classification or a first stamp
  // face on neither side. The pointer itself is not changed.
  int ClassifyStampFaces(const FaceList& stampFaces, const FaceList& sideA, const FaceList& sideB,
                         ZQVFeatureData** feature);
  // Removes from faces the faces that other holds: the first occurrence of each.
  void RemoveCommonFaces(const FaceList& other, FaceList& faces);
  // Classifies the pocket's faces and fillet faces, less the data's excluded faces, with their
  // faces on the other side of the sheet, the clue faces deciding the sides. 1 when the four
  // entity lists were stored; 0, the data unchanged, for no clue faces, a null data, no pocket
  // face left, a pocket face without a face on the other side or clue faces on neither side.
  int FillStampDataFromPocket(QVMcPocketFeature* pocket, const FaceList& clueFaces,
                              ZQVFeatureData** data);

  // --- face sets (a face's property is the top-face recogniser's, computed when missing)
  // 1 when the planar normal of every later face is parallel, in either sense, to that of the
  // first face. The list must not be empty.
  static int AreFaceNormalsParallel(const FaceList& faces);
  // 1 when every face is planar and all make one angle with the normal: the first face not
  // perpendicular to it (dot product 0 within QV_RESABS) sets the dot product the later faces
  // must equal within tol. 1 for an empty list; 0 without a top-face recogniser.
  int HaveEqualDraftAngles(const QVUnitVector& normal, const FaceList& faces, double tol);
  // HaveEqualDraftAngles against the planar normal of the pocket's first created end face; 0
  // for a null pocket or one without created end face.
  int AreFacesEquallyInclinedToPocketEnd(QVMcPocketFeature* pocket, const FaceList& faces,
                                         double tol);
  // 0 when a later face lies on another surface than the first and has its planar normal; 1
  // otherwise and for an empty list.
  int HasNoOtherPlaneWithSameNormal(const FaceList& faces);
  // 1 when the face is planar and some planar face of the list is parallel to it in either
  // sense; 0 without a top-face recogniser or for an empty list.
  int HasParallelPlanarFace(const MOD_FACE& face, const FaceList& faces);
  // Appends every face whose box overlaps the box (a face listed twice comes out twice).
  static void GetFacesOverlappingBox(const FaceList& faces, const QVBox& box, FaceList& out);
  // Appends, each once, the planar top or bottom faces next to the faces that the list does not
  // hold, face by face in neighbour order. Only properties already computed count: a neighbour
  // whose property is not in the cache is taken for not planar.
  static void GetAdjacentPlanarTopBottomFaces(const FaceList& faces, FaceList& out);

  // --- edges
  // Appends the edge of every coedge, each once, and answers 1 when all are circles; at the
  // first edge that is not, 0 with that edge appended and the later ones not.
  int GetCoedgeEdges(const CoedgeList& coedges, EdgeList& edges);
  // 1 when every edge is a circle of the first one's radius (within QV_KERN_RESABS), normal
  // (same sense) and centre (within QV_RESABS); 0 for an empty list or an edge that is no
  // circle.
  int AreEdgesSameCircle(const EdgeList& edges);

  // --- convexity (mid-edge convexity codes of the coedge)
  // flag set: code 0 (sharp convex); flag 0: code 1 (sharp concave).
  static int IsMidConvexity0Or1(const MOD_COEDGE& coedge, int flag);
  // flag set: code 2 or 4; flag 0: code 3 or 4.
  static int IsMidConvexity2To4(const MOD_COEDGE& coedge, int flag);
  // Keeps the faces joined to the face by a coedge that passes IsMidConvexity2To4 with the
  // flag; the others, and faces not next to it, are removed.
  void FilterFacesByCommonEdgeConvexity(const MOD_FACE& face, FaceList& faces, int flag);
  // flag 0: 1 when the face's fillet has shape value 1; flag set: 1 when it does not (also
  // when the face is no fillet).
  static int CheckCflShapeValue(const MOD_FACE& face, int flag);

  // --- pocket faces and ends
  // Appends the pocket's feature faces, then the faces of its fillets, each once.
  static void GetPocketFeatureFaces(QVMcPocketFeature* pocket, FaceList& out);
  // 1 when the list is not empty, not longer than the pocket's shared end faces and each of its
  // faces is one of them.
  static int AreFacesSharedEndFaces(QVMcPocketFeature* pocket, const FaceList& faces);
  // 1 when the created end faces make one merged face whose first constituent is planar.
  int IsPocketEndPlanar(QVMcPocketFeature* pocket);
  // 1 when a face of the list is a pocket face (fillets included) or an opposite face of one.
  static int TouchesPocketFaces(const FaceList& faces, QVMcPocketFeature* pocket);
  // Writes the pocket's axis, from its opening into it, and, when there is one, the point of
  // its shared end faces on the axis line to *point (else *point keeps its value), and the
  // face that point lies on to *pointFace when given. 1 when the axis was found; 0 (nothing
  // written) for a null pocket or null outputs.
  int GetPocketAxis(QVMcPocketFeature* pocket, QVPosition* point, QVUnitVector* axis,
                    QVFACE* pointFace = nullptr);
  // Adds the pocket's end face. On a sheet body: all shared end faces. On a solid: of the
  // candidates (the shared end faces; the first end set of a pocket with two, which then first
  // replaces out), the one through the axis point whose normal points most against the axis (the
  // first of equal ones); all shared end faces when there is no candidate; nothing when none
  // lies on the point. Nothing for a null pocket or without a top-face recogniser.
  void GetPocketEndFaces(QVMcPocketFeature* pocket, FaceList& out);
  // Appends, each once, the pocket's fillet faces next to the face across a concave edge when
  // *mode is 1 or a convex one when *mode is 2; nothing for another or a null mode.
  static void GetAdjacentPocketCflFaces(const MOD_FACE& face, QVMcPocketFeature* pocket,
                                        const int* mode, FaceList& out);

  // --- pocket fillets by end
  // Appends each fillet with a support face among the shared end faces to atShared, else each
  // with one among the created end faces to atCreated.
  static void SplitPocketFilletsByEndFaces(QVMcPocketFeature* pocket, const FilletList& fillets,
                                           FilletList& atShared, FilletList& atCreated);
  // The same with the faces around the fillet's face, at its edges and vertices.
  static void SplitPocketFilletsByEndVertices(const FilletList& fillets, QVMcPocketFeature* pocket,
                                              FilletList& atShared, FilletList& atCreated);
  // Sorts the pocket's fillets whose supports touch an end into atShared and atCreated; 1 when
  // every other fillet touches an end at least at a vertex (those go into neither list).
  static int ArePocketFilletsAtEnds(QVMcPocketFeature* pocket, FilletList& atShared,
                                    FilletList& atCreated);

  // --- fillet features
  // Appends the face of every fillet, each once.
  static void GetCflFeatureFaces(const FilletList& fillets, FaceList& out);
  // Appends, each once, the fillets all of whose faces are faces of the fillets of the faces.
  // 1 for an empty fillet list; 0 for an empty face list or a null or data-less fillet.
  static int GetCflFeaturesWithinFaces(const FilletList& fillets, const FaceList& faces,
                                       FilletList& out);
  // 1 when either fillet lies on a free-form or toroidal face, or both sweep one angle.
  int AreCflFeaturePairCompatible(CflFeature* a, CflFeature* b);
  // 1 when every pair of distinct fillets of the list is compatible; 0 at a null entry.
  int AreCflFeaturesCompatible(const FilletList& fillets);
  // The first cone value of the fillet's face (a cylinder's radius, a cone's radius at its
  // root), its axis and, when the face's fillet gives one, its angle.
  void GetCflConeParams(const MOD_FACE& face, double& value, QVUnitVector& axis, double* angle);
  // The radii at the two axial ends of the fillet's conical face, smaller first, the direction
  // from the end of the larger to the end of the smaller and the fillet's angle.
  void GetCflConeExtents(const MOD_FACE& face, double& smaller, double& larger, double* angle,
                         QVUnitVector& direction);
  // The shape values of the fillet by its kind: constant (1) as GetCflConeParams into value1,
  // variable (2) as GetCflConeExtents into value1 and value2; nothing for other kinds or a
  // fillet without data or shape. Callers set the outputs to zero first.
  void GetCflFeatureParams(CflFeature* fillet, QVUnitVector& direction, double& angle,
                           double& value1, double& value2);

  // --- sharpness (a sharp edge: none of its coedges of convexity code 2, 3 or 4)
  // Appends, each once, the edges of the list that are sharp; an edge whose coedges cannot be
  // listed is passed over.
  void GetSharpEdges(EdgeList edges, EdgeList& out);
  // The sharp common edges of a and b, appended to out.
  void GetSharpCommonEdges(const FaceList& a, const FaceList& b, EdgeList& out);
  // Appends to topEdges the sharp edges where the stamp faces meet the support faces on the top
  // side, and to bottomEdges those on the bottom side (the opposite faces of both sets). 1 when
  // the stamp is sharp: both lists non-empty on a solid, the top list on a sheet body; 0 also
  // without face classification, support or stamp faces, or, on a solid, their opposite faces.
  int ComputeSharpEdges(const FaceList& stampFaces, const FaceList& supportFaces,
                        EdgeList& topEdges, EdgeList& bottomEdges);
  // The same for the pocket's created shell faces against its end faces; the unconfirmed
  // opposite faces of the shell stand in where it has no opposite faces. 0 for a null pocket.
  int ComputePocketSharpEdges(QVMcPocketFeature* pocket, EdgeList& topEdges, EdgeList& bottomEdges);
  // Store the sharpness flag and both sharp-edge lists of ComputeSharpEdges
  // (ComputePocketSharpEdges) in the stamp; nothing for a null data.
  void SetStampSharpness(const FaceList& stampFaces, const FaceList& supportFaces,
                         ZQVFeatureData** data);
  void SetPocketStampSharpness(QVMcPocketFeature* pocket, ZQVFeatureData** data);

  // --- isolation of a stamp
  // 1 when the stamp is to be rejected: its top, bottom and top support faces fall into two or
  // more regions on a sheet body or three or more on a solid, or every one of them belongs to
  // walls and bends that peel off completely as groups of aligned features. 0 for a null stamp
  // and without face classification.
  static int IsStampToReject(ZQVFeatureData* stamp);
  // Appends, each once, the walls and bends recorded on the face.
  static void GetWallsAndBendsOfFace(const QVFACE& face, LumoList<ZQVFeatureData*>& out);
  // Appends one new group per feature with the other features of the list adjacent to it; the
  // caller deletes the groups with DeleteFeatureGroups.
  static void BuildFeatureGroups(const LumoList<ZQVFeatureData*>& features,
                                 LumoList<ZQVFeatureGroup*>& groups);
  // Deletes every group and clears the list.
  static void DeleteFeatureGroups(LumoList<ZQVFeatureGroup*>& groups);
  // 1 when two cylindrical bends (conical bends) turn through one angle about one axis, or two
  // walls of one direction lie in one plane; 0 for any other pair.
  static int AreFeaturesAligned(ZQVFeatureData* a, ZQVFeatureData* b);
  // Appends, each once, the groups whose members are pairwise aligned (a group of fewer than
  // two members included).
  static void GetAlignedFeatureGroups(const LumoList<ZQVFeatureGroup*>& groups,
                                      LumoList<ZQVFeatureGroup*>& out);
  // Takes the removed groups out of groups and their features out of the members of the others.
  static void RemoveGroupsAndTheirFeatures(const LumoList<ZQVFeatureGroup*>& removed,
                                           LumoList<ZQVFeatureGroup*>& groups);
  // Peels aligned groups off a copy of the list until none is aligned; 1 when some group is
  // left. The groups' member lists change in place; no group is deleted.
  static int ReduceFeatureGroups(const LumoList<ZQVFeatureGroup*>& groups);

 private:
  // The stamp *data points to; null for a null pointer or data, or data of no stamp.
  static ZQVStampData* StampData(ZQVFeatureData** data);
  // Stores the flag (1 when sharp is not 0) and both edge lists in the stamp.
  static void StoreSharpness(ZQVStampData* stamp, int sharp, const EdgeList& topEdges,
                             const EdgeList& bottomEdges);
  // The sharp edges between the stamp and support faces on each side: a set and its opposite
  // faces are ordered by whether its first face is a top face. When joinStampSides is set the
  // stamp's two sides are one set on a solid (unconfirmed opposite faces lie on neither side).
  int ComputeSideSharpEdges(const FaceList& stampFaces, const FaceList& stampOpposite,
                            bool joinStampSides, const FaceList& supportFaces,
                            const FaceList& supportOpposite, EdgeList& topEdges,
                            EdgeList& bottomEdges);
  // a equals b within tol, strictly: b - tol < a < b + tol.
  static bool EqualWithin(double a, double b, double tol) { return ZQVIsNear(a, b, tol); }
};
