#pragma once
// Handle on a chamfer feature: one chain of chamfers of a body, as the chamfer manager
// recognised it. Copies of a feature share its data, which lives until the last of them is
// destroyed. The entity records the getters list belong to the data.
#include <memory>

#include "features/ZQVFeature.h"

class SMChamferData;

class ZQV_API SMChamferFeature : public ZQVFeature {
 public:
  // A feature without data: empty lists and lengths 0.0.
  SMChamferFeature();
  // Takes ownership of data (null: a feature without data).
  explicit SMChamferFeature(SMChamferData* data);
  SMChamferFeature(const SMChamferFeature& other);
  SMChamferFeature& operator=(const SMChamferFeature& other);
  ~SMChamferFeature() override;

  // The data; null without data.
  SMChamferData* GetData() const { return data_.get(); }
  // New lists of the data's records: the edges the chamfers stand for, the chamfer faces and
  // the faces joined on each side. Changing a list changes nothing in the data.
  LumoList<ZQVEntity*> GetEdges() const;
  LumoList<ZQVEntity*> GetFaces() const;
  LumoList<ZQVEntity*> GetSupportFaces1() const;
  LumoList<ZQVEntity*> GetSupportFaces2() const;
  // The legs of the first chamfer's cross-section along the first and the second side.
  double GetLength1() const;
  double GetLength2() const;

 private:
  std::shared_ptr<SMChamferData> data_;
};
