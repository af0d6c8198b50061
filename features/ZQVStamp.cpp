/*
 * Forwards calls on a stamp handle to the ZQVStampData behind it and stores no measures, faces or
 * edges itself. When Data gives null, a numeric getter answers 0 and a setter of a measure or of
 * the top support faces has no effect. The five measures share two helpers that take a member
 * pointer. The support lists go through the handle link helpers, because callers work with
 * ZQVFeature handles while the stamp data holds ZQVFeatureData pointers.
 */
#include "features/ZQVStamp.h"

#include "features/ZQVBridgeStampData.h"
#include "features/ZQVHandleLinks.h"
#include "features/ZQVLouverStampData.h"

ZQVStamp::ZQVStamp(ZQVStampData* data) : ZQVFeature(data) {}

// The destructor is pure virtual yet needs this body, because the destructor of each derived kind
// calls it.
ZQVStamp::~ZQVStamp() = default;

namespace {
// A stamp measure, 0.0 without a stamp; and its setter, nothing without a stamp.
double Measure(const ZQVStampData* data, double (ZQVStampData::*get)() const) {
  // The five measures also start at 0.0 in ZQVStampData, so a caller cannot tell a missing stamp
  // from a measure not yet set.
  return data ? (data->*get)() : 0.0;
}

void SetMeasure(ZQVStampData* data, void (ZQVStampData::*set)(double), double value) {
  if (data) (data->*set)(value);
}
}  // namespace

double ZQVStamp::GetPunchRadius() const {
  return Measure(Data<ZQVStampData>(), &ZQVStampData::GetPunchRadius);
}
double ZQVStamp::GetDieRadius() const {
  return Measure(Data<ZQVStampData>(), &ZQVStampData::GetDieRadius);
}
double ZQVStamp::GetRoundingRadius() const {
  return Measure(Data<ZQVStampData>(), &ZQVStampData::GetRoundingRadius);
}
double ZQVStamp::GetStampDepth() const {
  return Measure(Data<ZQVStampData>(), &ZQVStampData::GetStampDepth);
}
double ZQVStamp::GetTaperAngle() const {
  return Measure(Data<ZQVStampData>(), &ZQVStampData::GetTaperAngle);
}
void ZQVStamp::SetPunchRadius(double value) {
  SetMeasure(Data<ZQVStampData>(), &ZQVStampData::SetPunchRadius, value);
}
void ZQVStamp::SetDieRadius(double value) {
  SetMeasure(Data<ZQVStampData>(), &ZQVStampData::SetDieRadius, value);
}
void ZQVStamp::SetRoundingRadius(double value) {
  SetMeasure(Data<ZQVStampData>(), &ZQVStampData::SetRoundingRadius, value);
}
void ZQVStamp::SetStampDepth(double value) {
  SetMeasure(Data<ZQVStampData>(), &ZQVStampData::SetStampDepth, value);
}
void ZQVStamp::SetTaperAngle(double value) {
  SetMeasure(Data<ZQVStampData>(), &ZQVStampData::SetTaperAngle, value);
}

int ZQVStamp::IsSharp() const {
  const ZQVStampData* data = Data<ZQVStampData>();
  return data ? data->IsSharp() : 0;
}

void ZQVStamp::GetSharpEdges(LumoEntList<QVEDGE>& edges1, LumoEntList<QVEDGE>& edges2) const {
  // Without a stamp both lists keep what the caller had in them; with one, their former contents
  // are replaced.
  if (const ZQVStampData* data = Data<ZQVStampData>()) data->GetSharpEdges(edges1, edges2);
}

void ZQVStamp::GetTopSupportFaces(LumoEntList<QVFACE>& faces, LumoList<int*>& tags) const {
  if (const ZQVStampData* data = Data<ZQVStampData>()) data->GetTopSupportFaces(faces, tags);
}

void ZQVStamp::SetTopSupportFaces(const LumoEntList<QVFACE>& faces, const LumoList<int*>& tags) {
  // The stamp later frees these ints with plain delete, so each must come from new; without a
  // stamp they remain the caller's.
  if (ZQVStampData* data = Data<ZQVStampData>()) data->SetTopSupportFaces(faces, tags);
}

void ZQVStamp::GetSupportFeatures(LumoList<ZQVFeature*>& features,
                                  LumoList<int*>& orientations) const {
  GetSupportHandles(Data<ZQVStampData>(), &ZQVStampData::GetSupportFeatures, features,
                    orientations);
}

void ZQVStamp::SetSupportFeatures(const LumoList<ZQVFeature*>& features,
                                  const LumoList<int*>& orientations) {
  SetSupportHandles(Data<ZQVStampData>(), &ZQVStampData::SetSupportFeatures, features,
                    orientations);
}

// Turning a kind's data pointer into a ZQVStampData pointer needs the full class definition, hence
// the bridge and louver data headers above.
ZQVBeadStamp::ZQVBeadStamp(ZQVBeadStampData* data) : ZQVStamp(data) {}
ZQVBridgeStamp::ZQVBridgeStamp(ZQVBridgeStampData* data) : ZQVStamp(data) {}
ZQVCurveStamp::ZQVCurveStamp(ZQVCurveStampData* data) : ZQVStamp(data) {}
ZQVLouverStamp::ZQVLouverStamp(ZQVLouverStampData* data) : ZQVStamp(data) {}
ZQVPointStamp::ZQVPointStamp(ZQVPointStampData* data) : ZQVStamp(data) {}
ZQVSurfaceStamp::ZQVSurfaceStamp(ZQVSurfaceStampData* data) : ZQVStamp(data) {}
ZQVUserStamp::ZQVUserStamp(ZQVUserStampData* data) : ZQVStamp(data) {}
ZQVRib::ZQVRib(ZQVRibData* data) : ZQVStamp(data) {}
ZQVFlangedHole::ZQVFlangedHole(ZQVFlangedHoleData* data) : ZQVStamp(data) {}
ZQVFlangedCutout::ZQVFlangedCutout(ZQVFlangedCutoutData* data) : ZQVStamp(data) {}
