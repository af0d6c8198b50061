// Chamfer features from the geometric chamfer test, and the chamfer recogniser over a body.
#include <memory>

#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflChamferDetect.h"
#include "framework/lib/cfl/CflChamferFit_occt.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/mil/QVHandles_occt.h"
#include "framework/mil/QVGuard_occt.h"

namespace qv::cfl {
namespace {
void AddCoedges(const std::vector<CoedgeRec*>& coedges, LumoEntList<QVCOEDGE>& out) {
  for (CoedgeRec* c : coedges) out.Add(QVCOEDGE(c));
}

// PartnerFaces already drops duplicates, so a plain Add keeps the list distinct and in coedge
// order.
void AddSupports(const SpringRun& run, LumoEntList<QVFACE>& out) {
  for (FaceRec* f : PartnerFaces(run)) out.Add(QVFACE(f));
}

// R1 of the fit becomes side 1 and R2 side 2; the angles in the shape follow the same order, so
// angle1 belongs to support1.
CflFeature* MakeFeature(FaceRec& face, const ChamferFit& fit) {
  auto data = std::make_unique<CflFeatureData>(QVFACE(&face));
  AddSupports(fit.r1, data->support1);
  AddSupports(fit.r2, data->support2);
  AddCoedges(fit.r1.coedges, data->boundary1);
  AddCoedges(fit.r2.coedges, data->boundary2);
  // Until the feature is chained, its chain is this one face.
  data->chainFaces.Add(QVFACE(&face));
  AddCoedges(fit.ends3, data->boundary3);
  AddCoedges(fit.ends4, data->boundary4);
  auto shape = std::make_unique<CflChamferShape>(fit.angle1, fit.angle2, fit.width, 2);
  // Both parts stay in their unique_ptrs until the feature's storage is allocated, so a failed
  // allocation frees them.
  return new CflFeature(data.release(), shape.release());
}
// A kernel failure inside the fit comes out as null, like a face that is no chamfer, so one bad
// face does not end a scan over many.
CflFeature* Detect(const QVFACE& face, ChamferFitter& fitter) {
  return Guarded<CflFeature*>(nullptr, [&]() -> CflFeature* {
    FaceRec* rec = FaceRecOf(face);
    ChamferFit fit;
    if (!rec || !fitter.Fit(*rec, fit)) return nullptr;
    return MakeFeature(*rec, fit);
  });
}
}  // namespace

CflFeature* DetectChamfer(const QVFACE& face, const CflChamferControls& controls) {
  ChamferFitter fitter(controls.minWidth, controls.maxWidth);
  return Detect(face, fitter);
}

// One fitter serves the whole list, so the best pair found for a neighbour during a land test is
// reused when that neighbour's turn comes.
void DetectSessionChamfers(const LumoEntList<QVFACE>& faces, const CflChamferControls& controls,
                           LumoList<CflFeature*>& out) {
  LumoList<CflFeature*> found;
  ChamferFitter fitter(controls.minWidth, controls.maxWidth);  // the body stays as it is here
  for (int i = 0; i < faces.Count(); ++i)
    if (CflFeature* chamfer = Detect(faces[i], fitter)) found.Add(chamfer);
  // Only the features found here are chained; whatever out already held is left alone.
  ChainIntoSession(found);
  out.AppendList(found);
}

}  // namespace qv::cfl

// Answers 1 with out untouched when the body has no record or context. A body without chamfers is
// a success: 0, with nothing appended.
QVOutcome CflRecognizeChamfers(const QVBODY& body, LumoList<CflFeature*>& out,
                               const CflChamferControls& controls) {
  const qv::BodyRec* rec = qv::BodyRecOf(body);
  if (!rec || !rec->ctx) return QVOutcome(1, nullptr);
  LumoEntList<QVFACE> faces;
  for (qv::FaceRec* face : rec->ctx->Faces()) faces.Add(QVFACE(face));
  qv::cfl::DetectSessionChamfers(faces, controls, out);
  return QVOutcome(0, nullptr);
}
