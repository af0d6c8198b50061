#pragma once
// The recognition of one region of the body. The session builds one main recogniser per region
// to be recognised, hands it a copy of its options, runs RecognizeFeatures and reads back the
// features, the non-recognised and set-apart faces, the feature levels and the discarded walls.
//
// RecognizeFeatures opens the framework's fillet session and recognises the region's fillets,
// installs the region's clue faces and tolerance in the top-face recogniser and builds the face
// classification (SetFaces), recognises features from the user's clue faces, runs the wall stage
// and the face-by-face propagation from every wall, and then runs the closing passes: wall
// splitting and regrouping, collection of the faces no feature took, the bend passes over those
// faces, bend supports and regrouping, user stamps, connectors, the supports of propagated
// flanges, the end of the fillet session and the final split of the left-over faces.
//
// The feature lists hold feature data objects without owning them; the result becomes the
// session's. The support-face map owns the face lists it holds.
#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "foundation/LumoMap.h"
#include "framework/mil/MODFace.h"
#include "framework/mil/QVHandles.h"
#include "interface/ZQVRecogOptions.h"

class CflFeature;
class QVBoundary;
class ZQVFeatureData;
class ZQVRegionData;
class ZQVRegionGroup;

class ZQVMainRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using FeatureList = LumoList<ZQVFeatureData*>;
  using FeatureLevels = LumoList<FeatureList*>;
  using SupportFaceMap = LumoMap<QVFACE, FaceList*>;

  // Neither pointer is owned. The reference face and the thickness come from the region data.
  ZQVMainRecognizer(const ZQVRegionGroup* group, const ZQVRegionData* data);
  // Deletes the face lists of the support-face map; the features are not deleted.
  virtual ~ZQVMainRecognizer();
  ZQVMainRecognizer(const ZQVMainRecognizer&) = delete;
  ZQVMainRecognizer& operator=(const ZQVMainRecognizer&) = delete;

  // --- object and driver
  void SetRecogOptions(const ZQVRecogOptions& options);
  // The whole recognition of the region; out becomes a copy of the result (unless it is the
  // result itself). Answers the number of features in out; with walls off or when the fillet
  // recognition fails, 0 and out is left as it was.
  int RecognizeFeatures(FeatureList& out);
  // Copies of the non-recognised and of the set-apart faces.
  void GetNonRecognizedFaces(FaceList& faces, FaceList& setApart) const;
  // Hands the feature levels over: out becomes them and the recogniser forgets them, so that
  // the caller deletes them. The levels that are never handed over (an interrupted run) are
  // deleted with the recogniser. Former lists of out are not deleted.
  void GetFeatureLevels(FeatureLevels& out);
  void GetDiscardedFeatures(FeatureList& out) const;
  // Adds every feature of the walls, clue-face features, result, stamps and discarded walls:
  // what the session must release when the run is interrupted.
  void GetHeldFeatures(FeatureList& out) const;
  // 1 when the fillet session is open and the region's local fillets were recognised.
  int RecognizeFilletsAndAttachAttrib();
  // Installs the top-face recogniser's static state, gets the region's classification and
  // copies its face sets; 1 when the region has a top face.
  int SetFaces();
  // Appends the region's faces that no feature of the result holds to the non-recognised faces.
  void SetNonRecognizedFaces();
  void RemoveReferenceFaceFromClueFaces();
  void RecognizeFeaturesFromClueFaces();
  void AddClueFaceWallsToWalls();
  // Makes the bends of the result that support each other mutual supports.
  void LinkAdjacentBendSupports();
  void AddBendAsSupportOfBend(ZQVFeatureData* bend, ZQVFeatureData* supportBend);
  // Sets the supports of every bend of the list, up to its first null entry.
  void SetSupportOfLeftOverFeatures(FeatureList& features);

  // --- wall stage
  // Walls from the reference face, then from every other free planar top face; answers the
  // number of walls.
  int RecognizeWalls();

  // --- closing passes
  // Offers the left-over top and bottom faces to the bend recogniser.
  void RecognizeBendsFromLeftOverFaces();
  // Recognises fillets among the left-over faces and offers their faces to the bend recogniser.
  void RecognizeBendsFromLocalFillets();
  // Removes the fillet marks, deletes the region's fillet features and ends the fillet session.
  void TerminateFilletSession();

  // --- face and feature queries
  // Appends the features of the face's "ZQV_ATTRIBUTE" attribute that are of the kind; 0 when
  // the face has no attribute, else 1 when out is not empty.
  static int GetFeaturesOnFace(const MOD_FACE& face, const ZQVFeatureType& kind, FeatureList& out);
  // The same on the face's "ZQV_PRE_PROPAG_ATTRIB" attribute.
  static int GetPrePropagFeaturesOnFace(const MOD_FACE& face, const ZQVFeatureType& kind,
                                        FeatureList& out);
  // 1 when a feature other than a wall owns the face.
  int IsNonWallFeatureRecognized(const MOD_FACE& face);
  // The faces of the features of the kind that share a face with the feature, each once.
  FaceList GetFacesOfFeaturesSharingFaces(ZQVFeatureData* feature, int kind);
  // 1 when a face of the feature is a clue face of the kind.
  int HasClueFaceOfKind(ZQVFeatureData* feature, const ZQVFeatureType& kind);
  // Appends the walls and bends with the clue-check flag that hold no clue face of their kind.
  void GetFeaturesWithoutClueFaces(const FeatureList& features, FeatureList& out);

  // --- propagation, recognition from one face, stamp candidates, stamp clue faces, support
  // fix-up
  // --- propagation from the walls
  // The walk over every wall (walls appended on the way included) and the clean-up after it;
  // answers the number of features in the result.
  int RecognizeFeaturesFromWalls();
  // Grows the recognition outward from one wall, face by face, then runs its stamp pass and
  // settles the supports of what it found. Nothing for a null wall.
  void RecognizeFeaturesFromWall(ZQVFeatureData* wall, FeatureList& reached, FaceList& handled);
  // Growth of the work list after a face that yielded no feature (its neighbours and those of
  // its opposite faces) and after a face that yielded features (the faces around them).
  void AddFacesAdjToFaceAndOppFacesInMapAndFeatList(const MOD_FACE& face, FaceList& work);
  void AddFacesAdjacentToFeatsInMapAndFeatList(const FeatureList& features, FaceList& work);
  // Queues the top, bottom and null-radius neighbours of the faces that are not among them.
  void AddAdjacentSheetFacesToWorkList(const FaceList& faces, FaceList& work);
  // Queues the faces between each double-thickness face of the list and its partners.
  void AddFacesBetweenThicknessPartners(const FaceList& faces, FaceList& work);
  // Records support faces of a face in the support-face map (each once; nothing for a null
  // support face).
  void AddFeatFaceToSupportFaceMap(const MOD_FACE& face, const MOD_FACE& support);
  void AddSupportFacesToMap(const MOD_FACE& face, const FaceList& supports);
  // Gives each top face of the wall a new empty support-face list.
  void InitSupportFaceMap(ZQVFeatureData* wall);
  // One run of the stamp recogniser over the support faces; answers the number of stamps the
  // recogniser holds over all walls so far.
  int RecognizeStamps(const FaceList& supportFaces, FeatureList& stamps, FeatureList& overlapping);
  // The features other than stamps recorded on the stamp clue faces, added to out when absent.
  void CollectFeaturesOnStampClueFaces(FeatureList& out);
  // Adds to out the features to drop where propagated flanges and stamps share top faces.
  void ResolvePropagatedFlangeStampConflicts(const FeatureList& features, FeatureList& out);

  // --- recognition from one face (kinds tried in the order of the priority table)
  // 1 when the face yielded features or already had some (then in out).
  int RecognizeFeaturesFromFace(const MOD_FACE& face, FeatureList& newFeatures, FeatureList& out);
  // 1 when a kind whose clue faces hold the face yielded features.
  int RecognizeInteractiveFeaturesFromFace(const MOD_FACE& face, FeatureList& newFeatures,
                                           FeatureList& out);
  // Recognises interactively from the clue faces of lower-priority kinds that are faces of the
  // feature; with collected given, those faces are added to it and the answer is 0. 0 for a
  // null feature, else 1.
  int CheckLowerPriorityClueFaces(ZQVFeatureData* feature, int& kind, FeatureList& newFeatures,
                                  FaceList* collected);
  // Features of one kind from the face and its support faces (or those it already carries).
  int RecognizeFeatureOfType(const MOD_FACE& face, int kind, FeatureList& newFeatures,
                             FeatureList& out);
  int RecognizeWallFromFace(const MOD_FACE& support, const MOD_FACE& face, FeatureList& out);
  int RecognizeFlangeFromFace(const MOD_FACE& support, const MOD_FACE& face,
                              FeatureList& newFeatures, FeatureList& out);
  // Supports and connection convexities of every flange of the list, from its fillet faces.
  void SetFlangeSupports(const FeatureList& flanges);
  // Deletes the features of out that mode 2 of the kind does not allow (no clue face).
  void AcceptRecognizedFeatures(int& kind, FeatureList& out, FeatureList& newFeatures);
  // Deletes the features of lower-priority kinds recorded on the top faces of out's features.
  void RemoveLowerPriorityFeatures(int& kind, FeatureList& out, FeatureList& newFeatures);
  // 1 when a clue face of the kind is a face of the feature.
  int HasClueFaceOfType(ZQVFeatureData* feature, int& kind);
  // Deleting features: each leaves every feature list of this recogniser and of the walk in
  // progress and its face attributes before it is deleted (each feature once).
  void DeleteFeature(ZQVFeatureData* feature);
  // Deletes the features of the list and empties it.
  void DeleteFeatures(FeatureList& features);
  // In bend mode 2: deletes the features of the list that hold no bend clue face.
  void DeleteBendsWithoutClueFaces(FeatureList& features);
  // Deletes the walls and bends of the list that should hold a clue face and hold none.
  void ValidateFeatures(FeatureList& features);
  // Bends from the fillet faces that no feature owns yet, attached and appended to out.
  void RecognizeBendsFromFillets(const LumoList<CflFeature*>& fillets, FeatureList& out);

  // --- stamp candidates and the face-region walk
  // The faces handed to the stamp recogniser for the faces a wall's propagation left over,
  // added to out when absent.
  void GetStampCandidateFaces(const FaceList& faces, FaceList& out);
  // 1 when the loop has a curved edge or a reflex corner (collinear edges are one side).
  int HasCurvedEdgeOrConvexVertex(const MOD_LOOP& loop);
  // Widens the faces in place: similar connected faces, then the faces across the inner
  // boundary of every ring the faces form, repeated on what is found.
  void ExtendFaceRegion(FaceList& faces);
  // With exactly two boundaries: extends the faces across the shorter one; the boundary list
  // is emptied in every case.
  void ExtendAcrossInnerBoundary(LumoList<QVBoundary*>& boundaries, FaceList& faces);
  // The top and bottom faces across the boundary, with the faces, widened; added to out.
  void CollectFacesAcrossBoundary(QVBoundary* boundary, FaceList faces, FaceList& out);

  // --- stamp clue faces and the wall check
  // Widens the stamp clue faces and excludes the clue faces of walls, bends and flanges from
  // stamps.
  void PrepareStampClueFaces();
  // Marks in the discarded features the multi-face walls of the list that rest on two or more
  // bends on different surfaces, unless one piece of the wall touches two of those bends.
  void MarkWallsToSplit(FeatureList& features);

  // --- support fix-up
  // Sets the supports of every propagated flange of the result anew; answers 1.
  int SetPropagatedFlangeSupports();
  // Removes the boundaries that run along a face that is neither a top nor a bottom face.
  void RemoveBoundariesTouchingSideFaces(LumoList<QVBoundary*>& boundaries);

  // --- feature levels, supports from geometry, regrouping, left-over faces, connectors
  using EdgeList = LumoEntList<QVEDGE>;
  using CoedgeList = LumoEntList<QVCOEDGE>;
  using OrientationList = LumoList<int*>;

  // Feature levels. Appends to levels the rings of adjacency around the wall over the features
  // (entry 0 holds the wall alone); the inner lists come from ZQVUtil::NewFeatureList.
  void BuildFeatureLevels(ZQVFeatureData* wall, const FeatureList& features,
                          FeatureLevels& levels);
  // Index of the first held level holding the feature (found 1), or -1 (found 0).
  int GetFeatureLevel(ZQVFeatureData* feature, int& found) const;
  // A wall of the list resting on two or more features keeps only those of the lowest level.
  void PruneWallSupports(const FeatureList& features, const FeatureLevels& levels);

  // Supports from geometry. A bend gets as supports the features beyond its two sides (set 1
  // is the side whose first support lies in the lower level), each with the bend's direction.
  void SetBendSupports(ZQVFeatureData* bend);
  // SetBendSupports of every bend of the list; their faces leave the non-recognised faces.
  void SetSupportsOfNewBends(FeatureList& features);
  static void GetBendSideFaces(ZQVFeatureData* bend, FaceList& sideA, FaceList& sideB);
  // Adds the opposite faces of the list to it, then appends the features of its faces (the bend
  // itself left out).
  static void GetFeaturesOnSideFaces(ZQVFeatureData* bend, FaceList& faces, FeatureList& out);
  static void GetBendSupportOrientations(ZQVFeatureData* bend, const FeatureList& supports,
                                         OrientationList& out);
  // One new int per support: the convexity of its connection with the flange (+1, -1, 0).
  void GetFlangeSupportOrientations(ZQVFeatureData* flange, const FeatureList& supports,
                                    OrientationList& out);
  // The faces that the fillets among the feature's faces rest on (beside the feature).
  static void GetFilletSupportFaces(ZQVFeatureData* feature, FaceList& out);
  static void GetFilletFacesOfFeature(ZQVFeatureData* feature, FaceList& out);
  // 1 when the candidate meets the bend on the side of the first support of the list.
  static int IsOnSameBendSide(ZQVFeatureData* candidate, ZQVFeatureData* bend,
                              const FeatureList& supports);
  // The mid tangent, in a face of b, of the first common edge of a and b when it is a line.
  static int GetCommonEdgeTangent(const FaceList& a, const FaceList& b, QVVector& out);
  static int HasCommonEdgeConvexity2To4(const MOD_FACE& face, const FaceList& faces);
  // Keeps the faces of the list that are not in faces and meet one of them at an edge of
  // convexity code 2, 3 or 4.
  static void RemoveListedAndFailingFaces(FaceList& list, const FaceList& faces);
  // Drops the fillet faces of the list of the face's shape class that do not rest on the face.
  static void RemoveUnrelatedFilletFaces(const MOD_FACE& face, FaceList& list);
  static void GetBendSideFacesFromFillets(ZQVFeatureData* bend, FaceList& sideA,
                                          FaceList& sideB);
  // The external edges of the merged face over the top (side 1) or bottom (side 0) faces.
  static void GetMergedFaceExternalEdges(ZQVFeatureData* feature, EdgeList& out, int side);
  static void SplitSideFaces(const FaceList& faces, const EdgeList& edges, FaceList& sideA,
                             FaceList& sideB);
  static void AddFacesAcrossEdges(const FaceList& faces, const EdgeList& edges, FaceList& side);
  static void SplitEdgesBySide(const FaceList& faces, const EdgeList& edges, EdgeList& edgesA,
                               EdgeList& edgesB);
  static void GetSideTangents(const FaceList& faces, const EdgeList& edges, QVVector& tangentA,
                              QVVector& tangentB);
  static void CollectCoedgeTangents(const CoedgeList& coedges, QVVector& tangentA,
                                    QVVector& tangentB);
  static int IsCoedgeOnEdges(const CoedgeList& coedges, const EdgeList& edges);
  // 1 when the faces lie on side A, 2 on side B, 0 when nothing decides.
  static int GetSideOfFaces(const FaceList& faces, const FaceList& sideA, const FaceList& sideB);
  // A top face of b adjacent to a top face of a (1), else the last one tried (0).
  static int FindAdjacentTopFace(ZQVFeatureData* a, ZQVFeatureData* b, MOD_FACE& out);
  static int IsCflSupportFace(const MOD_FACE& face, const MOD_FACE& filletFace);

  // Regrouping. Features of the type (1 walls, 3 bends) linked through shared faces are
  // replaced by one feature each, which takes over their links.
  void PostProcessFeaturesOfType(int type);
  void GroupFeaturesSharingFaces(int type, const FeatureList& features, FeatureLevels& groups);
  void MergeFeatureGroups(int type, const FeatureList& features, FeatureList& created,
                          FeatureList& replaced);
  static void CreateFeatureFromGroup(int type, const FeatureList& group, ZQVFeatureData*& out);
  void ReconcileReplacedFeatures(int type, const FeatureList& newFeatures,
                                 const FeatureList& oldFeatures);
  void TransferFeatureLinks(int type, ZQVFeatureData*& newFeature, ZQVFeatureData*& oldFeature,
                            const FeatureList& newFeatures);
  // The first feature of the list sharing a top face or a bottom face with the feature.
  static ZQVFeatureData* FindFeatureSharingFaces(ZQVFeatureData* feature,
                                                 const FeatureList& features);
  // The walls under one stamp, of one plane each and parallel, become one wall.
  void MergeWallsUnderStamps();

  // Left-over faces. Connected stretches of left-over stamp clue faces become user stamps.
  void CreateUserStamps();
  // Moves the sheet faces (top, bottom, the side faces between them, null-radius faces) of the
  // non-recognised faces to the set-apart faces.
  void SplitNonRecognizedFaces();

  // Connectors. Groups of touching bends and stamps become connectors in the result.
  void RecognizeConnectors();
  void BuildConnectors(FeatureList& placed, const FeatureList& candidates);
  static void SetConnectorFaces(ZQVFeatureData* connector, const FeatureList& constituents);
  static void SetConnectorSupports(ZQVFeatureData* connector, const FeatureList& constituents);

 private:
  // The region's faces; empty without a region group.
  FaceList GetRegionFaces() const;
  int GetMode(const ZQVFeatureType& kind) const;
  // The driver's steps after the fillet pass, and the wall split of the closing sequence.
  void RecognizeFromTopFaces();
  void RunClosingPasses(FeatureList& out);
  void SplitMarkedWalls();
  // The features recognised from lower-priority clue faces that no list took up join the
  // clue-face features.
  void CollectLowerPriorityFeatures();

  // --- propagation, recognition from one face, stamp candidates, stamp clue faces, support
  // fix-up: private helpers and state
  // Registers lists of a walk in progress for the length of a scope, so that a feature deleted
  // meanwhile leaves them too.
  class ActiveLists;
  // The position of the kind in the priority table; -1 when it is not there.
  int PriorityIndex(int kind) const;
  // 1 when the face or one of its opposite faces is among the faces.
  int IsFaceOrOppositeIn(const MOD_FACE& face, const FaceList& faces) const;
  // 1 for a top, null-bend-radius or bottom face of the region.
  int IsSheetFace(const MOD_FACE& face) const;
  // Appends the features of the kind the face itself carries; answers how many.
  static int AppendFeaturesOnFace(const MOD_FACE& face, int kind, FeatureList& out);
  // Takes the feature out of every list and off its faces (not deleted).
  void ForgetFeature(ZQVFeatureData* feature);
  // Deletes each distinct feature of the list once (the list itself is left as it is).
  void DeleteEach(const FeatureList& features);
  // Supports and orientations of one flange from the features beside its fillet faces.
  void SetSupportsOfFlange(ZQVFeatureData* flange);
  // Deletes the features of out that own one of the faces.
  void DeleteFeaturesOwningFaces(const FaceList& faces, FeatureList& out);

  LumoList<FeatureList*> activeLists_;  // lists of the walk in progress (not owned)
  // Features recognised from lower-priority clue faces, recorded on their faces; the closing
  // passes collect those that the propagation never reached.
  FeatureList lowerPriorityFeatures_;

  // --- feature levels, supports from geometry, regrouping, left-over faces, connectors:
  // private helpers and state
  // The replacement of the old feature by the new one in the support lists of its children.
  static void MoveChildSupports(ZQVFeatureData* oldFeature, ZQVFeatureData* newFeature,
                                const FeatureList& children, const FeatureList& newFeatures);
  static void TransferBendSupports(ZQVFeatureData* newBend, ZQVFeatureData* oldBend);
  // Stamp seats: the planar top and bottom faces among the stamp candidates of the faces.
  void GetUserStampSeats(const FaceList& recognised, FaceList& seats);
  // The top-side faces of the clue faces: a bottom face gives its opposite faces.
  void GetTopSideClueFaces(const FaceList& clueFaces, FaceList& out) const;
  // A user stamp seated on the seat with the region's faces on the seat's side; null when the
  // classification gives it no face.
  ZQVFeatureData* CreateUserStamp(const FaceList& faces, const MOD_FACE& seat);
  // The bends of the result and the stamps touching them (or such stamps).
  void CollectConnectorCandidates(FeatureList& out);

  const ZQVRegionGroup* group_ = nullptr;  // not owned
  const ZQVRegionData* data_ = nullptr;    // not owned
  MOD_FACE referenceFace_;
  double thickness_ = 0.0;
  ZQVRecogOptions options_;
  LumoList<CflFeature*> filletFeatures_;  // the fillet session's
  int* priority_ = nullptr;               // kinds in recognition order: flange, bend, wall
  FeatureList walls_;
  FeatureList clueFaceFeatures_;
  FeatureList result_;
  FeatureList stamps_;
  FeatureList discarded_;  // walls marked for splitting
  FeatureLevels featureLevels_;
  int priorityCount_ = 3;
  FaceList topFaces_;
  FaceList bottomFaces_;
  FaceList nullBendRadiusFaces_;
  FaceList doubleThicknessFaces_;
  FaceList nonRecognised_;
  FaceList setApart_;
  FaceList facesToRemove_;
  SupportFaceMap supportFaces_;  // face -> the faces propagation reached it from (owned lists)
  int filletSessionOpen_ = 0;    // 1 from RecognizeFilletsAndAttachAttrib to its end
};
