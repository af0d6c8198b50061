#pragma once
// Propagated flanges: a flange whose bend is a chain of fillet faces of the framework's fillet
// recogniser, leaving the support face and running into the leg faces beyond it. Starting from
// one offered fillet face the recogniser follows the fillet chain and every edge that continues
// the bend tangentially, collecting the bend, support-side and leg faces; it then validates the
// collection, builds a ZQVPropagatedFlangeData and gives it its profile and path edges.
//
// Built on the caller's stack for one RecognizePropagatedFlange call; its lists only grow during
// the call. The flange it hands out belongs to the caller.
#include "foundation/LumoList.h"
#include "framework/mil/MODEdge.h"
#include "framework/mil/MODFace.h"

class QVBoundary;
class ZQVFeatureData;

class ZQVPropagatedFlangeRecognizer {
 public:
  using FaceList = LumoEntList<QVFACE>;
  using EdgeList = LumoEntList<QVEDGE>;

  ZQVPropagatedFlangeRecognizer() = default;
  virtual ~ZQVPropagatedFlangeRecognizer() = default;
  ZQVPropagatedFlangeRecognizer(const ZQVPropagatedFlangeRecognizer&) = delete;
  ZQVPropagatedFlangeRecognizer& operator=(const ZQVPropagatedFlangeRecognizer&) = delete;

  // 1 with the new flange in *out when face is a fillet bend reached from support; 0 otherwise.
  // A failure after the collection started sets *out to null; an earlier one leaves it alone.
  int RecognizePropagatedFlange(const MOD_FACE& support, const MOD_FACE& face,
                                ZQVFeatureData** out);

  // --- collection (ZQVPropagatedFlangeCollect.cpp)
  // Fills the five lists from the candidate fillet face; 1 when a flange shape was found.
  int CollectFlangeFaces(const MOD_FACE& face, const MOD_FACE& support);
  // Follows the bend across edge (reached from the edges in from), growing leg; recursive.
  int PropagateAlongEdge(const MOD_EDGE& edge, const EdgeList& from, FaceList& leg);
  // Appends the edges at the vertices of the given edges that continue one of them tangentially
  // and are not in the list, each once.
  void GetTangentContinuationEdges(const EdgeList& edges, EdgeList& out);
  // When exactly one list is empty, moves the faces connected-similar to the first face of the
  // other into it.
  void SplitOneSidedSupports(FaceList& first, FaceList& second);
  // 1 when, at both ends of every seam between leg and flange faces, the leg's edge continues
  // the bend's edge tangentially.
  int AreSideEdgesTangent(const FaceList& leg);
  // 1 when some face of a shares an edge with a face of b or belongs to b.
  int TouchesOrSharesFace(const FaceList& a, const FaceList& b);
  // 1 when some face has the analytic surface kind.
  int HasFaceOfAnalyticType(int kind, const FaceList& faces);
  // 1 with the new flange in *out; 0 (nothing built) without classification, without faces or
  // for a fold of a half turn or more.
  int CreateFlangeData(const MOD_FACE& face, const MOD_FACE& support, ZQVFeatureData** out);

  // --- validation (ZQVPropagatedFlangeValidation.cpp); reads the lists, changes nothing
  int ValidateFlange();
  int HasNoNullRadiusBendFace();
  int HasCurvedBendPair();
  int IsSupportApartFromLeg();
  int CheckLegAttachment();
  // 0 when the chosen boundary of one region's boundaries runs along a leg face.
  int IsBoundaryClearOfLeg(const LumoList<QVBoundary*>& boundaries);

  // --- profile (ZQVPropagatedFlangeProfile.cpp)
  // Sets the path and profile edges of the new flange; 1 when they were set.
  int SetFlangeProfile(ZQVFeatureData** data);
  int HasUnsupportedLateralFace(ZQVFeatureData* data);
  int HasManyLateralGroups(ZQVFeatureData* data, const FaceList& faces);
  int HasUnpairedLegEdges();
  int AreEdgesPaired(const EdgeList& edges);
  int HasUnpairedCurvedEdges(const MOD_FACE& face);
  int GetSeamProfileEdges(EdgeList& profile, int side);
  int ReduceSeamEdges(EdgeList& bendSeams, EdgeList& legSeams);
  int FindEdgeSharingEndPoint(const MOD_EDGE& edge, const EdgeList& edges, MOD_EDGE& out);
  int GetLateralProfileEdges(const FaceList& laterals, EdgeList& profile, int side);

  const FaceList& GetFlangeFaces() const { return flangeFaces_; }
  const FaceList& GetSupportFaces() const { return supportFaces_; }
  const EdgeList& GetVisitedEdgeList() const { return visitedEdges_; }
  const FaceList& GetBendFaces() const { return bendFaces_; }
  const FaceList& GetLegFaces() const { return legFaces_; }
  // Installs the lists directly (for the validation and profile steps on their own).
  void SetCollectedFaces(const FaceList& bend, const FaceList& support, const FaceList& leg);

 private:
  // 1 when the faces form exactly one region and, when that region has one boundary, its side
  // edges are tangent (AreSideEdgesTangent of leg).
  int IsSingleRegionWithTangentSides(const FaceList& leg);
  // The union of the first and of the second fillet support sets of the faces, less the faces.
  void CollectChainSides(const FaceList& chain, FaceList& first, FaceList& second);
  // One part of the bend grown from seed, with the leg faces beside it.
  void GrowBendPart(const MOD_FACE& seed, FaceList& part, FaceList& leg);
  // The inner radius of the bend: the smaller positive fillet radius of the first bend face
  // and its first opposite face; 0.0 when neither has one.
  double ComputeInnerRadius(const FaceList& opposite);

  FaceList flangeFaces_;
  FaceList supportFaces_;
  EdgeList visitedEdges_;
  FaceList bendFaces_;
  FaceList legFaces_;
};
