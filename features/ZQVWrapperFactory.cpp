/*
 * Chooses the handle class for a feature by walking a fixed table of kind codes and calling the
 * maker stored beside the first code the feature answers to. The makers are instances of one
 * template with the same signature, so they fit in one table. A feature that matches no row gets
 * no handle.
 */
#include "features/ZQVWrapperFactory.h"

#include "features/ZQVBend.h"
#include "features/ZQVBendData.h"
#include "features/ZQVBridgeStampData.h"
#include "features/ZQVConnector.h"
#include "features/ZQVConnectorData.h"
#include "features/ZQVFlange.h"
#include "features/ZQVFlangeData.h"
#include "features/ZQVLouverStampData.h"
#include "features/ZQVStamp.h"
#include "features/ZQVStampData.h"
#include "features/ZQVWall.h"
#include "features/ZQVWallData.h"

namespace {
template <class Handle, class Data>
ZQVFeature* Make(ZQVFeatureData* feature) {
  // The cast is unchecked and valid only because Wrap has matched the code first, so a table row
  // must pair a code with the data class of that same kind. It also needs the full data class,
  // hence the data headers.
  return new Handle(static_cast<Data*>(feature));
}

struct Kind {
  ZQVFeatureType code;
  ZQVFeature* (*make)(ZQVFeatureData*);
};

// The kinds in the order they are asked for; the first exact match decides.
const Kind kKinds[] = {
    {ZQV_FEATURE_WALL, Make<ZQVWall, ZQVWallData>},
    {ZQV_FEATURE_CYLINDRICAL_BEND, Make<ZQVCylindricalBend, ZQVCylindricalBendData>},
    {ZQV_FEATURE_CONICAL_BEND, Make<ZQVConicalBend, ZQVConicalBendData>},
    {ZQV_FEATURE_OPEN_HEM_FLANGE, Make<ZQVOpenHemFlange, ZQVOpenHemFlangeData>},
    {ZQV_FEATURE_CLOSED_HEM_FLANGE, Make<ZQVClosedHemFlange, ZQVClosedHemFlangeData>},
    {ZQV_FEATURE_CONNECTOR, Make<ZQVConnector, ZQVConnectorData>},
    {ZQV_FEATURE_BEAD_STAMP, Make<ZQVBeadStamp, ZQVBeadStampData>},
    {ZQV_FEATURE_BRIDGE_STAMP, Make<ZQVBridgeStamp, ZQVBridgeStampData>},
    {ZQV_FEATURE_CURVE_STAMP, Make<ZQVCurveStamp, ZQVCurveStampData>},
    {ZQV_FEATURE_LOUVER_STAMP, Make<ZQVLouverStamp, ZQVLouverStampData>},
    {ZQV_FEATURE_USER_STAMP, Make<ZQVUserStamp, ZQVUserStampData>},
    {ZQV_FEATURE_POINT_STAMP, Make<ZQVPointStamp, ZQVPointStampData>},
    {ZQV_FEATURE_SURFACE_STAMP, Make<ZQVSurfaceStamp, ZQVSurfaceStampData>},
    {ZQV_FEATURE_RIB, Make<ZQVRib, ZQVRibData>},
    {ZQV_FEATURE_FLANGED_HOLE, Make<ZQVFlangedHole, ZQVFlangedHoleData>},
    {ZQV_FEATURE_FLANGED_CUTOUT, Make<ZQVFlangedCutout, ZQVFlangedCutoutData>},
    {ZQV_FEATURE_PROPAGATED_FLANGE, Make<ZQVPropagatedFlange, ZQVPropagatedFlangeData>},
};
}  // namespace

ZQVFeature* ZQVWrapperFactory::Wrap(ZQVFeatureData* feature) {
  if (!feature) return nullptr;
  // A rib, for example, fails the thirteen rows before its own and then gets a ZQVRib.
  for (const Kind& kind : kKinds)
    if (feature->IsATypeOf(kind.code)) return kind.make(feature);
  return nullptr;
}
