#pragma once
// The process-wide registry of the handles the library hands out: which handle stands for which
// feature. It owns the handles it created until Clear or RemoveFeatures deletes them; the
// features stay the recognition session's. One registry serves every session of the process; it
// starts empty and makes its hash table at the first registration.
#include "foundation/LumoList.h"

class ZQVFeature;
class ZQVFeatureData;

class ZQVFeatureRegistry {
 public:
  ZQVFeatureRegistry() = delete;

  // A new handle of the feature's kind for every feature of a wrapped kind (null entries and
  // other kinds, such as chamfers, are skipped), registered in place of any handle the feature
  // had (that one is not deleted and is no longer the registry's).
  static LumoList<ZQVFeature*> CreateFeatures(const LumoList<ZQVFeatureData*>& features);
  // The registered handles of the features, in their order, each once; features without a
  // handle are left out. Empty while the registry is empty.
  static LumoList<ZQVFeature*> DataToWrappers(const LumoList<ZQVFeatureData*>& features);
  // The features of the registered handles, in their order, each once; handles the registry did
  // not create (and null handles) are left out.
  static LumoList<ZQVFeatureData*> WrappersToData(const LumoList<ZQVFeature*>& handles);
  // Deletes every registered handle and empties the registry.
  static void Clear();
  // Deletes the handles of the listed features and takes them out of the registry; the handles
  // of other features stay registered.
  static void RemoveFeatures(const LumoList<ZQVFeatureData*>& features);
  // Number of registered features (a feature looked up without a handle counts too).
  static int Count();
};
