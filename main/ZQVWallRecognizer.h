#pragma once
// Walls from one planar seed face. The recogniser gathers the connected faces that continue the
// seed on its side of the sheet, finds the faces opposite them and builds one wall per connected
// group of opposite faces, with its top, bottom, lateral and other faces and its direction; on a
// sheet body the wall has top faces only. It works on the region's face classification (the
// top-face recogniser) and answers nothing outside a region. Built on the caller's stack for
// one use; the walls it appends are the caller's.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "interface/ZQVRecogOptions.h"

class ZQVFeatureData;

class ZQVWallRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using FeatureList = LumoList<ZQVFeatureData*>;

  ZQVWallRecognizer() = default;
  virtual ~ZQVWallRecognizer() = default;

  // 1 when the seed is planar and at least one wall was appended to out; else 0.
  int RecognizeWalls(const MOD_FACE& face, FeatureList& out);
  // 1 when the face's surface kind in the classification's cache is the plane; 0 otherwise and
  // outside a region.
  int IsPlanarFace(const MOD_FACE& face);
  // The walls of the seed's connected group, appended to out.
  void RecognizeWallsFromFace(const MOD_FACE& face, FeatureList& out);
  // One wall per connected group of the opposite faces, each with the whole group on its other
  // side (a seed on the top or bottom side).
  void CreateWallsFromOppositeGroups(const FaceList& group, const FaceList& opposite,
                                     FeatureList& out);
  // The walls of a seed that is neither a top nor a bottom face; they carry the clue-check flag.
  void CreateWallsFromSideFace(const FaceList& group, const FaceList& opposite, FeatureList& out);
  // One wall with the faces as its top faces (a sheet body), appended to out unless there.
  void CreateSheetWall(const FaceList& faces, FeatureList& out);
  // A new wall in *wall with the list on the top side as its top faces and the other as its
  // bottom faces.
  void CreateWall(const FaceList& a, const FaceList& b, ZQVFeatureData** wall);
  // Sets the wall's top, bottom, lateral and other entities (faces of the sides between the two
  // lists); the side faces are found also for a null wall.
  void SetWallEntities(const FaceList& top, const FaceList& bottom, ZQVFeatureData*& wall);
  // The direction is the cached normal of the wall's first top face; the split flag is set for
  // two or more top or bottom faces. Nothing for a null wall.
  void ComputeWallDirection(ZQVFeatureData*& wall);

 private:
  // The similar faces connected to the seed, without the faces to remove and their opposites.
  FaceList ConnectedSimilarFaces(const MOD_FACE& seed, int sheetSidesOnly,
                                 const FaceList& removed) const;
  // The region's faces to remove followed by their opposite faces.
  static FaceList FacesToRemoveAndOpposites();

  ZQVRecogOptions options_;  // kept for the recognisers built alongside; not read
};
