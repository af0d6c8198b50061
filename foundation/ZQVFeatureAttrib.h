#pragma once
// Feature ownership attributes: on a face of the caller's body, the recognised features that own
// the face, so that a recogniser finds the features (of a kind) of a face without searching the
// feature lists.
//
// - "ZQV_ATTRIBUTE" (ZQVFeatureAttrib): attached to the top and bottom faces of every feature a
//   recogniser accepts, taken off again when a feature is dropped, merged or deleted.
// - "ZQV_PRE_PROPAG_ATTRIB" (ZQVPrePropagAttrib): the same record, written only by the wall
//   stage for the walls it finds before the face-by-face propagation.
//
// An attribute lists its features in attach order, each once, and does not own them. A face
// carries an attribute only while some feature is recorded in it: removing its last feature
// takes it off the face and deletes it. Whoever drops a list of features detaches both types.
#include "features/ZQVEntity.h"
#include "foundation/LumoList.h"
#include "foundation/ZQVAttribType.h"
#include "framework/mil/MODAttrib.h"
#include "framework/mil/MODFace.h"

class ZQVFeatureData;

// The operations of one ownership attribute type; Self is the attribute class, which names the
// type (kTypeName) and says whether detaching reads all four entity lists of a feature or only
// its top and bottom ones (kDetachesAllEntities).
template <class Self>
class ZQVFeatureOwnerAttrib : public MOD_ATTRIB {
public:
  // Attaches an empty attribute to the entity (see ZQVAttribType::Attach).
  ZQVFeatureOwnerAttrib(const QVENTITY& entity, MOD_ATTRIB_DEF* def) : MOD_ATTRIB(entity, def) {}
  ~ZQVFeatureOwnerAttrib() override = default;

  // Defines the type for a session (entity: any entity of its body) unless it is defined;
  // every session that defines it deletes it again.
  static void DefineType(const QVENTITY& entity);
  // Ends the session's use of the type; the last session's call deletes the definition, which
  // takes every attribute of the type off its face.
  static void DeleteType();

  // The face's attribute; null when the type is not defined or the face has none.
  static Self* Find(const MOD_FACE& face);
  // Records the feature on the face (once) and answers the face's attribute, which is created
  // when the face has none; null when no attribute could be attached. A null feature only
  // makes sure the attribute exists.
  static Self* AddFeatureToFace(const MOD_FACE& face, ZQVFeatureData* feature);
  // AddFeatureToFace for the face of every face record, in order.
  static void AddFeatureToFaces(const LumoList<ZQVEntity*>& entities, ZQVFeatureData* feature);
  // Records every non-null feature on its top and bottom faces.
  static void AttachFeatures(const LumoList<ZQVFeatureData*>& features);
  // Forgets the feature on the face; the attribute goes when that leaves it empty.
  static void RemoveFeatureFromFace(const MOD_FACE& face, ZQVFeatureData* feature);
  static void RemoveFeatureFromFaces(const LumoList<ZQVEntity*>& entities, ZQVFeatureData* feature);
  // Forgets the feature on the faces of its entity lists (top and bottom, or all four).
  static void DetachFeature(ZQVFeatureData* feature);
  static void DetachFeatures(const LumoList<ZQVFeatureData*>& features);
  // Appends the features recorded on the face that are a kind of kind, in their order; 0 when
  // the face has no attribute, else 1 when out is not empty.
  static int AppendFeaturesOfKind(const MOD_FACE& face, int kind, LumoList<ZQVFeatureData*>& out);

  // out becomes a copy of the features, in their order.
  void GetFeatures(LumoList<ZQVFeatureData*>& out) const;
  // Removes the first occurrence of the feature; nothing when it is not recorded.
  void RemoveFeature(ZQVFeatureData* feature);

private:
  static ZQVAttribType type_;
  LumoList<ZQVFeatureData*> features_;
};

class ZQVFeatureAttrib final : public ZQVFeatureOwnerAttrib<ZQVFeatureAttrib> {
public:
  static constexpr const char* kTypeName = "ZQV_ATTRIBUTE";
  static constexpr bool kDetachesAllEntities = true;
  using ZQVFeatureOwnerAttrib::ZQVFeatureOwnerAttrib;
};

class ZQVPrePropagAttrib final : public ZQVFeatureOwnerAttrib<ZQVPrePropagAttrib> {
public:
  static constexpr const char* kTypeName = "ZQV_PRE_PROPAG_ATTRIB";
  static constexpr bool kDetachesAllEntities = false;
  using ZQVFeatureOwnerAttrib::ZQVFeatureOwnerAttrib;
};
