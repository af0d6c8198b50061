#pragma once
// Base of every recognised feature's data object. The recognisers create the objects, fill their
// entity lists and parameters and link them as supports and children; the recognition session
// owns them, and callers see them only through the ZQVFeature handles.
//
// Links run both ways: a kind that sets or adds supports also adds itself to each support's
// child list. Deleting a feature unlinks it: its kind's destructor calls RemoveFeature(this) on
// its supports, the base destructor calls RemoveFeature(this) on its children. The face
// attributes that record a feature are detached by whoever deletes it, not here.
#include "features/ZQVEntity.h"
#include "features/ZQVFeatureType.h"
#include "foundation/LumoList.h"
#include "framework/util/QVGeom.h"

class ZQVFeatureData {
 public:
  ZQVFeatureData() = default;
  ZQVFeatureData(const ZQVFeatureData&) = delete;
  ZQVFeatureData& operator=(const ZQVFeatureData&) = delete;
  // Deletes the entity records of the four entity lists and unlinks every child.
  virtual ~ZQVFeatureData();

  // The kind code; bends answer 3 and flanges 6 whatever their exact kind.
  virtual ZQVFeatureType GetFeatureType() const = 0;
  // 1 for the exact kind code, its family code (3, 6 or 7) and 0; the base part answers 1 for 0.
  virtual int IsAKindOf(const ZQVFeatureType& type) const = 0;
  // 1 only for the exact kind code.
  virtual int IsATypeOf(const ZQVFeatureType& type) const = 0;

  virtual void SetChildFeatures(const LumoList<ZQVFeatureData*>& children);
  virtual void GetChildFeatures(LumoList<ZQVFeatureData*>& out) const;
  // Appends the child unless it is already one.
  virtual void AddChildFeature(ZQVFeatureData* child);
  // Removes the first occurrence; nothing when absent.
  virtual void RemoveChildFeature(ZQVFeatureData* child);
  // Forgets feature everywhere this object links to it: in the kind's support lists, then in
  // the child list. Every occurrence goes, so no stale link survives a duplicate entry.
  virtual void RemoveFeature(ZQVFeatureData* feature);
  // Writes the feature id and the four face lists at level; prefix non-zero starts the face
  // label lines with the viewer prefix.
  virtual void Dump(int level, int prefix) const;
  // The identity transform; no kind has another.
  virtual QVTransf GetTransf() const;

  int GetFeatureId() const { return id_; }
  void SetFeatureId(int id) { id_ = id; }
  int GetClueCheckFlag() const { return clueCheckFlag_; }
  void SetClueCheckFlag(int flag) { clueCheckFlag_ = flag; }

  // out becomes a copy of the list: the same records, which stay owned by this feature.
  void GetTopEntities(LumoList<ZQVEntity*>& out) const { out = top_; }
  void GetBottomEntities(LumoList<ZQVEntity*>& out) const { out = bottom_; }
  void GetLateralEntities(LumoList<ZQVEntity*>& out) const { out = lateral_; }
  void GetOtherEntities(LumoList<ZQVEntity*>& out) const { out = other_; }
  // The list becomes a copy of entities; the records then belong to this feature. Records the
  // list held before are not deleted.
  void SetTopEntities(const LumoList<ZQVEntity*>& entities) { top_ = entities; }
  void SetBottomEntities(const LumoList<ZQVEntity*>& entities) { bottom_ = entities; }
  void SetLateralEntities(const LumoList<ZQVEntity*>& entities) { lateral_ = entities; }
  void SetOtherEntities(const LumoList<ZQVEntity*>& entities) { other_ = entities; }
  // out becomes the top records followed by the bottom, lateral and other ones.
  void GetAllEntities(LumoList<ZQVEntity*>& out) const;
  // The top (0), bottom (1), lateral (2) or other (3) list itself, for walks that must not
  // allocate (deleting runs in destructors); any other k gives the other list.
  const LumoList<ZQVEntity*>& EntityList(int k) const {
    return k == 0 ? top_ : k == 1 ? bottom_ : k == 2 ? lateral_ : other_;
  }
  // Makes a face record of every face of the four lists and hands them to the top, bottom,
  // lateral and other lists, which become these records (former records are not deleted). When
  // an allocation fails the new records are deleted and the lists are as they were.
  void SetFaceEntities(const LumoEntList<QVFACE>& top, const LumoEntList<QVFACE>& bottom,
                       const LumoEntList<QVFACE>& lateral, const LumoEntList<QVFACE>& other);
  // The top, bottom, lateral and other lists exchange their records with the given lists, the
  // way to hand new records over when a failure must leave no record in no list; allocates
  // nothing.
  void SwapEntities(LumoList<ZQVEntity*>& top, LumoList<ZQVEntity*>& bottom,
                    LumoList<ZQVEntity*>& lateral, LumoList<ZQVEntity*>& other) noexcept;
  // The top and bottom lists exchange their records; allocates nothing.
  void SwapTopAndBottomEntities() noexcept { top_.Swap(bottom_); }

  // The faces of the face records of one list, in list order.
  LumoEntList<QVFACE> GetTopFaces() const;
  LumoEntList<QVFACE> GetBottomFaces() const;
  LumoEntList<QVFACE> GetLateralFaces() const;
  LumoEntList<QVFACE> GetOtherFaces() const;
  // The faces of the top, bottom, lateral and other records, in that order.
  LumoEntList<QVFACE> GetAllFaces() const;

 private:
  int id_ = -1;
  LumoList<ZQVEntity*> top_;
  LumoList<ZQVEntity*> bottom_;
  LumoList<ZQVEntity*> lateral_;
  LumoList<ZQVEntity*> other_;
  LumoList<ZQVFeatureData*> children_;
  int clueCheckFlag_ = 0;
};

// The type queries of one concrete kind: Code is its exact kind, Reported what GetFeatureType
// answers (the family code for bends and flanges), Family the class whose IsAKindOf adds the
// family codes.
template <class Base, int Code, int Reported = Code, class Family = Base>
class ZQVKindOf : public Base {
 public:
  ZQVFeatureType GetFeatureType() const override { return Reported; }
  int IsATypeOf(const ZQVFeatureType& type) const override { return type == Code; }
  int IsAKindOf(const ZQVFeatureType& type) const override {
    return type == Code || Family::IsAKindOf(type);
  }
};
