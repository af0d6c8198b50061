#pragma once
// Fillet and chamfer features of the framework's fillet recogniser. A feature owns its data
// record, its shape and its tree data. A feature handed to a caller is the caller's and is
// released with CflDeleteFeatures.
#include <memory>
#include <vector>

#include "foundation/LumoList.h"
#include "framework/lib/cfl/Cfl.h"
#include "framework/lib/cfl/CflChain.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/lib/cfl/CflFeatureData.h"
#include "framework/lib/cfl/CflFeatureFaceAttrib.h"
#include "framework/lib/cfl/CflTreeData.h"
#include "framework/mil/QVHandles.h"

class CflFeature {
 public:
  // A feature without data or shape.
  CflFeature();
  // Takes ownership of data and shape (either may be null); the tree data lists the distinct
  // edges of the data's side coedges.
  CflFeature(CflFeatureData* data, CflEdgeShape* shape);
  CflFeature(const CflFeature&) = delete;
  CflFeature& operator=(const CflFeature&) = delete;
  // Unlinks the feature from every chain. Face attributes are not touched: CflDeleteFeatures
  // detaches them first.
  virtual ~CflFeature();

  // The feature's data; null when it has none.
  CflFeatureData* GetData() const { return data_.get(); }
  // The feature's shape; null when it has none.
  CflEdgeShape* GetShape() const { return shape_.get(); }
  CflTreeData* GetTreeData() const { return tree_.get(); }
  // The feature's current chain, or null.
  CflChain* GetChain() const { return chain_; }
  // Makes chain the current chain; null restores the session chain while it lives (else none).
  void SetChain(CflChain* chain) { chain_ = chain ? chain : sessionChain_; }
  bool IsSuppressed() const { return suppressed_; }
  void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }
  // A deep copy of data, shape and tree data, not chained and not attributed; the caller's
  // (CflDeleteFeatures).
  CflFeature* Copy() const;

  // The chain the recogniser built for the feature: also its current chain.
  void SetSessionChain(CflChain* chain) { chain_ = sessionChain_ = chain; }
  CflChain* GetSessionChain() const { return sessionChain_; }

 private:
  friend class CflChain;
  void Unlink(CflChain* chain);

  std::unique_ptr<CflFeatureData> data_;
  std::unique_ptr<CflEdgeShape> shape_;
  std::unique_ptr<CflTreeData> tree_;
  std::vector<CflChain*> chains_;  // chains holding the feature
  CflChain* chain_ = nullptr;
  CflChain* sessionChain_ = nullptr;
  bool suppressed_ = false;
};
