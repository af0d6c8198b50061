#pragma once
// Stamp recognition over the faces of a region: finds blind and through stamp clues, recognises
// the stamps of the clues that contain the support faces, rejects undesired and duplicate
// stamps and sets their supports. Built on the caller's stack with a copy of the options; it
// keeps the framework's pocket recognition session open while it lives.
#include <unordered_map>

#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class QVMcPocketFeature;
class ZQVBlindStampClue;
class ZQVFeatureData;
class ZQVStampClue;
class ZQVStampData;
class ZQVThroughStampClue;
class ZQVTopFaceRecognizer;
struct McThroughPocketClue;
struct QVMcPocketRecognitionOptions;

class ZQVStampRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using FeatureList = LumoList<ZQVFeatureData*>;
  using ClueList = LumoList<ZQVStampClue*>;
  using PocketList = LumoList<QVMcPocketFeature*>;

  explicit ZQVStampRecognizer(const ZQVRecogOptions& options);
  // Deletes the clues and the through-pocket records found, then closes the pocket session. The
  // stamps handed out are the caller's.
  virtual ~ZQVStampRecognizer();
  ZQVStampRecognizer(const ZQVStampRecognizer&) = delete;
  ZQVStampRecognizer& operator=(const ZQVStampRecognizer&) = delete;

  void SetRegionFaces(const FaceList& faces) { regionFaces = faces; }
  void SetReferenceFace(const MOD_FACE& face) { referenceFace = face; }
  MOD_FACE GetReferenceFace() const { return referenceFace; }

  // Stamp recognition mode and copies of the stamp clue faces, stamp excluded faces and faces
  // to remove definitely, for the recognition that follows.
  void SetInputs(int stampMode, const LumoEntList<QVFACE>& clueFaces,
                 const LumoEntList<QVFACE>& excludedFaces,
                 const LumoEntList<QVFACE>& facesToRemove);
  // The stamp run: finds the clues of the region, tries those lying on the planar support
  // faces, and appends the stamps accepted to out (each once, their supports set) and the
  // features to delete (overlapped existing features, rejected stamps) to overlapping. Answers
  // the number of new stamps; 0 without face classification. A cancelled run answers 0 but
  // still hands back, with their supports, the stamps it accepted before it stopped: the
  // features in overlapping are those stamps' to replace, so nothing is lost.
  int RecognizeStampFeatures(const FaceList& supportFaces, FeatureList& out,
                             FeatureList& overlapping);
  // One clue from routing to acceptance: stamps comes in empty and goes out with the stamp
  // accepted, recorded on its faces; rejected stamps and overlapped features go to the trash.
  void RecognizeStampFeature(ZQVStampClue* clue, FeatureList& stamps, FeatureList& trash);
  // Routes a blind clue to the blind route, a through clue to the through route; 0 otherwise.
  int RecognizeStampsFromClue(ZQVStampClue* clue, FeatureList& stamps, FeatureList& trash);
  // Appends, in clue order and each once, the clues whose top faces hold the face.
  void GetCluesOfFace(const MOD_FACE& face, ClueList& out) const;
  // The clues found so far; the recogniser owns them.
  const ClueList& GetClues() const { return clues_; }

  // --- clue finding
  // Blind clues grown from the planar top and bottom faces of the region (both directions on a
  // sheet body), then the rib, bead, point and curve clues.
  void FindBlindStampClues();
  // Through clues from the top coedge loops of the openings of the top and bottom faces.
  void FindThroughStampClues();
  // A depression clue for each planar candidate, and on a sheet body a protrusion clue too;
  // reports "StampClueBottomFace" and stops when cancelled.
  void FindDepressionAndProtrusionClues(const FaceList& candidates);
  // clue becomes a new blind clue of the face and direction (1 or 2) whose top faces are the
  // visible top faces that are top or bottom faces; it stays as it is when there are none.
  void MakeBlindClue(const MOD_FACE& face, const int& direction, ZQVStampClue*& clue);
  // A through clue of the face for each record whose loop is valid, in each direction from 1
  // to directions: all records of a direction before those of the next.
  void BuildThroughClues(const MOD_FACE& face, const LumoList<McThroughPocketClue*>& records,
                         int directions);
  // 0 when a coedge of the loop lies between faces neither of which is a top or bottom face,
  // or between one such face and a face classified other than a side face; else 1.
  int IsThroughClueLoopValid(const LumoEntList<QVCOEDGE>& loop);

  // --- routing to the stamp kinds. Every pocket the framework hands out is deleted once.
  // Rib and bead, then the pocket kinds in priority order behind their switches; the stamp
  // goes to stamps with its top support faces, a refused stamp data object to the trash.
  int RecognizeBlindStampsFromClue(ZQVBlindStampClue* clue, FeatureList& stamps,
                                   FeatureList& trash);
  // Flanged hole, then flanged cutout, from the through pocket of the clue.
  int RecognizeThroughStampsFromClue(ZQVThroughStampClue* clue, FeatureList& stamps,
                                     FeatureList& trash);
  // Appends the pockets of in whose faces or their opposite faces hold a stamp clue face.
  void GetPocketsTouchingClueFaces(const PocketList& in, PocketList& out) const;
  int DoesPocketTouchClueFaces(QVMcPocketFeature* pocket) const;
  // Removes from the list and deletes the pockets whose end faces are not all top or bottom
  // faces, or whose end face is touched from both sides.
  void FilterPockets(PocketList& pockets);
  // 1 when a face next to an end face, or one of its opposite faces, belongs to the pocket and
  // one of those opposite faces also touches the end face.
  int IsEndFaceTouchedFromBothSides(QVMcPocketFeature* pocket, const FaceList& endFaces);
  // The faces that, in a pocket, make the end face touched from both sides: each face next to
  // it one of whose opposite faces touches it too, and those opposite faces.
  const FaceList& FacesTouchingFromBothSides(const MOD_FACE& end,
                                             const ZQVTopFaceRecognizer& topFaces);
  // 1 when the pocket is only fillets or chamfers along the face's edges (also when empty).
  int IsPocketMadeOfEdgeFillets(QVMcPocketFeature* pocket, const MOD_FACE& face);
  // Replaces the top support faces of the stamp, with one tag each, by those of the candidates
  // in order: a top face with tag -1, and for a bottom face its opposite faces that touch the
  // stamp's top or bottom faces with tag 1. A face is taken once, and only when it is planar or,
  // for a bead or a rib, a fillet or chamfer face. The stamp owns the new tags and the former
  // ones are deleted. Nothing for a null feature, one that is no stamp, or without face
  // classification.
  void SetStampTopSupportFaces(ZQVFeatureData* stamp, const LumoEntList<QVFACE>& candidates);
  // Sets the supports of each stamp of the list until its first null entry: the features that
  // own its top support faces (their "ZQV_ATTRIBUTE"), each once, in the order met, with a copy
  // of the tag of the face it was found through as orientation; the stamp becomes a child of
  // each. Features of notSupports and the stamp itself are never taken. Another stamp found
  // through a fillet or chamfer top support face is no support when it shares a top or bottom
  // face with the stamp, or when that face touches none of the stamp's planar top support
  // faces; the face is then dropped from the top support faces with its tag. The former
  // orientations are deleted. Entries that are no stamps are passed over.
  void SetStampSupports(const LumoList<ZQVFeatureData*>& stamps,
                        const LumoList<ZQVFeatureData*>& notSupports);
  // Appends to out each face of in that the face classification finds planar, unless out holds
  // it; nothing without face classification.
  void GetPlanarFaces(const LumoEntList<QVFACE>& in, LumoEntList<QVFACE>& out);
  // 1 when the face shares an edge with a top or bottom face of the stamp; 0 for a null stamp.
  int IsFaceAdjacentToStamp(ZQVFeatureData* stamp, const MOD_FACE& face);

  // --- rejection of the stamps of one clue. Each test moves the stamps of stamps that fail it
  // to the trash (each once there); null entries are passed over.
  // A stamp with a top face, other than a fillet or chamfer face, that an earlier stamp holds.
  void RejectStampIfAnotherStampExists(LumoList<ZQVFeatureData*>& stamps,
                                       LumoList<ZQVFeatureData*>& trash);
  // A stamp with a face that is the reference face or opposite to it, or a clue face of a
  // flange, bend or wall (in that order) that a feature of that kind already holds.
  void RejectUndesiredStamps(LumoList<ZQVFeatureData*>& stamps, LumoList<ZQVFeatureData*>& trash);
  // A stamp holding a face to remove definitely or a stamp excluded face.
  void RejectStampsWithExcludedFaces(LumoList<ZQVFeatureData*>& stamps,
                                     LumoList<ZQVFeatureData*>& trash);
  // A stamp holding no stamp clue face that the isolation test rejects.
  void RejectStampsByRegions(LumoList<ZQVFeatureData*>& stamps, LumoList<ZQVFeatureData*>& trash);
  // A stamp whose top or bottom faces hold a flange made of exactly the stamp's faces.
  void RejectStampsEqualToFlanges(LumoList<ZQVFeatureData*>& stamps,
                                  LumoList<ZQVFeatureData*>& trash);
  // Appends to the trash, each once, the features recorded on the top faces of the stamps, but
  // the stamps themselves, propagated flanges, and other stamps met on a fillet or chamfer face.
  // The stamps must be recorded on their faces already; stamps is not changed.
  void FindFeaturesOverlappingStamp(const LumoList<ZQVFeatureData*>& stamps,
                                    LumoList<ZQVFeatureData*>& trash);
  // 1 when the face is the reference face or one of its opposite faces is.
  int IsReferenceFaceOrOpposite(const MOD_FACE& face);
  // 1 when one of the user's clue faces of the kind is a face of the feature; 0 for null.
  int ContainsClueFace(ZQVFeatureData* feature, const int& kind);

  // Set directly by the per-wall stamp pass: the region's faces and its reference face.
  LumoEntList<QVFACE> regionFaces;
  MOD_FACE referenceFace;

 private:
  // The kind of the priority table tried on the blind clue's pockets; 0 when its switch is
  // off, the clue is typed for another kind or the kind takes no pockets.
  int RecognizePocketKind(int type, const ZQVBlindStampClue* clue, FaceList& topFaces,
                          const PocketList& pockets, int cluePocket, ZQVFeatureData** out);
  // The through clues of one face; on a sheet body also those of the protrusion side.
  void FindThroughCluesOfFace(const MOD_FACE& face, const QVMcPocketRecognitionOptions& options,
                              int sheet);
  // SetStampSupports for one stamp.
  void SetSupportsOfStamp(ZQVStampData* stamp, const LumoList<ZQVFeatureData*>& notSupports);
  // 1 when the face is a clue face of the kind that a feature of that kind holds.
  int IsTakenClueFace(const MOD_FACE& face, int kind) const;

  int stampMode_ = 0;
  ClueList clues_;
  // The clues of each top face, in clue order, for the first indexedClues_ clues: the support
  // loop looks each face up instead of matching it against every clue.
  mutable std::unordered_map<const void*, ClueList> cluesByTopFace_;
  mutable int indexedClues_ = 0;
  // FacesTouchingFromBothSides of each end face asked so far: the end face is often the whole
  // sheet face, whose neighbours are worked through once.
  std::unordered_map<const void*, FaceList> facesTouchingEnd_;
  LumoList<McThroughPocketClue*> throughPocketClues_;
  // The order in which the pocket kinds are tried; the bead and the rib, last, are tried
  // before the pockets are searched.
  static constexpr int kPriorityCount = 7;
  static constexpr int kTypePriorities[kPriorityCount] = {
      ZQV_FEATURE_BRIDGE_STAMP, ZQV_FEATURE_POINT_STAMP,   ZQV_FEATURE_CURVE_STAMP,
      ZQV_FEATURE_LOUVER_STAMP, ZQV_FEATURE_SURFACE_STAMP, ZQV_FEATURE_BEAD_STAMP,
      ZQV_FEATURE_RIB};
  LumoEntList<QVFACE> stampClueFaces_;
  LumoEntList<QVFACE> stampExcludedFaces_;
  LumoEntList<QVFACE> facesToRemove_;
  ZQVRecogOptions options_;
  // The kinds whose clue faces a stamp may not take once a feature of the kind holds them.
  static constexpr int kExcludedFeatureTypes[] = {ZQV_FEATURE_FLANGE, ZQV_FEATURE_BEND,
                                                  ZQV_FEATURE_WALL};
};
