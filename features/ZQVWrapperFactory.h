#pragma once
// Makes the handle of a feature's kind.
class ZQVFeature;
class ZQVFeatureData;

class ZQVWrapperFactory {
 public:
  ZQVWrapperFactory() = delete;
  // A new handle of the class of the feature's exact kind (a cylindrical bend gets a
  // ZQVCylindricalBend, never a plain ZQVBend); null for a null feature and for kinds that have
  // no handle class (chamfers). The caller owns the handle.
  static ZQVFeature* Wrap(ZQVFeatureData* feature);
};
