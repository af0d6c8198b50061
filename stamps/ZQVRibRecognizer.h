#pragma once
// Ribs: stiffening grooves pressed across a bend. The clue finder proposes the cylindrical
// sheet faces with the top or bottom faces found beside them; the recogniser, built on the
// caller's stack for one clue, grows the rib faces from the clue's cylinder and accepts them
// when the fillets along the clue's top faces and on the rib's side fit, and two walls next to
// the rib meet along a line that the fillets between them follow.
#include "features/ZQVStampOptions.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class QVRegion;
class ZQVFeatureData;
class ZQVStampClue;

class ZQVRibRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using ClueList = LumoList<ZQVStampClue*>;
  using FeatureList = LumoList<ZQVFeatureData*>;

  ZQVRibRecognizer() = default;
  virtual ~ZQVRibRecognizer() = default;
  ZQVRibRecognizer(const ZQVRibRecognizer&) = delete;
  ZQVRibRecognizer& operator=(const ZQVRibRecognizer&) = delete;

  // --- clues (flag 0 for the depression pass, 1 for the protrusion pass)
  // Appends the rib clues of the depression pass, then, on a sheet body, those of the
  // protrusion pass the list does not hold; nothing without face classification. The caller
  // owns the clues.
  static void FindRibClues(const FaceList& candidates, ClueList& clues);
  // One pass, reporting progress as "StampRibClues"; a cancelled pass keeps the clues made.
  static void FindRibCluesInDirection(const FaceList& candidates, int flag, ClueList& out);
  // Adds the cylindrical candidates: those whose fillet shape suits the pass, and those that
  // are no fillets and touch no face that is both a top and a bottom face without being a
  // fillet.
  static void SelectRibCandidates(const FaceList& candidates, int flag, FaceList& out);
  // Adds the clue's top faces: the direct ones, else the planar sheet faces around the face and
  // its sheet neighbours that do not touch the face, and, when that is one face, the faces that
  // continue it beyond a bend.
  static void FindRibTopFaces(const MOD_FACE& bottom, FaceList& out);
  // Adds the top or bottom faces across the face's sharp edges to its planar neighbours.
  static void FindDirectRibTopFaces(const MOD_FACE& bottom, FaceList& out);
  // Adds the sheet faces on the face's side beyond the one group of equivalent bends next to the
  // region; nothing unless exactly one group touches the region's neighbours.
  static void FindTopFacesAcrossBend(const MOD_FACE& face, const QVRegion& region, FaceList& out);
  // Adds the cylindrical bends recorded on the fillets next to the face.
  static void GetBendsOfAdjacentFillets(const MOD_FACE& face, FeatureList& out);

  // --- recognition (each step 1 when it passes)
  // 1 with a new rib in *out; 0 with *out untouched. The direction is not read.
  int RecognizeRibFromClue(const MOD_FACE& bottom, const FaceList& topFaces,
                           const ZQVStampDirection& direction, ZQVFeatureData** out);
  // The bottom face is a cylinder whose smooth edges to its planar neighbours are straight;
  // sorts its planar and cylindrical neighbours.
  int CheckBottomFace(const MOD_FACE& bottom);
  int AreTopFacesPlanar(const FaceList& topFaces);
  // The bottom face meets no top face at a smooth edge and, when a fillet, stands on no face
  // parallel to a top face.
  int CheckTopFaceContact(const MOD_FACE& bottom, const FaceList& topFaces);
  int HasSupportParallelToTopFace(const MOD_FACE& bottom, const FaceList& topFaces);
  // The bottom face, its cylindrical neighbours across smooth edges, the sheet faces across its
  // smooth edges to planes, and the sheet and null-radius faces around those unless a plane is
  // among them.
  int CollectRibFaces(const MOD_FACE& bottom, FaceList& out);
  void GetEdgeTopBottomFaces(const MOD_FACE& bottom, FaceList& out);
  int ExtendRibFaces(const QVRegion& region, FaceList& out);
  // A new rib in *out: the rib faces and their opposite faces, the top faces deciding the sides.
  int CreateRibData(const FaceList& topFaces, const FaceList& ribFaces, ZQVFeatureData** out);
  int ValidateRib(const MOD_FACE& bottom, const FaceList& topFaces, const ZQVFeatureData* data);
  int CheckTopFaceFillets(const MOD_FACE& bottom, const FaceList& topFaces,
                          const ZQVFeatureData* data);
  int CheckSideFilletShapes(const MOD_FACE& bottom, const ZQVFeatureData* data);
  int CheckBendAcrossRib(const ZQVFeatureData* data);

 private:
  FaceList planarNeighbours_;
  FaceList cylindricalNeighbours_;
};
