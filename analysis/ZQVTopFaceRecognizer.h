#pragma once
// The process-wide face classification of the region being recognised. One instance exists at
// a time: CreateInstance builds it for a region's faces (its constructor classifies them into
// top, bottom, side, null-radius and multiple-thickness faces with their opposite faces) and
// DestroyInstance ends it after the region. The instance pointer is set only once the
// classification has returned, so GetInstance answers null outside a region and while the
// classification runs.
//
// Beside the instance the class keeps static state that the main recogniser installs before
// each region: the offset tolerance of the opposite-face tests, the stamp recognition mode, the
// clue faces of walls (feature type 1), bends (3), flanges (6) and stamps (7) and the faces to
// remove definitely (the lists and the tolerance live in foundation/ZQVStatics.h).
//
// Each classified face records its ZQVFaceCategory in a "NUV_ZQV_FACE_ATTRIBUTE" attribute;
// the type is defined by the constructor and removed with the instance.
//
// Query conventions: to copy a set empties the output and appends the set in its stored order
// (nothing happens when the output is the stored list itself); to add appends only the faces
// not yet in the output. Lists handed out are the caller's; heap lists kept in the maps are the
// instance's.
#include <memory>

#include "analysis/ZQVFaceSamples.h"
#include "features/ZQVFaceProperty.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVBoxGrid.h"
#include "foundation/LumoMap.h"
#include "foundation/ZQVFaceAttrib.h"
#include "framework/mil/MILEntList.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"
#include "framework/util/QVGeom.h"
#include "interface/ZQVOffsetTolerance.h"

class MOD_ATTRIB_DEF;

// Codes of "NUV_ZQV_FACE_ATTRIBUTE". 1 is not used; a face without the attribute has not been
// classified.
enum ZQVFaceCategory {
  ZQV_FACE_SIDE = 0,     // side or unpaired face
  ZQV_FACE_TOP = 2,
  ZQV_FACE_BOTTOM = 3,
  ZQV_FACE_BETWEEN = 4,  // between top and bottom faces, neither of them
};

// Two anti-parallel planar faces at a whole multiple of the thickness from each other.
struct ZQVMultiThicknessRecord {
  QVFACE firstFace;
  QVFACE secondFace;
  int multiple = 0;
};

class ZQVTopFaceRecognizer {
public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;
  using PointList = LumoList<QVPosition*>;
  using FaceListMap = LumoMap<QVFACE, FaceList*>;
  using FacePropertyMap = LumoMap<QVFACE, ZQVFaceProperty>;

  ZQVTopFaceRecognizer(const ZQVTopFaceRecognizer&) = delete;
  ZQVTopFaceRecognizer& operator=(const ZQVTopFaceRecognizer&) = delete;

  // --- the instance
  // The existing instance (arguments unused), or a new one that classifies the faces.
  static ZQVTopFaceRecognizer* CreateInstance(const FaceList& faces, const QVFACE& reference,
                                              double thickness);
  // The instance of the region being recognised; null outside a region.
  static ZQVTopFaceRecognizer* GetInstance();
  static void DestroyInstance();

  // --- static state installed before each region
  // Types 1, 3, 6, 7; other types are ignored.
  static void SetClueFaces(int featureType, const FaceList& faces);
  static void SetFacesToRemoveDefinitely(const FaceList& faces);
  static void SetStampRecogMode(const int& mode);
  static int GetStampRecogMode();
  static void SetOffsetTolerance(const ZQVOffsetTolerance& tolerance);
  // Copies the offset tolerance installed for the region into out.
  static void GetOffsetTolerance(ZQVOffsetTolerance& out);
  // Copy of the clue list of type 1, 3, 6 or 7; other types leave out untouched.
  static void GetClueFaces(int featureType, FaceList& out);
  static void GetFacesToRemoveDefinitely(FaceList& out);
  // Adds the clue faces of walls, then bends, flanges and stamps.
  static void GetAllClueFaces(FaceList& out);

  // --- "NUV_ZQV_FACE_ATTRIBUTE"
  static ZQVFaceAttrib* GetFaceAttribute(const MOD_FACE& face);
  // Replaces the face's attribute with one holding code; null when nothing could be attached.
  static ZQVFaceAttrib* SetFaceCategory(const MOD_FACE& face, int code);
  static void SetFaceCategoryOfList(const FaceList& faces, int code);
  static void RemoveFaceAttribute(const MOD_FACE& face);

  // --- classification queries
  void GetTopFaces(FaceList& out) const;
  void GetBottomFaces(FaceList& out) const;
  // 1 when the face is a top (bottom) face of the region, else 0.
  int IsTopFace(const MOD_FACE& face) const;
  int IsBottomFace(const MOD_FACE& face) const;
  // Copy of the confirmed opposite faces; out untouched when the face has none.
  void GetOppositeFaces(const MOD_FACE& face, FaceList& out) const;
  FaceList GetOppositeFacesByValue(const MOD_FACE& face) const;
  // Adds the confirmed opposite faces of every face of the list.
  void GetOppositeFacesOfList(const FaceList& faces, FaceList& out) const;
  // The confirmed opposite faces when the face has an entry there, else the found ones.
  void GetOppositeFacesOrRelaxed(const MOD_FACE& face, FaceList& out) const;
  int GetUnconfirmedOppositeFaces(const MOD_FACE& face, FaceList& out) const;
  void CopyUnconfirmedOppositeFaces(const MOD_FACE& face, FaceList& out) const;
  int GetNullRadiusBendFaces(FaceList& out) const;
  int GetNullRadiusToroidalFaces(FaceList& out) const;
  int GetNullRadiusSplineFaces(FaceList& out) const;
  int GetNullRadiusBendEdges(const MOD_FACE& face, EdgeList& out) const;
  int IsNullRadiusFace(const MOD_FACE& face) const;
  int IsPairedSplineFace(const MOD_FACE& face) const;
  int GetMultipleThicknessFaces(FaceList& out) const;
  // Adds the first face of every record of that multiple; 1 when some record has it.
  int GetMultipleThicknessFacesForMultiple(int multiple, FaceList& out) const;
  // Adds the other face of every record of that multiple holding the face; 1 when some matched.
  int GetMultipleThicknessPartners(const MOD_FACE& face, FaceList& out, int multiple) const;
  int IsMultipleThicknessFace(const MOD_FACE& face) const;
  int IsSheetBody() const;
  double GetThickness() const;
  // Adds every face that has confirmed opposite faces and every face listed as one.
  void GetFacesWithOppositeFaces(FaceList& out) const;

  // --- caches (filled on demand during the region)
  // The cache of face properties; a face that is absent, or whose kind is still
  // ZQVFaceProperty::kNotComputed, is computed with ComputeFaceProperty.
  FacePropertyMap& GetFacePropertyMap();
  // Writes the face's simplified surface kind into property (and its normal for a plane) and
  // stores a copy in the cache.
  void ComputeFaceProperty(const MOD_FACE& face, ZQVFaceProperty& property);
  // The cached property, computed first when the face has none or its kind is not computed.
  ZQVFaceProperty GetFaceProperty(const MOD_FACE& face);
  // 1 when the face's surface kind in the current region's cache is the plane; 0 otherwise and
  // outside a region.
  static int IsPlanarInRegion(const MOD_FACE& face);
  void GetPointOnFaceCached(QVPosition& out, const MOD_FACE& face);
  // The 4 x 4 grid points of the face that lie on it, kept for the region.
  ZQVFaceSamples& GetGridSamplesCached(const MOD_FACE& face);
  // The boundary points the planar offset test offsets (the first start point of the face's
  // inner loops, else of its outer loop, and the one farthest from it), kept for the region;
  // none when the face has no coedge.
  ZQVFaceSamples& GetBoundarySamplesCached(const MOD_FACE& face);
  // Appends a new heap position at the start of every coedge of every loop, loop by loop.
  static void CollectLoopStartPoints(const MILEntList& loops, PointList& out);

  // --- opposite-face tests (1 yes, 0 no)
  int IsPlanarOppositePair(const MOD_FACE& a, const MOD_FACE& b);
  int IsPlanarOppositePairRelaxed(const MOD_FACE& a, const MOD_FACE& b);
  int ArePlanarFacesOffset(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  int ArePlanarFacesOffsetRelaxed(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  int IsPlanarFaceOffsetTo(const MOD_FACE& a, const MOD_FACE& b, double thickness,
                           double distanceTol, double angleTol);
  int IsConicalOffsetPair(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  int IsConicalOffsetPairRelaxed(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  int IsFreeFormOffsetPair(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  int IsFreeFormOffsetPairRelaxed(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  // Offsets every point of a by thickness against a's normal and checks that it lands on b;
  // appends a new heap copy of every landing point to landing (the caller deletes them).
  int ArePointsOffsetOnFace(const PointList& points, const MOD_FACE& a, const MOD_FACE& b,
                            double thickness, double distanceTol, double angleTol,
                            PointList& landing);
  // The same for samples of a (its normals and on-face answers kept in the samples).
  int AreSamplesOffsetOnFace(ZQVFaceSamples& samples, const MOD_FACE& b, double thickness,
                             double distanceTol, double angleTol, PointList& landing);
  // 0 only for two cylinders that are not coaxial at the thickness.
  int AreCoaxialFaces(const MOD_FACE& a, const MOD_FACE& b, double thickness);
  // 1 overlap confirmed, 2 refuted, 0 undecided.
  int TestOffsetPointOverlap(const MOD_FACE& a, const MOD_FACE& b, const QVPosition& point,
                             const double& thickness);
  int ConfirmOverlapBySampling(const MOD_FACE& a, const MOD_FACE& b, double thickness);

  // --- classification (candidates, pairing, null-radius faces, growth, multiple thickness)
  // Runs the whole classification of the input faces; called by the constructor.
  void RecognizeTopFaces(const QVFACE& reference, double thickness);
  // 1 when the two anti-parallel planar faces overlap across their distance; a pair whose
  // boxes meet but whose faces miss each other is recorded as unconfirmed.
  int ConfirmPlanarOverlap(const MOD_FACE& a, const MOD_FACE& b);
  int IsPointOnAnyEdge(const QVPosition& point, const MILEntList& edges);
  // 1 when the reference face bounds no solid (a sheet body); 0 also for a null face.
  int CheckSheetBody(const QVFACE& reference);

  // Candidates (ZQVCandidateFaces.cpp), opposite-face search (ZQVOppositeFaceSearch.cpp).
  // Adds the faces across the inner-loop edges of the face that meet it at right angles and
  // whose far edge lies the thickness away.
  void CollectSideFacesOfThickness(const MOD_FACE& face, FaceList& out, const double& thickness);
  // One box per input face in input order; null for a face without a valid handle or box.
  void ComputeFaceBoxes();
  // The face's box moved by the thickness against its normal and grown by the thickness.
  void GetThicknessSweptBox(const MOD_FACE& face, QVBox& out);
  // Adds the input faces whose boxes meet the swept box of the face (faces with a box equal to
  // faceBox excepted).
  void FindCandidateOppositeFaces(const MOD_FACE& face, const QVBox& faceBox, FaceList& out);
  // Moves the candidate lists into groups (the candidate map keeps empty lists), keeping a pair
  // of mutual candidates only under the key walked later unless the earlier key is a clue face.
  void GroupCandidateFaces(LumoMap<QVFACE, FaceList>& groups);
  // 1 when some candidate was accepted into opposite; *flag then tells whether the last
  // acceptance was confirmed (1) or a free-form pair (0). Confirmed acceptances add the
  // candidate and then the face to pairs. 0 at once for a null opposite list.
  int FindOppositeFaces(FaceList* opposite, const MOD_FACE& face, const FaceList& candidates,
                        FaceList& pairs, int* flag);
  // The same with the relaxed tolerances; 0 unless the face is a clue face.
  int FindOppositeFacesRelaxed(FaceList* opposite, const MOD_FACE& face,
                               const FaceList& candidates, FaceList& pairs, int* flag);
  // Surface-kind pair classifiers (0 for a null handle).
  int IsFilletFacePair(const MOD_FACE& a, const MOD_FACE& b);
  int AreCompatibleSurfaceKinds(const MOD_FACE& a, const MOD_FACE& b);
  int IsKindOneThreePair(const MOD_FACE& a, const MOD_FACE& b);
  // Adds to out every entry of source and, for every face listed under a key, the key under
  // that face; new lists are heap lists the caller's map owns.
  static void SymmetrizeOppositeMap(const FaceListMap& source, FaceListMap& out);
  void AddUnconfirmedOpposite(const MOD_FACE& face, const MOD_FACE& other);
  void AddUnconfirmedOppositePair(const MOD_FACE& a, const MOD_FACE& b);

  // Null-radius faces (ZQVNullRadiusFaces.cpp): each stage adds the candidates its test takes.
  void RecognizeNullRadiusBendFaces(const FaceList& candidates, const FaceList& withOpposite);
  void RecognizeNullRadiusToroidalFaces(const FaceList& candidates, const FaceList& withOpposite);
  void RecognizeNullRadiusSplineFaces(const FaceList& candidates, const FaceList& withOpposite);
  // 1 for a null-radius face of the kind; out gets the edges that made it one.
  int IsNullRadiusBendFace(const MOD_FACE& face, const FaceList& withOpposite, EdgeList& out);
  int IsNullRadiusToroidalFace(const MOD_FACE& face, const FaceList& withOpposite,
                               EdgeList& out);
  int IsNullRadiusSplineFace(const MOD_FACE& face, const FaceList& withOpposite, EdgeList& out);
  // The face's edges (MOD_FACE::all_edges), kept for the region.
  const EdgeList& GetFaceEdgesCached(const MOD_FACE& face);

  // Growth of the top and bottom faces (ZQVTopFaceGrowth.cpp).
  // Walks the work list from the reference face; coded gets the faces coded 4. 0 when the
  // application cancelled the classification.
  int GrowTopAndBottomFaces(FaceList& work, FaceList& pairs, FaceList& coded);
  // Adds the edge (withVertices 0) or edge and vertex (1) neighbours not coded 0.
  void GetNonSideAdjacentFaces(const MOD_FACE& face, FaceList& out, int withVertices);
  void SplitEdgeNeighbours(const FaceList& neighbours, const FaceList& opposite,
                           FaceList& otherSide, FaceList& sameSide);
  void SplitByCommonEdgeConvexity(const MOD_FACE& face, const FaceList& faces,
                                  FaceList& smooth, FaceList& others);
  void RemoveFacesAdjacentTo(const MOD_FACE& face, FaceList& faces);
  static FaceList GetCommonFaces(const FaceList& a, const FaceList& b);
  void MarkRemainingFaces(const FaceList& faces, FaceList& coded);

  // Multiple-thickness faces and the overlap refinement (ZQVMultiThickness.cpp).
  void RecognizeMultipleThicknessFaces(const FaceList& unpaired);
  // 1 when a and b are anti-parallel overlapping planes a whole multiple of the thickness
  // apart (within 5 percent); multiple is written only then.
  int IsMultipleThicknessPair(const MOD_FACE& a, const MOD_FACE& b, int& multiple);
  void RefineOverlappingOppositeFaces();
  void RefineOppositeFacesOfFace(const QVFACE& face, FaceList* opposite);

private:
  struct GrowthLists;
  int PairCandidateGroups(FaceList& pairs);
  void FillCandidateMap(FaceList& sideFaces);
  void BuildFaceGroups();
  void DeleteFaceGroups();
  void SortUnpairedFaces(const FaceList& withOpposite, FaceList& unpaired, FaceList& fillets);
  void ReplaceBySymmetricClosure(FaceListMap& map);
  void RecognizeNullRadiusFaces(FaceList& fillets, const FaceList& withOpposite,
                                FaceList& unpaired);
  int FindOppositeFacesWith(FaceList* opposite, const MOD_FACE& face, const FaceList& candidates,
                            FaceList& pairs, int* flag, bool relaxed);
  // 1 accepted and confirmed, 2 accepted as a free-form pair, 0 rejected.
  int TestOppositeCandidate(const MOD_FACE& face, const MOD_FACE& candidate, bool relaxed);
  int ConfirmOverlapEitherWay(const MOD_FACE& a, const MOD_FACE& b);
  // 1 when a moved by d along nb meets b (boxes grown by boxGrowth must meet first); 0 when the
  // boxes are apart, -1 when the moved face misses b.
  int DoFacesOverlapAcross(const MOD_FACE& a, const MOD_FACE& b, const QVPosition& pa,
                           const QVVector& na, const QVPosition& pb, const QVVector& nb,
                           double d, double boxGrowth);
  typedef int (ZQVTopFaceRecognizer::*NullRadiusTest)(const MOD_FACE&, const FaceList&,
                                                       EdgeList&);
  void RunNullRadiusStage(const FaceList& candidates, const FaceList& withOpposite,
                          const char* stageName, NullRadiusTest test, FaceList& found,
                          bool keepEdges);
  void CollectOppositeEdges(const MOD_FACE& face, const FaceList& withOpposite, EdgeList& out,
                            FaceList& opposite);
  // The axis of a cylindrical face and its points at the lowest and highest axial coordinate.
  struct AxisSpan {
    QVPosition axisPoint;
    QVUnitVector axis;
    QVPosition low;
    QVPosition high;
  };
  // Adds to out the edges on the axis whose ends or span overlap the face's axial extent;
  // 1 when some edge matched.
  int MatchEdgesAlongAxis(const EdgeList& edges, const AxisSpan& span, EdgeList& out);
  // The line of an edge (MOD_EDGE::getAnalyticLineParams, the direction normalised; zero for
  // an edge that is no line), kept for the region. An edge without a direction has no axis:
  // IdenticalAxis refuses it whatever the other axis.
  struct EdgeLine {
    QVPosition point;
    QVUnitVector direction;
    bool hasAxis = false;
  };
  EdgeLine GetEdgeLineCached(const QVEDGE& edge);
  int MatchOffsetEdges(const MOD_FACE& face, const FaceList& withOpposite, bool circles,
                       EdgeList& out);
  int WalkWorkList(GrowthLists& lists);
  void WalkNullRadiusFace(const MOD_FACE& face, GrowthLists& lists);
  void WalkTopFace(const MOD_FACE& face, const FaceList* opposite, GrowthLists& lists);
  void WalkBottomFace(const MOD_FACE& top, const MOD_FACE& bottom, GrowthLists& lists);
  void SeedNextPass(GrowthLists& lists);
  // The face's "NUV_ZQV_FACE_ATTRIBUTE" code, or -1 when it has none.
  static int GetFaceCategory(const MOD_FACE& face);
  // Stores a heap copy of list under key, deleting the list it replaces. The copy is held until
  // its slot takes it, so that a failed allocation leaves no list in no slot.
  template <class List>
  static void StoreListCopy(LumoMap<QVFACE, List*>& map, const QVFACE& key, const List& list) {
    std::unique_ptr<List> copy(new List(list));
    List*& slot = map[key];
    delete slot;
    slot = copy.release();
  }

  FaceList clueFaceUnion_;  // GetAllClueFaces, taken once per classification
  // --- end of classification

private:
  ZQVTopFaceRecognizer(const FaceList& faces, const QVFACE& reference, double thickness);
  ~ZQVTopFaceRecognizer();

  // Removes "NUV_ZQV_FACE_ATTRIBUTE" from every input face.
  void RemoveFaceAttributes();
  // Frees every heap object the instance owns and removes the attribute type.
  void ReleaseOwnedObjects();
  // The strict and relaxed twins of the tests share these.
  int IsPlanarOppositePairWith(const MOD_FACE& a, const MOD_FACE& b, bool relaxed);
  int ArePlanarFacesOffsetWith(const MOD_FACE& a, const MOD_FACE& b, double thickness,
                               bool relaxed);
  int IsConicalOffsetPairWith(const MOD_FACE& a, const MOD_FACE& b, double thickness,
                              bool relaxed);
  int IsFreeFormOffsetPairWith(const MOD_FACE& a, const MOD_FACE& b, double thickness,
                               bool relaxed);

  static ZQVTopFaceRecognizer* instance_;
  static MOD_ATTRIB_DEF* attribDef_;
  static int stampRecogMode_;

  FaceList inputFaces_;
  FaceList topFaces_;
  FaceList bottomFaces_;
  FaceList freeFormPairedFaces_;                // both faces of every free-form pair
  FaceList processedFaces_;                     // side faces found across air while pairing
  LumoList<FaceList*> faceGroups_;              // candidate groups of the pairing step
  FaceListMap topOpposites_;                    // written by the growth
  FaceListMap bottomOpposites_;                 // written by the growth
  FaceListMap confirmedOpposites_;              // "the opposite faces" of a face
  FaceListMap foundOpposites_;                  // confirmed or not
  FaceListMap unconfirmedOpposites_;            // at the offset, overlap not confirmed
  LumoMap<QVFACE, EdgeList*> nullRadiusEdges_;
  LumoMap<QVFACE, std::unique_ptr<EdgeList>> faceEdges_;
  FaceList nullRadiusBendFaces_;
  FaceList nullRadiusToroidalFaces_;
  FaceList nullRadiusSplineFaces_;
  LumoList<ZQVMultiThicknessRecord*> multiThicknessRecords_;
  FaceList multiThicknessFaces_;                // both faces of every record
  double thickness_ = 0.0;
  LumoMap<QVFACE, QVPosition*> pointCache_;
  LumoMap<QVFACE, std::unique_ptr<ZQVFaceSamples>> gridSamples_;
  LumoMap<QVFACE, std::unique_ptr<ZQVFaceSamples>> boundarySamples_;
  int sheetBody_ = 0;
  LumoMap<QVFACE, FaceList> candidates_;        // candidate opposite faces
  LumoList<QVBox*> faceBoxes_;                  // one per input face, input order
  ZQVBoxIndex<QVFACE> boxIndex_;                // the input faces with a box, input order
  LumoMap<QVEDGE, EdgeLine> edgeLines_;
  FacePropertyMap faceProperties_;
};
