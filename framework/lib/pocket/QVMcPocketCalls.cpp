// The calls of the pocket recogniser. Placeholder: no pocket is found yet.
#include "framework/lib/pocket/QVMcPocket.h"

QVOutcome QVMcPocketColletPlanarFaces(const LumoEntList<QVFACE>&, LumoEntList<QVFACE>&) {
  return QVOutcome();
}

QVOutcome QVMcPocketFindVisibileTopFaces(const QVFACE&, const QVMcPocketRecognitionOptions&,
                                         LumoEntList<QVFACE>&) {
  return QVOutcome();
}

QVOutcome QVMcPocketFindTopCoEdgesOfPocket(const QVFACE&, const QVMcPocketRecognitionOptions&,
                                           LumoList<McThroughPocketClue*>&) {
  return QVOutcome();
}

QVOutcome QVMcPocketRecognizePocketsFromFace(const QVFACE&, const QVMcPocketRecognitionOptions&,
                                             LumoList<QVMcPocketFeature*>&) {
  return QVOutcome();
}

QVOutcome QVMcPocketRecognizeThroughPockets(const QVFACE&, const LumoEntList<QVCOEDGE>&,
                                            const QVMcPocketRecognitionOptions&,
                                            QVMcPocketFeature*& out) {
  out = nullptr;
  return QVOutcome();
}

QVOutcome QVMcPocketDeleteFeature(QVMcPocketFeature*& pocket) {
  delete pocket;
  pocket = nullptr;
  return QVOutcome();
}
