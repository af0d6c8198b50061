/*
 * Lets a handle read and set a wall's supports and direction, translating between handles and data
 * objects through ZQVFeatureRegistry and between arrays of three doubles and vectors.
 */
#include "features/ZQVWall.h"

#include "features/ZQVFeatureRegistry.h"
#include "features/ZQVHandleLinks.h"
#include "features/ZQVWallData.h"

ZQVWall::ZQVWall(ZQVWallData* data) : ZQVFeature(data) {}

void ZQVWall::GetSupportFeatures(LumoList<ZQVFeature*>& out) const {
  ZQVWallData* data = Data<ZQVWallData>();
  // Without a wall out keeps its former contents, so an unchanged list does not mean the wall has
  // those supports.
  if (!data) return;
  LumoList<ZQVFeatureData*> supports;
  data->GetSupportFeatures(supports);
  out = ZQVFeatureRegistry::DataToWrappers(supports);
}

void ZQVWall::SetSupportFeatures(const LumoList<ZQVFeature*>& supports) {
  if (ZQVWallData* data = Data<ZQVWallData>())
    data->SetSupportFeatures(ZQVFeatureRegistry::WrappersToData(supports));
}

void ZQVWall::GetWallDirection(double out[3]) const {
  QVVector direction = QVUnitVector();
  if (ZQVWallData* data = Data<ZQVWallData>()) data->GetWallDirection(direction);
  CopyComponents(direction, out);
}

void ZQVWall::SetWallDirection(const double direction[3]) {
  if (ZQVWallData* data = Data<ZQVWallData>())
    data->SetWallDirection(QVUnitVector(direction[0], direction[1], direction[2]));
}
