#pragma once
// Flange recognition from a face and its support face (hem flanges, then propagated flanges),
// the splitting of a flange that runs into earlier flanges, and the connection convexity of a
// flange support. Built on the caller's stack with a copy of the session's options, whose
// switches it reads.
#include "features/ZQVFlangeData.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class ZQVHemRecogOptions;

class ZQVFlangeRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using FeatureList = LumoList<ZQVFeatureData*>;

  explicit ZQVFlangeRecognizer(const ZQVRecogOptions& options);
  virtual ~ZQVFlangeRecognizer();

  // Non-zero with the new flange in *out; 0 with *out unchanged when no flange is found or a
  // face is null. The new flange is recorded on no face and is in no list.
  int RecognizeFlange(MOD_FACE support, MOD_FACE face, ZQVFeatureData** out);
  // The hem switches of one call, from the options.
  void BuildHemOptions(ZQVHemRecogOptions& out) const;
  // +1 when the first common coedge of face with a top face of the feature is concave (codes 1
  // and 3), -1 when convex (0 and 2), 0 for another code, a null face or feature and when no top
  // face touches face.
  int GetConnectionConvexity(MOD_FACE face, ZQVFeatureData* feature);

  // --- splitting (ZQVFlangeSplitting.cpp)
  // Cuts *flange where it meets the faces of earlier flanges, appends the hem pieces to out,
  // deletes the flange and sets *flange to null. Nothing for a null flange.
  void SplitFlange(MOD_FACE support, const FaceList& splitFaces, ZQVFeatureData** flange,
                   FeatureList& out);
  // The faces, or their opposite faces, that lie on the top side (top or multiple-thickness).
  void GetTopSideFaces(const FaceList& faces, FaceList& out);
  // The edges each face shares with support, and the faces that share one.
  void GetEdgesSharedWithFace(const MOD_FACE& support, const FaceList& faces, EdgeList& edges,
                              FaceList& sharing);
  // The edge of the first map entry holding each face, and the faces some entry holds.
  void GetMapEdgesOfFaces(const FaceList& faces, const ZQVEdgeFaceMap& map, EdgeList& edges,
                          FaceList& held);
  void SplitFlangeAtEdges(ZQVFeatureData* flange, const EdgeList& cuts, FeatureList& pieces);
  // One element per map entry: its edge, or a null edge where the edge is a cut.
  void MarkSplitEdges(const ZQVEdgeFaceMap& map, const EdgeList& cuts, EdgeList& marked);
  // 1 when the chain of entries runs around and meets itself.
  int IsEdgeMapClosed(const ZQVEdgeFaceMap& map);
  void CreateFlangesFromEdgeRuns(int flangeType, const ZQVEdgeFaceMap& map, EdgeList& marked,
                                 FeatureList& pieces);
  // The first run of non-null elements; from the end, the last run in reverse order.
  void GetEdgeRun(const EdgeList& marked, int fromEnd, EdgeList& run);
  // A new hem of the type over the entries of the run, or null for a type other than 2 or 3.
  void CreateFlangeFromEdges(int flangeType, const ZQVEdgeFaceMap& map, const EdgeList& run,
                             ZQVFeatureData** out);
  void ClearUsedEdges(EdgeList& marked, const EdgeList& used);
  // Deletes the pieces that own a face of the list.
  void DeleteFlangesWithFaces(const FaceList& faces, FeatureList& pieces);

 private:
  ZQVRecogOptions options_;
};
