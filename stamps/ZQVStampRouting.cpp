// Routing of one clue to the stamp kinds. A blind clue goes to the rib and the bead, then its
// bottom face's pockets, chosen and filtered, go to the pocket kinds in their priority order; a
// through clue's pocket goes to the flanged hole and the flanged cutout. A kind is tried only
// behind its switch and when the clue is untyped or typed for it. Every pocket the framework
// hands out is deleted exactly once on every path.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "features/ZQVStampOptions.h"
#include "foundation/CZQVLog.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"
#include "interface/ZQVRecogTypes.h"
#include "stamps/ZQVBeadStampRecognizer.h"
#include "stamps/ZQVBridgeStampRecognizer.h"
#include "stamps/ZQVCurveStampRecognizer.h"
#include "stamps/ZQVFlangedCutoutRecognizer.h"
#include "stamps/ZQVFlangedHoleRecognizer.h"
#include "stamps/ZQVLouverStampRecognizer.h"
#include "stamps/ZQVPocketSearch.h"
#include "stamps/ZQVPointStampRecognizer.h"
#include "stamps/ZQVRibRecognizer.h"
#include "stamps/ZQVStampClue.h"
#include "stamps/ZQVStampRecognizer.h"
#include "stamps/ZQVStampUtil.h"
#include "stamps/ZQVSurfaceStampRecognizer.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using PocketList = LumoList<QVMcPocketFeature*>;

// The clue may go to the kind: it is untyped or typed for the kind.
bool IsFor(const ZQVStampClue* clue, int type) {
  return clue->GetStampType() == 0 || clue->GetStampType() == type;
}

int ProtrusionOf(const ZQVStampClue* clue) {
  return clue->GetDirection() == ZQVStampDirection::kProtrusion ? 1 : 0;
}

// A kind that refused the clue may have left its data object: it goes to the trash at once, so
// that the next kind's answer cannot overwrite it. Answers accepted.
int Refused(int accepted, ZQVFeatureData*& data, LumoList<ZQVFeatureData*>& trash) {
  // Callers pass the recogniser call itself as the first argument. It has finished before this
  // body runs, and data is a reference, so the object the recogniser just wrote is the one seen
  // here. Acceptance with a null data passes through unchanged, which is why the routes test both
  // before using it.
  if (!accepted && data) {
    trash.AddUnique(data);
    data = nullptr;
  }
  return accepted;
}

// The pocket's faces (fillets included) and their opposite faces.
FaceList PocketFacesBothSides(QVMcPocketFeature* pocket) {
  // Both sides of the sheet are collected so that a clue face picked on either side matches the
  // pocket.
  FaceList faces, opposite;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, faces);
  ZQVUtil::GetOppositeFacesOfList(faces, opposite);
  return faces.AppendList(opposite);
}

}  // namespace

int ZQVStampRecognizer::RecognizeBlindStampsFromClue(ZQVBlindStampClue* clue, FeatureList& stamps,
                                                     FeatureList& trash) {
  ZQVTraceScope scope("ZQVStampRecognizer::RecognizeBlindStampsFromClue", 1);
  scope.Enter();
  const MOD_FACE bottom = clue->GetBottomFace();
  // This return and the one for a bottom face already held by a stamp come before any pocket is
  // requested, so they have nothing to release.
  if (facesToRemove_.Find(bottom)) return 0;
  // This is a local copy that RecognizePocketKind takes by non-const reference: whatever a kind
  // changes in it is seen by the kinds after it and by SetStampTopSupportFaces at the end.
  FaceList top = clue->GetTopFaces();
  FeatureList holders;
  if (ZQVFeatureAttrib::AppendFeaturesOfKind(bottom, ZQV_FEATURE_STAMP, holders)) return 0;
  int accepted = 0;
  ZQVFeatureData* data = nullptr;
  // The clue's type alone decides here whether the rib is tried; the later kinds also ask their
  // flag in the options.
  if (IsFor(clue, ZQV_FEATURE_RIB)) {
    ZQVStampDirection direction;
    direction.direction = clue->GetDirection();
    ZQVRibRecognizer rib;
    accepted = Refused(rib.RecognizeRibFromClue(bottom, top, direction, &data), data, trash);
  }
  if (!accepted && options_.GetBeadStampRecogFlag() && IsFor(clue, ZQV_FEATURE_BEAD_STAMP)) {
    ZQVBeadRecogOptions bead;
    bead.protrusion = ProtrusionOf(clue);
    accepted =
        Refused(ZQVBeadStampRecognizer().RecognizeBeadStamp(bottom, top, bead, &data), data, trash);
  }
  ZQVTopFaceRecognizer* topFaces = ZQVTopFaceRecognizer::GetInstance();
  // Without face classification planar is false, and only a clue marked as having a non-planar
  // bottom goes on to the pocket search.
  const bool planar = topFaces && topFaces->GetFaceProperty(bottom).surfaceType == QV_KIND_PLANE;
  if (!accepted && (planar || clue->GetNonPlanarBottom())) {
    PocketList found, pockets;
    QVMcPocketRecognizePocketsFromFace(bottom, ZQVPocketSearch::BlindOptions(clue->GetDirection()),
                                       found);
    GetPocketsTouchingClueFaces(found, pockets);
    // This must be worked out before pockets is overwritten by found, or it would be 1 whenever a
    // pocket exists. With 3 pockets found and 1 touching a clue face, the clue-faces-only mode
    // keeps that 1 and releases 2; the other modes keep all 3. cluePocket is 1 in both cases, and
    // it is 0 only in the other modes when none touches.
    const int cluePocket = stampMode_ == ZQV_FEAT_RECOG_CLUE_FACES_ONLY || pockets.Count() > 0;
    if (stampMode_ != ZQV_FEAT_RECOG_CLUE_FACES_ONLY) pockets = found;
    // Ownership is split here: the pockets not kept are released at once, FilterPockets deletes
    // those it drops, and the rest are deleted after the kinds have been tried. A pocket must stay
    // in just one of these groups.
    PocketList unchosen = found;
    ZQVPocketSearch::DeletePockets(unchosen.RemoveAll(pockets));
    FilterPockets(pockets);
    // The first kind to accept ends the loop. Refused leaves data null after a refusal, so the
    // next kind starts with an empty slot. If the filter emptied the list, no kind is called.
    for (int i = 0; i < kPriorityCount && !accepted && pockets.Count() > 0; ++i)
      accepted =
          Refused(RecognizePocketKind(kTypePriorities[i], clue, top, pockets, cluePocket, &data),
                  data, trash);
    // The pockets go before the stamp is handed out, so a stamp must not depend on a pocket
    // pointer after this.
    ZQVPocketSearch::DeletePockets(pockets);
  }
  if (accepted && data) {
    SetStampTopSupportFaces(data, top);
    stamps.AddUnique(data);
  }
  return accepted;
}

int ZQVStampRecognizer::RecognizePocketKind(int type, const ZQVBlindStampClue* clue,
                                            FaceList& topFaces, const PocketList& pockets,
                                            int cluePocket, ZQVFeatureData** out) {
  // A clue typed for the louver gets 0 here for the bridge, point and curve, the first three
  // entries of the priority table, and is tried at the fourth.
  if (!IsFor(clue, type)) return 0;
  const MOD_FACE bottom = clue->GetBottomFace();
  // Only the list is separate: the pockets in it are the caller's, which deletes them afterwards,
  // so a kind must not delete them.
  PocketList offered = pockets;  // a kind may reorder its list; the routing releases its own
  ZQVStampDirection direction;
  direction.direction = clue->GetDirection();
  switch (type) {
    case ZQV_FEATURE_BRIDGE_STAMP: {
      if (!options_.GetBridgeStampRecogFlag()) return 0;
      ZQVBridgeRecogOptions bridge;
      bridge.protrusion = ProtrusionOf(clue);
      // The bridge learns whether a pocket touches a clue face and also gets the user's stamp clue
      // faces; the excluded faces are fetched only because the call returns both.
      bridge.cluePocket = cluePocket;
      FaceList excluded;
      options_.GetClueFaces(ZQV_FEATURE_STAMP, bridge.clueFaces, excluded);
      return ZQVBridgeStampRecognizer().RecognizeBridgeStamp(bottom, topFaces, offered, bridge,
                                                             out);
    }
    case ZQV_FEATURE_POINT_STAMP:
      if (!options_.GetPointStampRecogFlag()) return 0;
      return ZQVPointStampRecognizer().RecognizePointStamp(bottom, topFaces, offered, &direction,
                                                           out);
    case ZQV_FEATURE_CURVE_STAMP:
      if (!options_.GetCurveStampRecogFlag()) return 0;
      return ZQVCurveStampRecognizer().RecognizeCurveStamp(bottom, topFaces, offered, &direction,
                                                           out);
    case ZQV_FEATURE_LOUVER_STAMP: {
      if (!options_.GetLouverStampRecogFlag()) return 0;
      ZQVLouverRecogOptions louver;
      louver.protrusion = ProtrusionOf(clue);
      // An incomplete louver is allowed only when cluePocket is set, which in the clue-faces-only
      // mode is always the case.
      louver.allowIncomplete = cluePocket;
      return ZQVLouverStampRecognizer().RecognizeLouverStamp(bottom, topFaces, offered, louver,
                                                             out);
    }
    case ZQV_FEATURE_SURFACE_STAMP: {
      if (!options_.GetSurfaceStampRecogFlag()) return 0;
      ZQVSurfaceRecogOptions surface;
      surface.direction = clue->GetDirection();
      return ZQVSurfaceStampRecognizer().RecognizeSurfaceStamp(bottom, topFaces, offered, &surface,
                                                               out);
    }
    default:  // the bead and the rib were tried before the pocket search
      return 0;
  }
}

int ZQVStampRecognizer::RecognizeThroughStampsFromClue(ZQVThroughStampClue* clue,
                                                       FeatureList& stamps, FeatureList& trash) {
  ZQVTraceScope scope("ZQVStampRecognizer::RecognizeThroughStampsFromClue", 1);
  scope.Enter();
  const FaceList top = clue->GetTopFaces();
  // The first top face starts the pocket search and serves as the reference for the fillet test,
  // so an empty list has to leave here.
  if (top.Count() == 0) return 0;
  const MOD_FACE first = top[0];
  QVMcPocketFeature* pocket = nullptr;
  QVMcPocketRecognizeThroughPockets(first, clue->GetTopCoedges(),
                                    ZQVPocketSearch::ThroughOptions(clue->GetDirection()), pocket);
  if (!pocket) return 0;
  // The clue face test applies only in the clue-faces-only mode, the fillet test in every mode. A
  // pocket failing either is released here because the release further down is not reached.
  if ((stampMode_ == ZQV_FEAT_RECOG_CLUE_FACES_ONLY && !DoesPocketTouchClueFaces(pocket)) ||
      IsPocketMadeOfEdgeFillets(pocket, first)) {
    QVMcPocketDeleteFeature(pocket);
    return 0;
  }
  int accepted = 0;
  ZQVFeatureData* data = nullptr;
  ZQVFlangedRecogOptions flanged;
  // The flanged kinds code the direction as 1 for protrusion and 2 otherwise, unlike ProtrusionOf,
  // which gives 1 and 0; the two values are not interchangeable.
  flanged.side = clue->GetDirection() == ZQVStampDirection::kProtrusion ? 1 : 2;
  if (options_.GetFlangedHoleRecogFlag() && IsFor(clue, ZQV_FEATURE_FLANGED_HOLE))
    accepted = Refused(
        ZQVFlangedHoleRecognizer().RecognizeFlangedHole(top, pocket, &flanged, &data), data, trash);
  if (!accepted && options_.GetFlangedCutoutRecogFlag() && IsFor(clue, ZQV_FEATURE_FLANGED_CUTOUT))
    accepted =
        Refused(ZQVFlangedCutoutRecognizer().RecognizeFlangedCutout(top, pocket, &flanged, &data),
                data, trash);
  // Both flanged kinds read the same pocket, so it is released only after the second has had its
  // turn. The support faces set below come from the clue's top faces and do not need it.
  QVMcPocketDeleteFeature(pocket);
  if (accepted && data) {
    SetStampTopSupportFaces(data, top);
    stamps.AddUnique(data);
  }
  return accepted;
}

// The pointers are shared with the input list and no ownership moves, so releasing both lists
// would delete a pocket twice.
void ZQVStampRecognizer::GetPocketsTouchingClueFaces(const PocketList& in, PocketList& out) const {
  for (int i = 0; i < in.Count(); ++i)
    if (DoesPocketTouchClueFaces(in[i])) out.Add(in[i]);
}

int ZQVStampRecognizer::DoesPocketTouchClueFaces(QVMcPocketFeature* pocket) const {
  if (!pocket) return 0;
  // With no stamp clue faces the answer is 0 for every pocket, so the clue-faces-only mode then
  // keeps none.
  return ZQVUtil::IntersectFaceLists(PocketFacesBothSides(pocket), stampClueFaces_).Count() > 0;
}

void ZQVStampRecognizer::FilterPockets(PocketList& pockets) {
  PocketList dropped;
  ZQVStampUtil util;
  for (int i = 0; i < pockets.Count(); ++i) {
    if (!pockets[i]) continue;
    FaceList ends;
    util.GetPocketEndFaces(pockets[i], ends);
    bool drop = false;
    // A pocket without end faces passes: this loop does not run and the test for both sides finds
    // nothing to check.
    for (int j = 0; j < ends.Count() && !drop; ++j) drop = !ZQVUtil::IsTopOrBottomFace(ends[j]);
    if (drop || IsEndFaceTouchedFromBothSides(pockets[i], ends)) dropped.AddUnique(pockets[i]);
  }
  // Each dropped pocket is taken out of the list as often as it occurs before it is deleted. A
  // leftover entry would be a dangling pointer that the caller hands to the kinds and deletes
  // again.
  for (int i = 0; i < dropped.Count(); ++i) {
    while (pockets.Remove(dropped[i])) continue;
    delete dropped[i];
  }
}

int ZQVStampRecognizer::IsEndFaceTouchedFromBothSides(QVMcPocketFeature* pocket,
                                                      const FaceList& endFaces) {
  const ZQVTopFaceRecognizer* topFaces = ZQVTopFaceRecognizer::GetInstance();
  if (!topFaces || !pocket) return 0;
  FaceList own;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, own);
  for (int i = 0; i < endFaces.Count(); ++i) {
    // The neighbours of an end face are worked out once and kept, so pockets sharing that face
    // cost only a lookup of their own faces, fillets included.
    const FaceList& touching = FacesTouchingFromBothSides(endFaces[i], *topFaces);
    for (int j = 0; j < own.Count(); ++j)
      if (touching.Find(own[j])) return 1;
  }
  return 0;
}

const FaceList& ZQVStampRecognizer::FacesTouchingFromBothSides(
    const MOD_FACE& end, const ZQVTopFaceRecognizer& topFaces) {
  // The key is the address of the underlying entity and the result is kept as long as the
  // recogniser lives, so it holds only while the body and its face classification stay unchanged.
  // An empty result is kept too.
  const void* key = end.entity().entity();
  const auto found = facesTouchingEnd_.find(key);
  if (found != facesTouchingEnd_.end()) return found->second;
  FaceList touching, adjacent;
  ZQVUtil::GetAdjacentFaces(end, adjacent);
  for (int j = 0; j < adjacent.Count(); ++j) {
    FaceList opposite;
    topFaces.GetOppositeFaces(adjacent[j], opposite);
    for (int k = 0; k < opposite.Count(); ++k) {
      // One opposite face touching the end is enough, and then all opposite faces are taken. If
      // neighbour A has opposites B and C and only C touches the end, A, B and C are all added.
      if (!end.IsAdjacent(opposite[k])) continue;
      touching.AddUnique(adjacent[j]);
      touching.AppendUnique(opposite);
      break;
    }
  }
  // The returned reference stays valid when later entries are added, because an unordered_map does
  // not move its elements when it rehashes.
  return facesTouchingEnd_.emplace(key, touching).first->second;
}

int ZQVStampRecognizer::IsPocketMadeOfEdgeFillets(QVMcPocketFeature* pocket, const MOD_FACE& face) {
  if (!pocket) return 0;
  FaceList faces;
  ZQVStampUtil::GetPocketFeatureFaces(pocket, faces);
  // A single face that is no fillet or chamfer, or that shares no edge with the given face,
  // settles it as 0. A pocket without faces falls through to 1, so the through route discards it.
  for (int i = 0; i < faces.Count(); ++i)
    if (!ZQVUtil::IsCflFace(faces[i]) || MOD_FACE(faces[i]).find_common_coedge(face).IsNull())
      return 0;
  return 1;
}
