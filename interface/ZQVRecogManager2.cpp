/*
 * Puts the session into lump mode with the legacy mode derivation on, so each run derives the
 * recognition modes from the clue flags before it works on the regions named by lump parameters.
 */
#include "interface/ZQVRecogManager2.h"

#include "interface/ZQVRecogManagerData.h"

ZQVRecogManager2::ZQVRecogManager2(const QVBODY& body)
    : ZQVRecogManagerBase(new ZQVRecogManagerData(body)) {
  session_->SetLumpMode();
  session_->SetLegacyMode(1);
}

ZQVRecogManager2::~ZQVRecogManager2() = default;

QVOutcome ZQVRecogManager2::RecognizeFeatures() { return Recognize(0); }

QVOutcome ZQVRecogManager2::SetLumpParameters(const QVFACE& lumpFace, const double& thickness,
                                              const QVFACE& referenceFace) {
  if (!session_) return QVOutcome();
  return session_->SetLumpParameters(lumpFace, thickness, referenceFace);
}
