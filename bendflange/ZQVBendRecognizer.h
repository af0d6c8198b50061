#pragma once
// Bend recognition from one face: cylindrical and conical bends on solids and sheet bodies,
// null-radius bends along sharp edges, bends from top and bottom face sets, the bend direction
// that the supports of a bend carry, the measured bend parameters and the bend radius of a body.
// The recogniser is an empty object built on the caller's stack for one call; it reads the
// region's face classification (ZQVTopFaceRecognizer) and recognises nothing outside a region.
#include "bendflange/ZQVRecogUtil.h"
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVGeom.h"

class ZQVFeatureData;

class ZQVBendRecognizer : public ZQVRecogUtil {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using FeatureList = LumoList<ZQVFeatureData*>;

  // --- entry points of the main recogniser and the session
  // For a planar reference face of a solid (or any face of a sheet body): 1 with the inner
  // radius of the first bend reached from the face (0.0 when there is none); 0 when the sheet
  // thickness cannot be measured from the face (radius 0.0).
  static int ComputeBendRadius(const QVFACE& face, double& radius);
  // 1 when a path of bend recognition took the face (new bends are appended to out, possibly
  // none); 0 when the face is no bend face. support is not read.
  int RecognizeBend(MOD_FACE face, MOD_FACE support, FeatureList& out);
  // A new bend from the fillet-side lists a and b in *out; *out unchanged when the faces make
  // no bend of a known kind.
  void CreateBend(const FaceList& a, const FaceList& b, ZQVFeatureData** out);
  // +1 or -1 by the shape value of the bend's fillet faces (concave top faces give +1), stored
  // with every support of the bend; 0 for a null bend or one without top records. face is not
  // read.
  int GetBendDirection(MOD_FACE face, ZQVFeatureData* bend);

  // --- face tests
  int IsCylindricalBendFace(const MOD_FACE& face);
  // 1 when the face has no opposite face but lies along null-radius bend edges.
  int IsNullRadiusBendFace(const MOD_FACE& face);

  // --- the recognition paths of RecognizeBend
  int RecognizeSheetBodyBend(const MOD_FACE& face, FeatureList& out);
  void RecognizeNullRadiusBend(const MOD_FACE& face, FeatureList& out);
  int RecognizeBendFromOppositeFaces(const MOD_FACE& face, FeatureList& out);
  // One checked bend per group of connected similar faces among the opposite faces.
  void CreateBendsFromOppositeGroups(const FaceList& bendFaces, const FaceList& opposite,
                                     FeatureList& out);
  // 1 when a bend of a and b passed the fillet support test and was appended (clue-check
  // flag 1).
  int CreateCheckedBend(const FaceList& a, const FaceList& b, FeatureList& out);

  // --- faces of one bend surface (ZQVBendFaces.cpp)
  // out (empty on entry) receives the faces on the face's bend surface, the face first.
  void CollectBendFaces(const MOD_FACE& face, FaceList& out);
  void CollectSupportLinkedFaces(const MOD_FACE& face, FaceList& out);
  void CollectChainLinkedFaces(const MOD_FACE& face, FaceList& out);
  // 4 cylindrical, 5 conical, 0 neither, by the first fillet face that decides.
  int GetBendKind(const FaceList& faces);
  void SetBendEntities(const FaceList& top, const FaceList& bottom, ZQVFeatureData* bend);
  void SetBendEntitiesBySide(const FaceList& a, const FaceList& b, ZQVFeatureData* bend);
  void GetNullRadiusBendEdgesOfFaces(const FaceList& faces, EdgeList& out);
  void GetNullRadiusBendLateralFaces(const FaceList& bendFaces, EdgeList edges, FaceList& out);
  // The first non-zero fillet shape value of kind 1 to 3 among the faces; 0 when none.
  int GetCflValueOfFaces(const FaceList& faces);

  // --- bend parameters (ZQVBendParameters.cpp)
  void SetCylindricalBendParameters(const FaceList& faces, ZQVFeatureData* bend);
  void SetConicalBendParameters(const FaceList& faces, ZQVFeatureData* bend);
  // 1 when both the cone parameters of the first face and a fillet angle were found.
  int GetBendParametersFromFillet(const FaceList& faces, QVUnitVector& axis, QVPosition& point,
                                  double& angle, double& radius);
  // The angle in radians that the face's boundary sweeps around its surface axis.
  double ComputeAngularSpan(const MOD_FACE& face);

  // --- bend radius (ZQVBendRadius.cpp)
  // The first end radius of the cylinder, lowered to the smaller radius of any opposite face
  // with equal end radii.
  static double GetSmallestCylinderRadius(const QVFACE& cylinder, FaceList opposite);
};
