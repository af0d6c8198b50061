#pragma once
// Stamp recognition over the faces of a region: finds blind and through stamp clues, recognises
// the stamps of the clues that contain the support faces, rejects undesired and duplicate
// stamps and sets their supports. Built on the caller's stack with a copy of the options; it
// keeps the framework's pocket recognition session open while it lives.
#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class ZQVFeatureData;
class ZQVStampData;

class ZQVStampRecognizer {
 public:
  explicit ZQVStampRecognizer(const ZQVRecogOptions& options);
  virtual ~ZQVStampRecognizer();

  // Stamp recognition mode and copies of the stamp clue faces, stamp excluded faces and faces
  // to remove definitely, for the recognition that follows.
  void SetInputs(int stampMode, const LumoEntList<QVFACE>& clueFaces,
                 const LumoEntList<QVFACE>& excludedFaces,
                 const LumoEntList<QVFACE>& facesToRemove);
  // Appends the stamps recognised from the clues containing the support faces to out, and the
  // features to delete (overlapped existing features, rejected stamps) to overlapping.
  void RecognizeStampFeatures(const LumoEntList<QVFACE>& supportFaces,
                              LumoList<ZQVFeatureData*>& out,
                              LumoList<ZQVFeatureData*>& overlapping);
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
  // SetStampSupports for one stamp.
  void SetSupportsOfStamp(ZQVStampData* stamp, const LumoList<ZQVFeatureData*>& notSupports);
  // 1 when the face is a clue face of the kind that a feature of that kind holds.
  int IsTakenClueFace(const MOD_FACE& face, int kind) const;

  int stampMode_ = 0;
  LumoEntList<QVFACE> stampClueFaces_;
  LumoEntList<QVFACE> stampExcludedFaces_;
  LumoEntList<QVFACE> facesToRemove_;
  ZQVRecogOptions options_;
  // The kinds whose clue faces a stamp may not take once a feature of the kind holds them.
  static constexpr int kExcludedFeatureTypes[] = {ZQV_FEATURE_FLANGE, ZQV_FEATURE_BEND,
                                                  ZQV_FEATURE_WALL};
};
