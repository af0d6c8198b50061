/*
 * Translates between features and their handles through one static map keyed by feature.
 * CreateFeatures fills it, DataToWrappers looks up by key, and WrappersToData searches the values;
 * Clear and RemoveFeatures delete handles along with their entries.
 */
#include "features/ZQVFeatureRegistry.h"

#include "features/ZQVFeature.h"
#include "features/ZQVFeatureData.h"
#include "features/ZQVWrapperFactory.h"
#include "foundation/LumoMap.h"

namespace {
using Registry = LumoMap<ZQVFeatureData*, ZQVFeature*>;

// Made at first use; at unload its entries are freed, the handles still in it are not deleted.
Registry& Handles() {
  static Registry registry;
  return registry;
}
}  // namespace

LumoList<ZQVFeature*> ZQVFeatureRegistry::CreateFeatures(
    const LumoList<ZQVFeatureData*>& features) {
  LumoList<ZQVFeature*> handles;
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    ZQVFeature* handle = feature ? ZQVWrapperFactory::Wrap(feature) : nullptr;
    if (!handle) continue;
    handles.AddUnique(handle);
    Handles()[feature] = handle;
  }
  return handles;
}

LumoList<ZQVFeature*> ZQVFeatureRegistry::DataToWrappers(
    const LumoList<ZQVFeatureData*>& features) {
  LumoList<ZQVFeature*> handles;
  if (Handles().Count() == 0) return handles;
  for (int i = 0; i < features.Count(); ++i) {
    ZQVFeatureData* feature = features[i];
    // The index operator adds a null handle for an unknown feature, so a lookup can raise Count;
    // the test above keeps an empty registry empty.
    if (ZQVFeature* handle = feature ? Handles()[feature] : nullptr) handles.AddUnique(handle);
  }
  return handles;
}

LumoList<ZQVFeatureData*> ZQVFeatureRegistry::WrappersToData(const LumoList<ZQVFeature*>& handles) {
  LumoList<ZQVFeatureData*> features;
  for (int i = 0; i < handles.Count(); ++i) {
    const ZQVFeature* handle = handles[i];
    // Entries made by a failed lookup hold null, so a null handle would match one of them.
    if (!handle) continue;
    for (const Registry::Entry* e = Handles().First(); e; e = e->next())
      if (e->value() == handle) {
        if (e->key()) features.AddUnique(e->key());
        break;
      }
  }
  return features;
}

void ZQVFeatureRegistry::Clear() {
  // Entries stay linked until the walk ends; deleting the null of a failed lookup does nothing.
  for (Registry::Entry* e = Handles().First(); e; e = e->next()) delete e->value();
  Handles().Clear();
}

void ZQVFeatureRegistry::RemoveFeatures(const LumoList<ZQVFeatureData*>& features) {
  for (Registry::Entry* e = Handles().First(); e;) {
    // Remove ends the life of e, so its successor is read first, and the handle is deleted while e
    // can still be asked for it.
    Registry::Entry* next = e->next();
    if (features.Find(e->key())) {
      delete e->value();
      Handles().Remove(e->key());
    }
    e = next;
  }
}

int ZQVFeatureRegistry::Count() { return Handles().Count(); }
