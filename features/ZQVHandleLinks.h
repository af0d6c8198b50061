#pragma once
// The forwarding of support lists shared by the handles of bends, flanges, stamps and
// connectors: handles cross the interface, data objects stay inside, and the registry
// translates between them (handles the registry does not know are dropped).
#include "features/ZQVFeatureRegistry.h"

class ZQVFeature;

// Calls the data's support getter into a temporary list and the caller's orientation list, then
// out becomes the handles of the supports. Nothing without data.
template <class D>
void GetSupportHandles(const D* data,
                       void (D::*get)(LumoList<ZQVFeatureData*>&, LumoList<int*>&) const,
                       LumoList<ZQVFeature*>& out, LumoList<int*>& orientations) {
  if (!data) return;
  LumoList<ZQVFeatureData*> supports;
  (data->*get)(supports, orientations);
  out = ZQVFeatureRegistry::DataToWrappers(supports);
}

// Passes the features of the handles and the orientations to the data's support setter.
template <class D>
void SetSupportHandles(D* data,
                       void (D::*set)(const LumoList<ZQVFeatureData*>&, const LumoList<int*>&),
                       const LumoList<ZQVFeature*>& features, const LumoList<int*>& orientations) {
  if (data) (data->*set)(ZQVFeatureRegistry::WrappersToData(features), orientations);
}

// The three components of v into out.
template <class V>
void CopyComponents(const V& v, double out[3]) {
  out[0] = v.x();
  out[1] = v.y();
  out[2] = v.z();
}
