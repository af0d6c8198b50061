// Local fillet recognition: every given face is tested on its own (supports may lie outside the
// list), then the features found are related (split pieces aligned, chains linked) and, when
// asked, the remaining faces are tested as chamfers.
#include <Standard_Failure.hxx>
#include <memory>
#include <new>
#include <stdexcept>

#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflChamferDetect.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/cfl/CflFilletFace.h"
#include "framework/lib/cfl/CflFilletLinks.h"
#include "framework/mil/MODFace.h"

namespace {

// Failure code of the recogniser's internal failures.
constexpr int kRecognitionFailed = 1;

// The distinct live faces of the list that belong to the body of its first live face, without
// the attributed ones when skipMarked is set.
LumoEntList<QVFACE> Candidates(const LumoEntList<QVFACE>& faces, bool skipMarked) {
  LumoEntList<QVFACE> out;
  QVBODY body;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    if (face.IsNull()) continue;
    if (body.IsNull()) body = face.body();
    if (face.body() != body || (skipMarked && QueryCflFeatureFaceAttrib(face))) continue;
    out.AddUnique(face.entity());
  }
  return out;
}

// The fillets among the faces, related and linked into session chains, then, when asked, the
// chamfers among the other faces.
void Recognize(const LumoEntList<QVFACE>& faces, const CflFilletControls& controls,
               LumoList<CflFeature*>& found) {
  LumoEntList<QVFACE> others;
  for (int i = 0; i < faces.Count(); ++i) {
    // A fillet is held until found takes it: a failed node allocation must not lose it.
    std::unique_ptr<CflFeature> fillet(cfl::RecognizeFillet(MILFace(faces[i]), controls));
    if (!fillet) {
      others.Add(faces[i]);
      continue;
    }
    found.Add(fillet.get());
    fillet.release();
  }
  cfl::AlignSplitFeatures(found);
  qv::cfl::ChainIntoSession(found);
  if (controls.includeChamfers) qv::cfl::DetectSessionChamfers(others, CflChamferControls(), found);
}

void DeleteAll(const LumoList<CflFeature*>& features) {
  for (int i = 0; i < features.Count(); ++i) delete features[i];
}

}  // namespace

QVOutcome CflRecognizeFilletsLocal(const LumoEntList<QVFACE>& faces, LumoList<CflFeature*>& out,
                                   const CflFilletControls& controls, const void* /*interactive*/) {
  LumoList<CflFeature*> found;
  try {
    Recognize(Candidates(faces, controls.skipMarkedFaces != 0), controls, found);
  } catch (const std::bad_alloc&) {
    DeleteAll(found);
    throw;
  } catch (const Standard_Failure&) {
    DeleteAll(found);
    return QVOutcome(kRecognitionFailed, nullptr);
  } catch (const std::exception&) {
    DeleteAll(found);
    return QVOutcome(kRecognitionFailed, nullptr);
  }
  // Handed over one by one: the fillets that out could not take are deleted.
  for (int i = 0; i < found.Count(); ++i) {
    try {
      out.Add(found[i]);
    } catch (...) {
      for (int j = i; j < found.Count(); ++j) delete found[j];
      throw;
    }
  }
  return QVOutcome();
}
