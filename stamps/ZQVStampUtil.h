#pragma once
// Utilities shared by the stamp recogniser and the recognisers of the stamp kinds: tests on face
// and edge sets, convexity tests, access to the faces, ends, axis and fillets of a pocket, and
// the tests and shape values of fillet features. Called on an empty object built on the caller's
// stack for one call; nothing is kept between calls. The utilities that need the face
// classification or face properties ask the process-wide top-face recogniser and answer their
// failure value when there is none. Results are 1 for true and 0 for false.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"

class CflFeature;
class QVMcPocketFeature;
class ZQVFeatureData;

class ZQVStampUtil : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using CoedgeList = LumoEntList<QVCOEDGE>;
  using FilletList = LumoList<CflFeature*>;

  // Sorts the faces of the stamp *feature into its four entity lists: sideA and sideB are its
  // two sheet sides, taken as top and bottom faces when the first stamp face is a top face and
  // the other way round when it is a bottom face; the side faces between the two sides reached
  // across air become lateral faces and those meeting them at a right angle other faces (a face
  // found by both searches only an other face), never a stamp face or an opposite face of one.
  // The feature's former entity records are deleted. Nothing for a null feature, no stamp
  // faces, no face classification or a first stamp face on neither side. The pointer itself is
  // not changed.
  void ClassifyStampFaces(const FaceList& stampFaces, const FaceList& sideA, const FaceList& sideB,
                          ZQVFeatureData** feature);
  // Removes from faces the faces that other holds: the first occurrence of each.
  void RemoveCommonFaces(const FaceList& other, FaceList& faces);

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
  // its shared end faces on the axis line to *point (else *point keeps its value). 1 when the
  // axis was found; 0 (nothing written) for a null pocket or null outputs.
  int GetPocketAxis(QVMcPocketFeature* pocket, QVPosition* point, QVUnitVector* axis);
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

 private:
  // a equals b within tol, strictly: b - tol < a < b + tol.
  static bool EqualWithin(double a, double b, double tol) { return tol + b > a && a > b - tol; }
};
