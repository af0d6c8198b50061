#pragma once
// Extends a hem along its wall edge. Starting from the hem's top faces and the flange-face marks
// the hem recogniser set (1 wall side, 2 flange face, 3 bend face), it looks at the sheet faces
// next to marked faces, passes the marks on, sorts the newly reached faces into at most two
// groups, keeps the groups that continue the hem's bend or flange and walks on to both sides
// until nothing new is found. The collected faces join the hem's top faces, its entities are
// rebuilt and its edge-to-faces map lists every wall edge with the faces of its group.
//
// Built on the caller's stack for one pass; the embedded recogniser records every mark the
// pass sets, and destroying the collector takes them off again.
#include "bendflange/ZQVHemRecognizer.h"
#include "features/ZQVFlangeData.h"

class ZQVHemFaceCollector {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;

  ZQVHemFaceCollector() = default;
  virtual ~ZQVHemFaceCollector() = default;
  ZQVHemFaceCollector(const ZQVHemFaceCollector&) = delete;
  ZQVHemFaceCollector& operator=(const ZQVHemFaceCollector&) = delete;

  void SetWallGroup(const FaceList& faces) { wallGroup_ = faces; }
  void SetSheetFaces(const FaceList& faces) { sheetFaces_ = faces; }
  void SetOptions(const ZQVHemRecogOptions& options) { options_ = options; }

  // The collector pass on the hem in *out (nothing for none).
  void CollectHemFaces(ZQVFeatureData** out);
  // Adds the region's bottom, top and multiple-thickness faces to the sheet faces.
  void CollectSheetFaces();
  // The groups on both sides of the hem, the walks away from it, and the hem's new map.
  void CollectAlongHem(ZQVFeatureData* hem, FaceList& sideA, FaceList& sideB);
  // One growth step around the faces, excluding the faces of both sides; the groups found go
  // to side A or B. 1 when a group of two or more faces was found.
  int FindSideGroups(const FaceList& faces, FaceList& sideA, FaceList& sideB);
  // The faces found walking away from start (previous faces behind it) until the walk stops or
  // reaches the other side; their wall edges are mapped in map.
  FaceList WalkSide(const FaceList& start, const FaceList& previous, const FaceList& otherSide,
                    ZQVEdgeFaceMap& map);
  void GrowMarkedFaces(const FaceList& faces, const FaceList& excluded, FaceList& out);
  void SplitIntoGroups(const FaceList& found, FaceList& group1, FaceList& group2);
  int TouchesGroup(const MOD_FACE& face, const FaceList& group);
  void FilterGroup(const FaceList& reference, FaceList& group);
  int IsBendContinuation(const MOD_FACE& face, const FaceList& reference, const FaceList& group);
  int IsFlangeContinuation(const MOD_FACE& face, const FaceList& reference, const FaceList& group);
  void ExtendSingleFaceGroup(const FaceList& reference, FaceList& group);
  void AssignGroupToSide(const FaceList& group, FaceList& sideA, FaceList& sideB);
  int AreWallEdgesTangent(const FaceList& p, const FaceList& q);
  int HasMarkedNeighbourIn(const MOD_FACE& face, int value, FaceList faces);
  int HasMarkedNeighbourAcross(const MOD_FACE& face, const FaceList& faces, int value);
  void GetMarkedNeighbours(const MOD_FACE& face, FaceList& out);
  void ExtendWallGroup(const MOD_FACE& face);
  void GetWallEdges(const FaceList& faces, EdgeList& out);
  void OrderEdgeFaceMap(const ZQVEdgeFaceMap& map, ZQVEdgeFaceMap& out);
  void CopyMapEntries(const ZQVEdgeFaceMap& map, const EdgeList& edges, ZQVEdgeFaceMap& out);

  const FaceList& GetWallGroup() const { return wallGroup_; }
  const FaceList& GetSheetFaces() const { return sheetFaces_; }

 private:
  // Maps every wall edge of the faces to the faces.
  void MapWallEdges(const FaceList& faces, ZQVEdgeFaceMap& map);
  int IsSheetFace(const MOD_FACE& face) const { return sheetFaces_.Find(face); }
  // 1 when every face of faces is in container (also for no faces).
  static int AllIn(const FaceList& faces, const FaceList& container);

  FaceList wallGroup_;
  FaceList sheetFaces_;
  ZQVHemRecognizer recognizer_;
  ZQVHemRecogOptions options_;
};
