#pragma once
// Handles on stamps: ZQVStamp carries everything a stamp has; the library hands out its ten
// kinds, which add nothing of their own.
#include "features/ZQVFeature.h"

class ZQVStampData;
class ZQVBeadStampData;
class ZQVBridgeStampData;
class ZQVCurveStampData;
class ZQVLouverStampData;
class ZQVPointStampData;
class ZQVSurfaceStampData;
class ZQVUserStampData;
class ZQVRibData;
class ZQVFlangedHoleData;
class ZQVFlangedCutoutData;

class ZQV_API ZQVStamp : public ZQVFeature {
 public:
  ZQVStamp() = default;
  // Abstract: only the ten kinds are made.
  ~ZQVStamp() override = 0;
  // The copy stands for the same stamp.
  ZQVStamp(const ZQVStamp& other) = default;
  ZQVStamp& operator=(const ZQVStamp& other) = default;

  // The stamp's measures; 0.0 when not set or without a stamp.
  double GetPunchRadius() const;
  double GetDieRadius() const;
  double GetRoundingRadius() const;
  double GetStampDepth() const;
  double GetTaperAngle() const;
  void SetPunchRadius(double value);
  void SetDieRadius(double value);
  void SetRoundingRadius(double value);
  void SetStampDepth(double value);
  void SetTaperAngle(double value);
  // 1 when the stamp has sharp edges; 0 without a stamp.
  int IsSharp() const;
  // The sharp edges on the top side and on the bottom side.
  void GetSharpEdges(LumoEntList<QVEDGE>& edges1, LumoEntList<QVEDGE>& edges2) const;
  // The faces the stamp is seated on, each with its tag (the ints stay the stamp's).
  void GetTopSupportFaces(LumoEntList<QVFACE>& faces, LumoList<int*>& tags) const;
  void SetTopSupportFaces(const LumoEntList<QVFACE>& faces, const LumoList<int*>& tags);
  // The handles of the supports and the tag kept with each (the ints stay the stamp's).
  void GetSupportFeatures(LumoList<ZQVFeature*>& features, LumoList<int*>& orientations) const;
  // Handles the library did not hand out are dropped; the ints become the stamp's.
  void SetSupportFeatures(const LumoList<ZQVFeature*>& features,
                          const LumoList<int*>& orientations);

 protected:
  explicit ZQVStamp(ZQVStampData* data);
};

class ZQV_API ZQVBeadStamp : public ZQVStamp {
 public:
  explicit ZQVBeadStamp(ZQVBeadStampData* data = nullptr);
};

class ZQV_API ZQVBridgeStamp : public ZQVStamp {
 public:
  explicit ZQVBridgeStamp(ZQVBridgeStampData* data = nullptr);
};

class ZQV_API ZQVCurveStamp : public ZQVStamp {
 public:
  explicit ZQVCurveStamp(ZQVCurveStampData* data = nullptr);
};

class ZQV_API ZQVLouverStamp : public ZQVStamp {
 public:
  explicit ZQVLouverStamp(ZQVLouverStampData* data = nullptr);
};

class ZQV_API ZQVPointStamp : public ZQVStamp {
 public:
  explicit ZQVPointStamp(ZQVPointStampData* data = nullptr);
};

class ZQV_API ZQVSurfaceStamp : public ZQVStamp {
 public:
  explicit ZQVSurfaceStamp(ZQVSurfaceStampData* data = nullptr);
};

class ZQV_API ZQVUserStamp : public ZQVStamp {
 public:
  explicit ZQVUserStamp(ZQVUserStampData* data = nullptr);
};

class ZQV_API ZQVRib : public ZQVStamp {
 public:
  explicit ZQVRib(ZQVRibData* data = nullptr);
};

class ZQV_API ZQVFlangedHole : public ZQVStamp {
 public:
  explicit ZQVFlangedHole(ZQVFlangedHoleData* data = nullptr);
};

class ZQV_API ZQVFlangedCutout : public ZQVStamp {
 public:
  explicit ZQVFlangedCutout(ZQVFlangedCutoutData* data = nullptr);
};
