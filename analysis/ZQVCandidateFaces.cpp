// Candidate opposite faces of the classification: the side faces of the thickness around the
// inner loops of a face (never paired), the boxes of the input faces, the faces whose boxes
// meet a face's box swept across the thickness, and the grouping of those candidates.
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/QVCurveUtil.h"
#include "framework/mil/MODCoedge.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"

namespace {

// A sharp convex edge at a right angle, within QV_RESABS.
bool IsSharpRightAngle(const MOD_COEDGE& coedge) {
  double angle = 0.0;
  const int code = coedge.edge_mid_convexity(angle);
  return code == QV_SHARP_CONVEX && QV_PI_by_2 - QV_RESABS < angle &&
         angle < QV_PI_by_2 + QV_RESABS;
}

}  // namespace

void ZQVTopFaceRecognizer::CollectSideFacesOfThickness(const MOD_FACE& face, FaceList& out,
                                                       const double& thickness) {
  MILFace milFace(face.entity());
  EdgeList outer;
  EdgeList inner;
  ZQVUtil::SplitFaceEdges(milFace, outer, inner);
  const ZQVFaceProperty property = GetFaceProperty(face);
  for (int i = 0; i < inner.Count(); ++i) {
    const MOD_EDGE edge(inner[i]);
    MOD_COEDGE coedge = edge.coedge();
    if (!IsSharpRightAngle(coedge)) continue;
    if (coedge.owner_face() == face) coedge = coedge.partner();
    const MOD_FACE neighbour = coedge.owner_face();
    const MOD_COEDGE far = coedge.next().next();
    if (!IsSharpRightAngle(far)) continue;
    double distance = 0.0;
    if (property.surfaceType != QV_KIND_PLANE)
      QVCurveUtil::AreCurvesOffset(edge, far.edge(), distance, QV_RESABS);
    else
      distance = std::fabs((far.mid_pos() - coedge.mid_pos()) % property.normal);
    if (thickness - QV_RESABS < distance && distance < thickness + QV_RESABS)
      out.AddUnique(neighbour);
  }
}

void ZQVTopFaceRecognizer::ComputeFaceBoxes() {
  std::vector<QVFACE> faces;
  for (int i = 0; i < inputFaces_.Count(); ++i) faces.push_back(inputFaces_[i]);
  MILFace::PrepareBoxes(faces);
  std::vector<std::pair<QVBox, QVFACE>> boxed;
  for (int i = 0; i < inputFaces_.Count(); ++i) {
    const MILFace face(inputFaces_[i]);
    // A face without a box keeps its place with a null entry, so that box j stays the box of
    // input face j.
    QVBox* box = nullptr;
    if (!face.IsNull()) {
      const QVBox found = face.GetBox();
      if (!found.is_empty()) box = new QVBox(found);
    }
    HandOver(box, faceBoxes_);
    if (box) boxed.emplace_back(*box, inputFaces_[i]);
  }
  boxIndex_.Build(std::move(boxed));
}

void ZQVTopFaceRecognizer::GetThicknessSweptBox(const MOD_FACE& face, QVBox& out) {
  const ZQVFaceProperty property = GetFaceProperty(face);
  const MILFace milFace(face.entity());
  const QVVector normal = property.surfaceType == QV_KIND_PLANE
                              ? property.normal
                              : milFace.normal(milFace.GetPointOnFace());
  const QVBox box = milFace.GetBox();
  const QVVector shift = -thickness_ * normal;
  out = QVBox(box.low() + shift, box.high() + shift);
  out.expand(thickness_);
}

void ZQVTopFaceRecognizer::FindCandidateOppositeFaces(const MOD_FACE& face, const QVBox& faceBox,
                                                      FaceList& out) {
  QVBox swept;
  GetThicknessSweptBox(face, swept);
  boxIndex_.ForEachMeeting(swept, [&](const QVBox& box, const QVFACE& other) {
    if (!(box == faceBox)) out.AddUnique(other);
  });
}

// A face is never its own candidate, so the loop removes the key only from other groups.
void ZQVTopFaceRecognizer::GroupCandidateFaces(LumoMap<QVFACE, FaceList>& groups) {
  for (auto* e = candidates_.First(); e; e = e->next()) {
    const QVFACE key = e->key();
    FaceList& found = groups[key];
    found.Swap(e->value());
    for (int i = 0; i < found.Count(); ++i) {
      FaceList* earlier = groups.Lookup(found[i]);
      if (earlier && !clueFaceUnion_.Find(found[i])) earlier->Remove(key);
    }
  }
}
