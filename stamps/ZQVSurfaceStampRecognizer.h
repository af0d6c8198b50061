#pragma once
// The surface stamp recogniser and the checks that decide whether a pocket found below a blind
// stamp clue has the shape of a formed stamp: its fillets lie at the ends of its walls in one
// consistent arrangement, its planar walls share one inclination against the floor, its
// like-facing isolated walls lie on one surface, and its walls are not one single plane (a
// joggle) unless the user marked a face of it as a stamp clue face. Stateless: built on the
// caller's stack for one call; nothing is logged or kept.
//
// The lists the checks take: the pocket's created end faces (the floor, E), its created shell
// faces (the walls, S), its own fillet features (F) and the clue's top faces (the sheet faces
// around the opening, T).
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class CflFeature;
class QVMcPocketFeature;
class ZQVFeatureData;
struct ZQVSurfaceRecogOptions;

class ZQVSurfaceStampRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using FilletList = LumoList<CflFeature*>;

  // --- surface stamps (feature type 23): a pocket formed into a flat sheet region
  // 1 with a new surface stamp in *data (the caller's) when the first pocket is a surface stamp
  // pocket, its fillets turn through less than half a turn and the clue's bottom face is planar
  // and parallel to the top faces; else 0 with *data null. The first pocket gains the fillets
  // next to its faces, also when it is then refused. The options are not read.
  int RecognizeSurfaceStamp(const MOD_FACE& bottomFace, const FaceList& topFaces,
                            LumoList<QVMcPocketFeature*>& pockets, ZQVSurfaceRecogOptions* options,
                            ZQVFeatureData** data);
  // 1 when the first pocket's planar walls differ in inclination against the floor, or it
  // passes the formed-stamp checks of IsStampPocket; 0 for no or a null first pocket.
  int IsSurfaceStampPocket(const FaceList& topFaces, LumoList<QVMcPocketFeature*>& pockets);
  // The bottom face is planar and parallel to the top faces, and no fillet chain of the
  // fillet faces turns through half a turn.
  int IsSurfaceStampClue(const MOD_FACE& bottomFace, const FaceList& topFaces,
                         const FaceList& filletFaces);
  // Every face of the list has a normal parallel to the face's (either sense); 0 for an empty
  // list or without face classification.
  int AreFacesParallelToFace(const MOD_FACE& face, const FaceList& faces);
  // No fillet chain of the faces (taken with the constituents of their merged faces) turns
  // through limit - QV_RESABS or more; 1 for an empty list.
  int AreCflChainAnglesBelow(const FaceList& faces, double limit);
  // A new surface stamp in *data filled from the pocket; 0 and *data untouched on failure.
  int CreateSurfaceStampData(const FaceList& topFaces, QVMcPocketFeature* pocket,
                             ZQVFeatureData** data);

  // --- the checks of a formed stamp's pocket

  // 1 when the first pocket of the list (not the later ones) has the shape of a stamp; 0 for an
  // empty list or a null first pocket.
  int IsStampPocket(const FaceList& clueFaces, const LumoList<QVMcPocketFeature*>& pockets);
  // 1 when the fillets that touch no wall do not join the clue faces to the floor and meet the
  // floor in one convexity sense, the walls are filleted alike towards the floor and towards the
  // clue faces, no wall faces the floor, and the wall fillets are enclosed and compatible; also
  // 0 without floor or clue faces.
  int ArePocketFilletsConsistent(const FaceList& ends, const FaceList& shell,
                                 const FilletList& fillets, const FaceList& clueFaces);
  // 1 when the planar faces are equally inclined to the normal of the first reference face;
  // 0 for no reference face or without face classification.
  int ArePlanarFacesEquallyInclined(const FaceList& references, const FaceList& faces);
  // 1 when every face touching no other face of the list shares its surface with each later
  // face facing the same way; 1 for an empty list, 0 without face classification.
  int AreIsolatedParallelFacesCoplanar(const FaceList& faces);
  // 1 when the walls, of which the first is planar, all lie on the first one's surface and no
  // stamp clue face of the user is among the pocket's faces and fillet faces; else 0.
  int IsSinglePlaneShellPocket(const FaceList& ends, const FaceList& shell,
                               const FilletList& fillets);
  // Appends, each once, the fillets whose face shares an edge with some face of the list.
  void GetCflFeaturesAdjacentToFaces(const FaceList& faces, const FilletList& fillets,
                                     FilletList& out);
  // Appends, each once, the fillets next to a face of a to nearA, those next to a face of b to
  // nearB (a fillet may be in both).
  void SplitCflFeaturesByFaces(const FaceList& a, const FaceList& b, const FilletList& fillets,
                               FilletList& nearA, FilletList& nearB);
  // 1 when the face of some fillet of a shares an edge with the face of some fillet of b.
  int AreCflFeatureSetsAdjacent(const FilletList& a, const FilletList& b);
  // 0 when the fillet faces next to the face meet it both in smooth convex and in smooth
  // concave edges (codes 2 and 3), else 1.
  int HasUniformCflConvexity(const MOD_FACE& face, const FilletList& fillets);
  // 0 when some faces touch a fillet face and others touch none (and no chamfer either); else 1.
  int AreFacesUniformlyFilleted(const FaceList& faces, const FilletList& fillets);
  // 1 when some face of a faces some face of b (opposite normals); 0 for an empty a or without
  // face classification.
  int HasOpposedFacePair(const FaceList& a, const FaceList& b);
  // 1 when every fillet touches both the end face and the clue face, or meets faces other than
  // fillets only across its boundary coedges or in convex edges.
  int AreCflFeaturesEnclosed(const MOD_FACE& endFace, const MOD_FACE& clueFace,
                             const FilletList& fillets);
  // Appends to the pocket's own fillet list copies of the fillets next to its faces that are not
  // yet among them: those supported by a pocket face across its outer loop, and the chamfers
  // chained to a pocket face. The pocket owns the copies. Nothing for a null pocket.
  void AddAdjacentPocketFillets(QVMcPocketFeature* pocket);
  // Appends the fillet face, once, when it is a chamfer with data whose chain holds the face.
  void AddChainCflFace(const MOD_FACE& face, const MOD_FACE& filletFace, FaceList& out);
};
