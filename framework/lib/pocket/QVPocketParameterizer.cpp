// Pocket axis and depth. Placeholder: no axis is formed yet.
#include "framework/lib/pocket/QVPocketParameterizer.h"

int QVPocketParameterizer::GetPocketAxis(const QVUtilPocketFeature&, QVUnitVector&) const {
  return 0;
}

int QVPocketParameterizer::GetPocketDepth(const QVUtilPocketFeature&, const QVUnitVector&, double&,
                                          QVPosition&, QVPosition&) const {
  return 0;
}
