// The top-face recogniser's instance, static state, face attribute, queries and caches. The
// classification itself (RecognizeTopFaces) and the opposite-face tests live in their own files.
#include "analysis/ZQVTopFaceRecognizer.h"

#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVStatics.h"
#include "foundation/ZQVUtil.h"
#include "framework/mil/MODAttrib.h"
#include "framework/mil/MODCoedge.h"
#include "framework/util/QVCodes.h"

// These three statics exist apart from the instance. instance_ is set by CreateInstance and reset
// on destruction, attribDef_ lives from the constructor to ReleaseOwnedObjects, and
// stampRecogMode_ keeps its value from one region to the next until SetStampRecogMode changes it.
ZQVTopFaceRecognizer* ZQVTopFaceRecognizer::instance_ = nullptr;
MOD_ATTRIB_DEF* ZQVTopFaceRecognizer::attribDef_ = nullptr;
int ZQVTopFaceRecognizer::stampRecogMode_ = 0;

namespace {
using FaceList = ZQVTopFaceRecognizer::FaceList;
using PointList = ZQVTopFaceRecognizer::PointList;

const char kFaceAttribName[] = "NUV_ZQV_FACE_ATTRIBUTE";

// Empties out and appends from; nothing when out is from itself (the list assignment does both).
template <class L>
void CopyList(const L& from, L& out) {
  out = from;
}

// 0 for an empty set (out untouched), else 1 and a copy.
template <class L>
int CopyIfAny(const L& from, L& out) {
  // On 0 the caller's list still holds whatever it held before, so test the result before reading
  // it.
  if (from.Count() == 0) return 0;
  CopyList(from, out);
  return 1;
}

// The heap list stored under face, or null when the face has no entry.
template <class L>
const L* StoredList(const LumoMap<QVFACE, L*>& map, const MOD_FACE& face) {
  // A null list stored under the face looks the same as a missing entry, so CopyStoredList answers
  // 0 for both.
  L* const* value = map.Lookup(face.entity());
  return value ? *value : nullptr;
}

// 0 when the face has no entry (out untouched), else 1 and a copy of its list.
template <class L>
int CopyStoredList(const LumoMap<QVFACE, L*>& map, const MOD_FACE& face, L& out) {
  const L* stored = StoredList(map, face);
  if (!stored) return 0;
  CopyList(*stored, out);
  return 1;
}

// The static clue list of a feature type, or null for a type without one.
FaceList* ClueList(int featureType) {
  switch (featureType) {
    case 1: return &ZQVTopFaceWallClueFaces;
    case 3: return &ZQVTopFaceBendClueFaces;
    case 6: return &ZQVTopFaceFlangeClueFaces;
    case 7: return &ZQVTopFaceStampClueFaces;
    default: return nullptr;
  }
}

// For lists that own their elements through raw pointers. Deleting null is harmless, which matters
// for faceBoxes_, where a face without a box has a null element.
template <class L>
void DeleteElementsAndClear(L& list) {
  for (int i = 0; i < list.Count(); ++i) delete list[i];
  list.Clear();
}
} // namespace

// --- the instance

ZQVTopFaceRecognizer::ZQVTopFaceRecognizer(const FaceList& faces, const QVFACE& reference,
                                           double thickness)
    : thickness_(thickness) {
  // Must be filled before the classification: the walk uses this list, and RemoveFaceAttributes
  // finds the attributes to remove through it.
  inputFaces_ = faces;
  // The type must exist before RecognizeTopFaces runs. Without it SetFaceCategory attaches nothing
  // and every face would read as category -1 during the growth.
  if (!attribDef_) attribDef_ = MOD_ATTRIB_DEF::define_attrib_type(kFaceAttribName, reference);
  try {
    RecognizeTopFaces(reference, thickness);
  } catch (...) {
    // No destructor runs for an object whose constructor throws: free what was built.
    ReleaseOwnedObjects();
    // Rethrowing keeps CreateInstance from reaching its assignment, so instance_ stays null after
    // a failed classification.
    throw;
  }
}

ZQVTopFaceRecognizer::~ZQVTopFaceRecognizer() {
  ReleaseOwnedObjects();
  if (instance_ == this) instance_ = nullptr;
}

void ZQVTopFaceRecognizer::ReleaseOwnedObjects() {
  // The attributes go first, because their removal needs both inputFaces_ and attribDef_. If
  // either were cleared earlier, the loop would find nothing and the attributes would stay on the
  // faces.
  RemoveFaceAttributes();
  delete attribDef_;
  // Null makes the static attribute functions do nothing between regions and lets the next
  // constructor define the type again.
  attribDef_ = nullptr;
  inputFaces_.Clear();
  topFaces_.Clear();
  bottomFaces_.Clear();
  pointCache_.DeleteValuesAndClear();
  // This map, boundarySamples_ and faceEdges_ hold unique_ptr values, so they need no
  // DeleteValuesAndClear, unlike the raw-pointer maps around them.
  gridSamples_.Clear();
  boundarySamples_.Clear();
  faceEdges_.Clear();
  // StoreListCopy makes a separate heap list for each map, so a result stored in both the
  // confirmed and the found map is two lists, and each map deletes its own.
  topOpposites_.DeleteValuesAndClear();
  bottomOpposites_.DeleteValuesAndClear();
  confirmedOpposites_.DeleteValuesAndClear();
  foundOpposites_.DeleteValuesAndClear();
  unconfirmedOpposites_.DeleteValuesAndClear();
  nullRadiusEdges_.DeleteValuesAndClear();
  DeleteElementsAndClear(multiThicknessRecords_);
  DeleteElementsAndClear(faceBoxes_);
  // The pairing step deletes the group lists when it completes; these are the ones a failure
  // part-way left.
  DeleteFaceGroups();
}

ZQVTopFaceRecognizer* ZQVTopFaceRecognizer::CreateInstance(const FaceList& faces,
                                                           const QVFACE& reference,
                                                           double thickness) {
  // To classify another region, call DestroyInstance first; otherwise the caller gets the results
  // of the earlier faces, reference and thickness.
  if (instance_) return instance_;
  // The pointer is published only after the classification has returned, so that the
  // utilities the classification calls see no instance.
  ZQVTopFaceRecognizer* created = new ZQVTopFaceRecognizer(faces, reference, thickness);
  instance_ = created;
  return created;
}

ZQVTopFaceRecognizer* ZQVTopFaceRecognizer::GetInstance() { return instance_; }

void ZQVTopFaceRecognizer::DestroyInstance() {
  // Harmless without an instance, since deleting null does nothing. While ReleaseOwnedObjects
  // runs, instance_ still names the object; the destructor resets it afterwards.
  ZQVTopFaceRecognizer* doomed = instance_;
  delete doomed;
  instance_ = nullptr;
}

// --- static state

void ZQVTopFaceRecognizer::SetClueFaces(int featureType, const FaceList& faces) {
  if (FaceList* clues = ClueList(featureType)) CopyList(faces, *clues);
}

void ZQVTopFaceRecognizer::SetFacesToRemoveDefinitely(const FaceList& faces) {
  CopyList(faces, ZQVTopFaceFacesToRemove);
}

// Install the mode before CreateInstance: RecognizeTopFaces reads it once at its start and passes
// it to the progress object.
void ZQVTopFaceRecognizer::SetStampRecogMode(const int& mode) { stampRecogMode_ = mode; }

int ZQVTopFaceRecognizer::GetStampRecogMode() { return stampRecogMode_; }

void ZQVTopFaceRecognizer::SetOffsetTolerance(const ZQVOffsetTolerance& tolerance) {
  ZQVTopFaceOffsetTolerance = tolerance;
}

void ZQVTopFaceRecognizer::GetOffsetTolerance(ZQVOffsetTolerance& out) {
  out = ZQVTopFaceOffsetTolerance;
}

void ZQVTopFaceRecognizer::GetClueFaces(int featureType, FaceList& out) {
  if (const FaceList* clues = ClueList(featureType)) CopyList(*clues, out);
}

void ZQVTopFaceRecognizer::GetFacesToRemoveDefinitely(FaceList& out) {
  CopyList(ZQVTopFaceFacesToRemove, out);
}

void ZQVTopFaceRecognizer::GetAllClueFaces(FaceList& out) {
  // Each type listed here must have a case in ClueList, whose null result would be dereferenced. A
  // face that is both a wall and a bend clue appears once, at its wall position. Nothing is
  // emptied first, which is why RecognizeTopFaces clears clueFaceUnion_ before the call.
  for (int type : {1, 3, 6, 7}) out.AppendUnique(*ClueList(type));
}

// --- "NUV_ZQV_FACE_ATTRIBUTE"

ZQVFaceAttrib* ZQVTopFaceRecognizer::GetFaceAttribute(const MOD_FACE& face) {
  if (!attribDef_) return nullptr;
  // The cast gives null when the lookup finds nothing or an attribute of another class;
  // GetFaceCategory turns that null into -1.
  return dynamic_cast<ZQVFaceAttrib*>(MILAttrib::FindAttrib(face.entity(), attribDef_));
}

ZQVFaceAttrib* ZQVTopFaceRecognizer::SetFaceCategory(const MOD_FACE& face, int code) {
  if (!attribDef_) return nullptr;
  // A face is recoded as the stages proceed, for example from side to bottom. Dropping the old
  // attribute first leaves one code per face and keeps the lookup below from finding the old one.
  RemoveFaceAttribute(face);
  auto* attrib = new ZQVFaceAttrib(face.entity(), attribDef_);
  // Looking the new attribute up again tells whether it really was attached to the face. If not,
  // nothing else owns it, so it is deleted here.
  if (MILAttrib::FindAttrib(face.entity(), attribDef_) != attrib) {
    delete attrib;
    return nullptr;
  }
  attrib->SetValue(code);
  return attrib;
}

void ZQVTopFaceRecognizer::SetFaceCategoryOfList(const FaceList& faces, int code) {
  for (int i = 0; i < faces.Count(); ++i) SetFaceCategory(faces[i], code);
}

void ZQVTopFaceRecognizer::RemoveFaceAttribute(const MOD_FACE& face) {
  MOD_ATTRIB* attrib = attribDef_ ? MILAttrib::FindAttrib(face.entity(), attribDef_) : nullptr;
  if (!attrib) return;
  MOD_ATTRIB::cleanup_attrib(face.entity(), attribDef_);
  delete attrib;
}

void ZQVTopFaceRecognizer::RemoveFaceAttributes() {
  for (int i = 0; i < inputFaces_.Count(); ++i) RemoveFaceAttribute(inputFaces_[i]);
}

// --- classification queries

void ZQVTopFaceRecognizer::GetTopFaces(FaceList& out) const { CopyList(topFaces_, out); }

void ZQVTopFaceRecognizer::GetBottomFaces(FaceList& out) const { CopyList(bottomFaces_, out); }

int ZQVTopFaceRecognizer::IsTopFace(const MOD_FACE& face) const {
  return topFaces_.Find(face.entity());
}

int ZQVTopFaceRecognizer::IsBottomFace(const MOD_FACE& face) const {
  return bottomFaces_.Find(face.entity());
}

void ZQVTopFaceRecognizer::GetOppositeFaces(const MOD_FACE& face, FaceList& out) const {
  CopyStoredList(confirmedOpposites_, face, out);
}

FaceList ZQVTopFaceRecognizer::GetOppositeFacesByValue(const MOD_FACE& face) const {
  // Starting from an empty list means a face without an entry yields an empty result, not
  // leftovers from the caller.
  FaceList out;
  GetOppositeFaces(face, out);
  return out;
}

void ZQVTopFaceRecognizer::GetOppositeFacesOfList(const FaceList& faces, FaceList& out) const {
  // Results accumulate over the list: if A has opposites X and Y, and B has Y and Z, out gains X,
  // Y and Z. Faces without an entry add nothing.
  for (int i = 0; i < faces.Count(); ++i)
    if (const FaceList* opposite = StoredList(confirmedOpposites_, faces[i]))
      out.AppendUnique(*opposite);
}

void ZQVTopFaceRecognizer::GetOppositeFacesOrRelaxed(const MOD_FACE& face, FaceList& out) const {
  // The choice depends on whether a confirmed entry exists, not on its content: an empty confirmed
  // list still wins over the found one.
  if (!CopyStoredList(confirmedOpposites_, face, out)) CopyStoredList(foundOpposites_, face, out);
}

int ZQVTopFaceRecognizer::GetUnconfirmedOppositeFaces(const MOD_FACE& face, FaceList& out) const {
  return CopyStoredList(unconfirmedOpposites_, face, out);
}

void ZQVTopFaceRecognizer::CopyUnconfirmedOppositeFaces(const MOD_FACE& face, FaceList& out) const {
  CopyStoredList(unconfirmedOpposites_, face, out);
}

int ZQVTopFaceRecognizer::GetNullRadiusBendFaces(FaceList& out) const {
  return CopyIfAny(nullRadiusBendFaces_, out);
}

int ZQVTopFaceRecognizer::GetNullRadiusToroidalFaces(FaceList& out) const {
  return CopyIfAny(nullRadiusToroidalFaces_, out);
}

int ZQVTopFaceRecognizer::GetNullRadiusSplineFaces(FaceList& out) const {
  return CopyIfAny(nullRadiusSplineFaces_, out);
}

int ZQVTopFaceRecognizer::GetNullRadiusBendEdges(const MOD_FACE& face, EdgeList& out) const {
  return CopyStoredList(nullRadiusEdges_, face, out);
}

int ZQVTopFaceRecognizer::IsNullRadiusFace(const MOD_FACE& face) const {
  const QVFACE& f = face.entity();
  return nullRadiusBendFaces_.Find(f) || nullRadiusToroidalFaces_.Find(f) ||
                 nullRadiusSplineFaces_.Find(f)
             ? 1
             : 0;
}

int ZQVTopFaceRecognizer::IsPairedSplineFace(const MOD_FACE& face) const {
  return freeFormPairedFaces_.Find(face.entity());
}

int ZQVTopFaceRecognizer::GetMultipleThicknessFaces(FaceList& out) const {
  return CopyIfAny(multiThicknessFaces_, out);
}

int ZQVTopFaceRecognizer::GetMultipleThicknessFacesForMultiple(int multiple, FaceList& out) const {
  // With records (A, B, 2), (C, D, 2) and (E, F, 3), multiple 2 adds A and C. The result is 1 even
  // if both were already in out.
  int found = 0;
  for (int i = 0; i < multiThicknessRecords_.Count(); ++i) {
    const ZQVMultiThicknessRecord* record = multiThicknessRecords_[i];
    if (!record || record->multiple != multiple) continue;
    out.AddUnique(record->firstFace);
    found = 1;
  }
  return found;
}

int ZQVTopFaceRecognizer::GetMultipleThicknessPartners(const MOD_FACE& face, FaceList& out,
                                                       int multiple) const {
  // The face may be on either side of a record: with (A, B, 2) and (C, A, 2), asking for A at
  // multiple 2 adds B and C.
  int found = 0;
  for (int i = 0; i < multiThicknessRecords_.Count(); ++i) {
    const ZQVMultiThicknessRecord* record = multiThicknessRecords_[i];
    if (!record || record->multiple != multiple) continue;
    if (record->firstFace == face.entity()) {
      out.AddUnique(record->secondFace);
      found = 1;
    } else if (record->secondFace == face.entity()) {
      out.AddUnique(record->firstFace);
      found = 1;
    }
  }
  return found;
}

int ZQVTopFaceRecognizer::IsMultipleThicknessFace(const MOD_FACE& face) const {
  return multiThicknessFaces_.Find(face.entity());
}

// When this is 1, RecognizeTopFaces returned right after copying the input faces to the top faces,
// so no opposite, null-radius or multiple-thickness faces were sought.
int ZQVTopFaceRecognizer::IsSheetBody() const { return sheetBody_; }

double ZQVTopFaceRecognizer::GetThickness() const { return thickness_; }

void ZQVTopFaceRecognizer::GetFacesWithOppositeFaces(FaceList& out) const {
  // RecognizeTopFaces calls this before the confirmed map is made symmetric, so an entry A with
  // list B must yield both A and B here. Otherwise B could be sorted as unpaired. An entry with a
  // null or empty list does not count its key as paired.
  for (const auto* e = confirmedOpposites_.First(); e; e = e->next()) {
    const FaceList* opposite = e->value();
    if (!opposite || opposite->Count() == 0) continue;
    out.AddUnique(e->key());
    out.AppendUnique(*opposite);
  }
}

// --- caches

ZQVTopFaceRecognizer::FacePropertyMap& ZQVTopFaceRecognizer::GetFacePropertyMap() {
  return faceProperties_;
}

void ZQVTopFaceRecognizer::ComputeFaceProperty(const MOD_FACE& face, ZQVFaceProperty& property) {
  const MILFace milFace(face.entity());
  property.surfaceType = milFace.GetSimplifiedSurfaceType2();
  // For other surface kinds the normal keeps the value it had on entry, so check surfaceType
  // before using it.
  if (property.surfaceType == QV_KIND_PLANE) property.normal = milFace.planar_normal();
  faceProperties_[face.entity()] = property;
}

ZQVFaceProperty ZQVTopFaceRecognizer::GetFaceProperty(const MOD_FACE& face) {
  const ZQVFaceProperty* cached = faceProperties_.Lookup(face.entity());
  if (cached && cached->surfaceType != ZQVFaceProperty::kNotComputed) return *cached;
  ZQVFaceProperty property;
  ComputeFaceProperty(face, property);
  return property;
}

int ZQVTopFaceRecognizer::IsPlanarInRegion(const MOD_FACE& face) {
  // Answers 0 even for a plane while the constructor is classifying, because the instance is not
  // yet published; code running then has to use GetFaceProperty.
  ZQVTopFaceRecognizer* classification = GetInstance();
  if (!classification) return 0;
  return classification->GetFaceProperty(face).surfaceType == QV_KIND_PLANE ? 1 : 0;
}

void ZQVTopFaceRecognizer::GetPointOnFaceCached(QVPosition& out, const MOD_FACE& face) {
  // The reference is to the map's own slot, so the new position is stored by the assignment below.
  // If computing the point throws, the slot stays null and the next call tries again.
  QVPosition*& cached = pointCache_[face.entity()];
  if (!cached) cached = new QVPosition(face.getPointOnFace());
  out = *cached;
}

void ZQVTopFaceRecognizer::CollectLoopStartPoints(const MILEntList& loops, PointList& out) {
  // Nothing here frees the positions, so whoever owns out must delete them. A face with a
  // four-edged outer loop and a hole of one edge gives 4 + 1 = 5 points.
  for (int i = 0; i < loops.Count(); ++i) {
    MILEntList coedges;
    MOD_LOOP(QVLOOP(loops.GetAt(i))).all_coedges(coedges);
    for (int k = 0; k < coedges.Count(); ++k)
      HandOver(new QVPosition(MOD_COEDGE(QVCOEDGE(coedges.GetAt(k))).start_pos()), out);
  }
}
