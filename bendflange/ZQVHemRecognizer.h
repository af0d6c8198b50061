#pragma once
// Hem flanges: a flange folded back by half a turn. The fold is a fillet face of the framework's
// fillet recogniser whose angle is pi (the hem bend face); across it lies a planar face whose
// normal is opposite to that of the face the fold starts from (the hem flange face). A hem is
// closed when the folded layer lies against the sheet, open otherwise.
//
// RecognizeHem grows the sheet region the hem starts from (the first face group), collects the
// candidate flange faces around the fold, builds the hem from the first candidate that fits,
// sets its radius and angle, lets the hem face collector extend it along the wall edge, and
// computes its profile and path edges. While it works it marks faces with the flange-face
// attribute (ZQVHemFaceMark: the first face group, the hem flange face, the hem bend face, each
// with its opposite faces); the destructor takes every mark it set off again.
//
// The data-construction members (CreateHemData, FillHemEntities, ComputeProfileAndPath,
// ComputeProfileByCollector) are also used on their own by the flange splitting. Built on the
// caller's stack for one call; the hem data it hands out belongs to the caller.
#include "foundation/LumoList.h"
#include "framework/mil/MODFace.h"

class ZQVFeatureData;

// The flange-face marks of the hem recogniser, which GetFaceKind also answers for a planar face
// (ZQV_HEM_FIRST_GROUP_FACE) and a hem bend face (ZQV_HEM_BEND_FACE).
enum ZQVHemFaceMark : int {
  ZQV_HEM_UNMARKED = 0,
  ZQV_HEM_FIRST_GROUP_FACE = 1,  // a face of the first face group
  ZQV_HEM_FLANGE_FACE = 2,       // the hem flange face
  ZQV_HEM_BEND_FACE = 3,         // the hem bend face
};

// The switches of one hem recognition, seven ints in this order.
class ZQVHemRecogOptions {
 public:
  void SetGenerateRecreationInfoFlag(const int& flag) { generateRecreationInfo_ = flag; }
  void SetFaceCollectionFlag(const int& flag) { faceCollection_ = flag; }
  int GetFaceCollectionFlag() const { return faceCollection_; }
  void SetOpenHemFlag(const int& flag) { openHem_ = flag; }
  int GetOpenHemFlag() const { return openHem_; }
  void SetClosedHemFlag(const int& flag) { closedHem_ = flag; }
  int GetClosedHemFlag() const { return closedHem_; }
  void SetType15Flag(const int& flag) { type15_ = flag; }
  int GetType15Flag() const { return type15_; }
  void SetType14Flag(const int& flag) { type14_ = flag; }
  int GetType14Flag() const { return type14_; }

 private:
  int generateRecreationInfo_ = 0;  // carried for the flange recogniser
  int faceCollection_ = 0;          // non-zero: RecognizeHem runs the hem face collector
  int third_ = 1;                   // not read
  int openHem_ = 1;                 // exactly 1: open hems are accepted
  int closedHem_ = 1;               // exactly 1: closed hems are accepted
  int type15_ = 0;
  int type14_ = 0;
};

class ZQVHemRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;

  ZQVHemRecognizer() = default;
  // Takes the flange-face marks off every face this recogniser marked.
  virtual ~ZQVHemRecognizer();
  ZQVHemRecognizer(const ZQVHemRecognizer&) = delete;
  ZQVHemRecognizer& operator=(const ZQVHemRecognizer&) = delete;

  // 1 with a new open or closed hem in *out when face2 is a hem bend face reached from face1
  // (planar or itself a hem bend face); 0 with *out unchanged otherwise, also outside a region.
  // The caller owns the new hem.
  int RecognizeHem(const MOD_FACE& face1, const MOD_FACE& face2, const ZQVHemRecogOptions& options,
                   ZQVFeatureData** out);

  // --- face tests
  // 1 when the face is a half-turn fillet of a kind the options accept (a closed one only as
  // closed); the mode becomes that kind (ZQV_FLANGE_OPEN_HEM or ZQV_FLANGE_CLOSED_HEM).
  int IsHemBendFace(const MOD_FACE& face, const ZQVHemRecogOptions& options);
  // 1 when the face's fillet angle is pi within QV_RESABS (bounds excluded).
  int IsHalfTurnFillet(const MOD_FACE& face);
  // 1 when the folded layer lies against the sheet: a multiple-thickness partner across the
  // face, or a constant fillet radius (of the face or of an opposite face) near zero.
  int IsClosedHemBendFace(const MOD_FACE& face);
  // kind ZQV_HEM_FIRST_GROUP_FACE for a planar face, ZQV_HEM_BEND_FACE for a hem bend face, else
  // ZQV_HEM_UNMARKED; answers kind != ZQV_HEM_UNMARKED.
  int GetFaceKind(const MOD_FACE& face, int& kind, const ZQVHemRecogOptions& options);
  // 1 for a non-null face whose cached surface kind is the plane.
  int IsPlanarFace(const MOD_FACE& face);
  // 1 when the normals of a and b (each at a point on the face) are opposite.
  int IsAntiParallel(const MOD_FACE& a, const MOD_FACE& b);

  // --- flange-face marks (the face and its opposite faces; nothing outside a region)
  void MarkFace(const MOD_FACE& face, int value);
  void UnmarkFace(const MOD_FACE& face);

  // --- recognition steps
  void SetFirstFaceGroup(const FaceList& faces);
  const FaceList& GetFirstFaceGroup() const { return firstGroup_; }
  const FaceList& GetClosedHemContactFaces() const { return contactFaces_; }
  // 0 after construction, then the flange type of the hem bend face tested last.
  int GetMode() const { return mode_; }
  void GrowFirstFaceGroup(const MOD_FACE& face1);
  void CollectCandidateFlangeFaces(const MOD_FACE& face2, FaceList& out);
  // The union of both fillet support lists of every face, each face once.
  void CollectCflSupportFaces(const FaceList& faces, FaceList& out);
  void CollectOppositeSideSupportFaces(const MOD_FACE& face, FaceList& out);
  void BuildHemFromCandidates(const MOD_FACE& face1, const MOD_FACE& face2,
                              const FaceList& candidates, ZQVFeatureData** out);
  void CollectClosedHemContactFaces();
  void SetHemParameters(ZQVFeatureData* hem);
  void RunFaceCollection(ZQVFeatureData** out, const ZQVHemRecogOptions& options);
  // Exchanges the hem's top and bottom entities when face1 is a bottom face.
  void OrientByFirstFace(const MOD_FACE& face1, ZQVFeatureData** out);

  // --- hem data construction
  // *out = a new empty open hem for 2, closed hem for 3, null for any other type.
  void CreateHemData(int flangeType, ZQVFeatureData** out);
  // *out = a new hem of the current mode with the faces on top and their opposite faces below,
  // when they have opposite faces (or the body is a sheet, or the hem is closed); else *out
  // is unchanged.
  void CreateHem(const FaceList& faces, ZQVFeatureData** out);
  // The edges the faces share with the first face group, repeats kept.
  void GetFirstGroupEdges(const FaceList& faces, EdgeList& out);
  // Replaces the four entity lists of the hem in *out (nothing for none).
  void FillHemEntities(const FaceList& top, const FaceList& bottom, ZQVFeatureData** out);
  void CollectClosedHemLateralFaces(const FaceList& top, const FaceList& bottom, FaceList& out);
  void CollectContactSideFaces(const FaceList& faces, FaceList& out);
  FaceList SelectOppositeGroupNeighbours(const FaceList& neighbours, const FaceList& excluded,
                                         const FaceList& groupOpposites);
  // Sets the hem's profile and path edges; 1 when profile edges were found, 0 also for none.
  int ComputeProfileAndPath(ZQVFeatureData** out);
  int ComputeProfileFromLaterals(ZQVFeatureData** out, EdgeList& chain);
  void FindEndLateralFaces(const FaceList& endFaces, const FaceList& laterals, FaceList& sideA,
                           FaceList& sideB);
  // Appends e1 when it is a non-empty tangent chain, else e2 when e1 is empty and e2 is one;
  // 1 when out then holds edges.
  int PickTangentChain(const EdgeList& e1, const EdgeList& e2, EdgeList& out);
  // Adds the profile chain found by a collector's side groups at the hem's first map entry;
  // 1 when edges were added.
  int ComputeProfileByCollector(ZQVFeatureData** out);

 private:
  // The folded layer of a closed hem lies on the sheet, so its outer face and the sheet's other
  // face are the multiple-thickness partners at twice the thickness.
  static constexpr int kContactMultiple = 2;

  int ClosedByContact(const MOD_FACE& face);
  static int HasNearZeroConstantRadius(const MOD_FACE& face);
  // 1 and the radius of a cylinder face that carries no fillet attribute, else 0.
  static int UnresolvedCylinderRadius(const MOD_FACE& face, double& radius);
  static void FirstFilletValues(const FaceList& faces, double& radius, double& angle);

  int mode_ = 0;
  FaceList contactFaces_;  // closed hems: the folded layer's faces lying against the sheet
  FaceList firstGroup_;    // the sheet region the hem starts from
  FaceList markedFaces_;   // every face MarkFace marked, in order, repeats kept
};
