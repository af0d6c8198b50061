#pragma once
// Cross-section shapes of fillet and chamfer features. Virtual slots in this order: destructor,
// kind(), value(). Kinds: 1 constant-radius fillet, 2 variable-radius fillet, 3 chamfer.
// Values: 1 concave (the face turns its outward normal towards its centre of curvature),
// 2 convex, 3 neither.
enum CflShapeKind : int {
  CFL_CONSTANT_FILLET = 1,
  CFL_VARIABLE_FILLET = 2,
  CFL_CHAMFER = 3,
};
enum CflShapeValue : int {
  CFL_CONCAVE = 1,
  CFL_CONVEX = 2,
  CFL_NEITHER = 3,
};

class CflEdgeShape {
 public:
  virtual ~CflEdgeShape() = default;
  virtual int kind() const = 0;
  virtual int value() const { return value_; }
  // A copy of the same type, the caller's.
  virtual CflEdgeShape* Clone() const = 0;

 protected:
  explicit CflEdgeShape(int value) : value_(value) {}
  CflEdgeShape(const CflEdgeShape&) = default;

 private:
  int value_;
};

// Constant-radius fillet (cylinder, torus): the radius and the angle swept, in radians.
class CflConstEdgeFillet : public CflEdgeShape {
 public:
  CflConstEdgeFillet(double r, double angle, int value)
      : CflEdgeShape(value), radius(r), angle_(angle) {}
  int kind() const override { return CFL_CONSTANT_FILLET; }
  CflEdgeShape* Clone() const override { return new CflConstEdgeFillet(*this); }
  double GetAngle() const { return angle_; }
  double radius;  // positive

 private:
  double angle_;
};

// Variable-radius fillet (cone, free-form blend): the angle swept, in radians.
class CflVariableEdgeFillet : public CflEdgeShape {
 public:
  CflVariableEdgeFillet(double angle, int value) : CflEdgeShape(value), angle_(angle) {}
  int kind() const override { return CFL_VARIABLE_FILLET; }
  CflEdgeShape* Clone() const override { return new CflVariableEdgeFillet(*this); }
  double GetAngle() const { return angle_; }

 private:
  double angle_;
};

// Chamfer: the angles between its normal and each support's normal at the springs, in
// radians, and its width.
class CflChamferShape : public CflEdgeShape {
 public:
  CflChamferShape(double angle1, double angle2, double width, int value = CFL_CONVEX)
      : CflEdgeShape(value), angle1_(angle1), angle2_(angle2), width_(width) {}
  int kind() const override { return CFL_CHAMFER; }
  CflEdgeShape* Clone() const override { return new CflChamferShape(*this); }
  double GetAngle1() const { return angle1_; }
  double GetAngle2() const { return angle2_; }
  double GetWidth() const { return width_; }

 private:
  double angle1_, angle2_, width_;
};
