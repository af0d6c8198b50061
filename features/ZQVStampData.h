#pragma once
// Stamps: everything a stamp of any kind has (supports with their top-support-face tags as
// orientations, the top support faces and their tags, the sharp flag and edges, the faces the
// pocket filling must leave out, and the five stamp measures), and the kinds that only fix the
// kind code. The bridge and the louver, which have members of their own, have their own files.
#include "features/ZQVFeatureData.h"
#include "features/ZQVSupportList.h"

class ZQVStampData : public ZQVKindOf<ZQVFeatureData, ZQV_FEATURE_STAMP> {
 public:
  // Deletes the tag ints and unlinks the stamp from its supports.
  ~ZQVStampData() override;

  // Every stamp answers its own kind's code; no object answers the family code 7.
  ZQVFeatureType GetFeatureType() const override = 0;
  void RemoveFeature(ZQVFeatureData* feature) override;

  void GetSupportFeatures(LumoList<ZQVFeatureData*>& features, LumoList<int*>& orientations) const {
    supports_.Get(features, orientations);
  }
  // Replaces the supports and their orientations; the stamp becomes a child of each support.
  void SetSupportFeatures(const LumoList<ZQVFeatureData*>& features,
                          const LumoList<int*>& orientations) {
    supports_.Replace(this, features, orientations);
  }
  // Copies of the top support faces and their tags (the ints stay the stamp's).
  void GetTopSupportFaces(LumoEntList<QVFACE>& faces, LumoList<int*>& tags) const;
  // Replaces both; the stamp owns the new ints, the former ones are not deleted.
  void SetTopSupportFaces(const LumoEntList<QVFACE>& faces, const LumoList<int*>& tags);

  int IsSharp() const { return sharp_; }
  void SetIsSharp(int sharp) { sharp_ = sharp; }
  // The sharp edges on the top side and on the bottom side.
  void GetSharpEdges(LumoEntList<QVEDGE>& edges1, LumoEntList<QVEDGE>& edges2) const;
  void SetSharpEdges(const LumoEntList<QVEDGE>& edges1, const LumoEntList<QVEDGE>& edges2);
  // Faces the pocket-based filling removes from the pocket faces before classifying them.
  LumoEntList<QVFACE> GetExcludedFaces() const { return excludedFaces_; }
  void SetExcludedFaces(const LumoEntList<QVFACE>& faces) { excludedFaces_ = faces; }

  double GetPunchRadius() const { return punchRadius_; }
  void SetPunchRadius(double value) { punchRadius_ = value; }
  double GetDieRadius() const { return dieRadius_; }
  void SetDieRadius(double value) { dieRadius_ = value; }
  double GetRoundingRadius() const { return roundingRadius_; }
  void SetRoundingRadius(double value) { roundingRadius_ = value; }
  double GetStampDepth() const { return depth_; }
  void SetStampDepth(double value) { depth_ = value; }
  double GetTaperAngle() const { return taperAngle_; }
  void SetTaperAngle(double value) { taperAngle_ = value; }

 protected:
  ZQVStampData() = default;

 private:
  ZQVOrientedSupports supports_;
  LumoEntList<QVFACE> topSupportFaces_;
  LumoList<int*> topSupportTags_;
  int sharp_ = 0;
  LumoEntList<QVEDGE> sharpEdges1_;
  LumoEntList<QVEDGE> sharpEdges2_;
  LumoEntList<QVFACE> excludedFaces_;
  double punchRadius_ = 0.0;
  double dieRadius_ = 0.0;
  double roundingRadius_ = 0.0;
  double depth_ = 0.0;
  double taperAngle_ = 0.0;
};

// A stamp kind that adds nothing but its code.
template <int Code>
using ZQVStampKind = ZQVKindOf<ZQVStampData, Code>;

class ZQVBeadStampData : public ZQVStampKind<ZQV_FEATURE_BEAD_STAMP> {};
class ZQVCurveStampData : public ZQVStampKind<ZQV_FEATURE_CURVE_STAMP> {};
class ZQVPointStampData : public ZQVStampKind<ZQV_FEATURE_POINT_STAMP> {};
class ZQVSurfaceStampData : public ZQVStampKind<ZQV_FEATURE_SURFACE_STAMP> {};
class ZQVRibData : public ZQVStampKind<ZQV_FEATURE_RIB> {};
class ZQVFlangedHoleData : public ZQVStampKind<ZQV_FEATURE_FLANGED_HOLE> {};
class ZQVFlangedCutoutData : public ZQVStampKind<ZQV_FEATURE_FLANGED_CUTOUT> {};
class ZQVUserStampData : public ZQVStampKind<ZQV_FEATURE_USER_STAMP> {};
