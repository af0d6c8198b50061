// The sheet a stamp sits on: its top support faces, taken from candidate faces on either side
// of the sheet, and its supports, the features that own those faces. Each top support face
// carries a tag (-1 reached as a top face, 1 as the opposite face of a bottom face), and each
// support keeps as its orientation a copy of the tag of the face it was found through.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVStampData.h"
#include "features/ZQVSupportList.h"
#include "foundation/LumoDistinct.h"
#include "foundation/ZQVFeatureAttrib.h"
#include "foundation/ZQVHandOver.h"
#include "foundation/ZQVUtil.h"
#include "framework/util/QVCodes.h"
#include "stamps/ZQVStampRecognizer.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using FeatureList = LumoList<ZQVFeatureData*>;
using TagList = LumoList<int*>;

constexpr int kTopFaceTag = -1;
constexpr int kOppositeFaceTag = 1;

// Tag ints made for a stamp. Until the stamp takes them they are nobody's: the holder deletes
// those it still holds, so that a failed allocation on the way leaves none behind.
class NewTags {
 public:
  NewTags() = default;
  NewTags(const NewTags&) = delete;
  NewTags& operator=(const NewTags&) = delete;
  ~NewTags() { DeleteInts(ints_); }

  void Add(int value) { HandOver(new int(value), ints_); }
  const TagList& Ints() const { return ints_; }
  // Forgets the ints, which belong to the stamp now.
  void Release() { ints_.Clear(); }

 private:
  TagList ints_;
};

ZQVStampData* StampOf(ZQVFeatureData* feature) {
  return feature && feature->IsAKindOf(ZQV_FEATURE_STAMP) ? static_cast<ZQVStampData*>(feature)
                                                          : nullptr;
}

bool IsPlanar(ZQVTopFaceRecognizer& recognizer, const MOD_FACE& face) {
  return recognizer.GetFaceProperty(face).surfaceType == QV_KIND_PLANE;
}

// Deletes the ints of former that the stamp's new list does not hold.
void DeleteReplacedInts(const TagList& former, const TagList& kept) {
  ForEachDistinct(former, [&kept](int* value) {
    if (!kept.Find(value)) delete value;
  });
}

// The faces and tags become the stamp's top support faces, and the former tags that the new
// list does not hold are deleted. When copying the lists fails the stamp is left without top
// support faces and its former tags are deleted; the new ones stay the caller's.
void StoreTopSupportFaces(ZQVStampData* stamp, const FaceList& faces, const TagList& tags) {
  FaceList formerFaces;
  TagList formerTags;
  stamp->GetTopSupportFaces(formerFaces, formerTags);
  try {
    stamp->SetTopSupportFaces(faces, tags);
  } catch (...) {
    stamp->SetTopSupportFaces(FaceList(), TagList());
    DeleteInts(formerTags);
    throw;
  }
  DeleteReplacedInts(formerTags, tags);
}

// 1 when the stamp drops the fillet or chamfer top support face through which it found the
// other stamp: when the two stamps share a top or bottom face, or when the face touches none of
// the stamp's planar top support faces.
bool DropsTopSupportFace(const FaceList& stampFaces, const FaceList& planarSupports,
                         ZQVFeatureData* other, const MOD_FACE& face) {
  if (!other->IsAKindOf(ZQV_FEATURE_STAMP) || !ZQVUtil::IsCflFace(face)) return false;
  FaceList otherFaces;
  ZQVUtil::GetFeatureTopAndBottomFaces(other, otherFaces);
  return ZQVUtil::IntersectFaceLists(otherFaces, stampFaces).Count() > 0 ||
         !ZQVUtil::IsAdjacentToAnyFace(face, planarSupports);
}

// Removes each dropped face, with the tag at its place, from the stamp's top support faces.
void DropTopSupportFaces(ZQVStampData* stamp, FaceList faces, TagList tags,
                         const FaceList& dropped) {
  for (int i = 0; i < dropped.Count(); ++i) {
    int at = 0;
    if (!faces.Find(dropped[i], &at)) continue;
    faces.RemoveAt(at);
    tags.RemoveAt(at);
  }
  StoreTopSupportFaces(stamp, faces, tags);
}

}  // namespace

void ZQVStampRecognizer::SetStampTopSupportFaces(ZQVFeatureData* stamp,
                                                 const LumoEntList<QVFACE>& candidates) {
  ZQVStampData* data = StampOf(stamp);
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!data || !recognizer) return;
  const bool takesFillets =
      stamp->IsAKindOf(ZQV_FEATURE_BEAD_STAMP) || stamp->IsAKindOf(ZQV_FEATURE_RIB);
  FaceList faces;
  NewTags tags;
  const auto offer = [&](const MOD_FACE& face, int tag) {
    if (faces.Find(face)) return;
    if (!IsPlanar(*recognizer, face) && !(takesFillets && ZQVUtil::IsCflFace(face))) return;
    faces.Add(face);
    tags.Add(tag);
  };
  for (int i = 0; i < candidates.Count(); ++i) {
    const MOD_FACE candidate(candidates[i]);
    if (recognizer->IsTopFace(candidate)) {
      offer(candidate, kTopFaceTag);
    } else if (recognizer->IsBottomFace(candidate)) {
      FaceList opposite;
      recognizer->GetOppositeFaces(candidate, opposite);
      for (int j = 0; j < opposite.Count(); ++j)
        if (IsFaceAdjacentToStamp(stamp, opposite[j])) offer(opposite[j], kOppositeFaceTag);
    }
  }
  StoreTopSupportFaces(data, faces, tags.Ints());
  tags.Release();
}

void ZQVStampRecognizer::SetStampSupports(const LumoList<ZQVFeatureData*>& stamps,
                                          const LumoList<ZQVFeatureData*>& notSupports) {
  for (int i = 0; i < stamps.Count() && stamps[i]; ++i)
    if (ZQVStampData* stamp = StampOf(stamps[i])) SetSupportsOfStamp(stamp, notSupports);
}

void ZQVStampRecognizer::SetSupportsOfStamp(ZQVStampData* stamp,
                                            const LumoList<ZQVFeatureData*>& notSupports) {
  FaceList own, faces, planar, dropped;
  TagList tags;
  ZQVUtil::GetFeatureTopAndBottomFaces(stamp, own);
  stamp->GetTopSupportFaces(faces, tags);
  GetPlanarFaces(faces, planar);
  FeatureList supports;
  NewTags orientations;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    const int* tag = tags[i];
    const ZQVFeatureAttrib* owners = tag ? ZQVFeatureAttrib::Find(face) : nullptr;
    if (!owners) continue;
    FeatureList features;
    owners->GetFeatures(features);
    for (int j = 0; j < features.Count(); ++j) {
      ZQVFeatureData* feature = features[j];
      if (!feature || feature == stamp) continue;
      if (DropsTopSupportFace(own, planar, feature, face))
        dropped.AddUnique(face);
      else if (!notSupports.Find(feature) && supports.AddUnique(feature))
        orientations.Add(*tag);
    }
  }
  if (dropped.Count() > 0) DropTopSupportFaces(stamp, faces, tags, dropped);
  FeatureList formerSupports;
  TagList formerOrientations;
  stamp->GetSupportFeatures(formerSupports, formerOrientations);
  stamp->SetSupportFeatures(supports, orientations.Ints());
  orientations.Release();
  DeleteInts(formerOrientations);
}

void ZQVStampRecognizer::GetPlanarFaces(const LumoEntList<QVFACE>& in, LumoEntList<QVFACE>& out) {
  ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  for (int i = 0; i < in.Count(); ++i)
    if (IsPlanar(*recognizer, in[i])) out.AddUnique(in[i]);
}

int ZQVStampRecognizer::IsFaceAdjacentToStamp(ZQVFeatureData* stamp, const MOD_FACE& face) {
  if (!stamp) return 0;
  FaceList own;
  ZQVUtil::GetFeatureTopAndBottomFaces(stamp, own);
  return ZQVUtil::IsAdjacentToAnyFace(face, own);
}
