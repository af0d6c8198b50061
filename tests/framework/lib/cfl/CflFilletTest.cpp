// Local fillet recognition over the sheet fixtures and filleted boxes: which faces are fillets,
// their kind, value, angle, radius and supports; and the faces that must not be fillets.
#include <set>

#include "tests/framework/lib/cfl/CflTestSupport.h"

namespace {
using cflt::CflSessionTest;
using cflt::Found;
using cflt::OnLBend;

const double kPi = M_PI;
// Radians. Tolerance for the angle of the conical bend, much wider than the 1e-9 used for the
// constant fillets.
const double kSmooth = 8.727e-3;

struct Expect {
  gp_Pnt onFace;
  // kind is 1 for the constant fillets listed here; the tests further down meet 2 for variable
  // fillets and 3 for chamfers. value is 1 on the inner face of a bend and 2 on the outer one, and
  // a rounded box edge counts as outer.
  int kind, value;
  double angle;
  double radius;                 // kind 1 only
  gp_Pnt support, otherSupport;  // one planar support on each side, either order
};

struct Case {
  const char* name;
  TopoDS_Shape shape;
  int fillets;  // over all faces of the body
  // May name fewer faces than fillets counts, or none: for the L sheet only the number of fillets
  // is compared.
  std::vector<Expect> expects;
};

// The one face of each side, as a set.
std::set<const void*> SupportSet(const CflFeatureData& data) {
  // Which support lands on side 1 is not fixed for these shapes, so the faces go into a set and
  // are compared by entity, without regard to side.
  EXPECT_EQ(data.support1.Count(), 1);
  EXPECT_EQ(data.support2.Count(), 1);
  return {data.support1[0].entity(), data.support2[0].entity()};
}

std::vector<Case> SheetCases() {
  const fx::Sheet s;  // t 1, r 2, base 20, leg 15, width 10
  // Offsets from a bend axis to the middle of its arc, 2 * cos 45 = 1.414 and 3 * cos 45 = 2.121.
  // The left bend of the U has its axis at x = 0, z = 3, so its inner middle is (-1.414, 5,
  // 1.586). The second bend of the Z has its axis at x = 25, z = 18.
  const double h2 = std::sqrt(2.0), h3 = 1.5 * std::sqrt(2.0);
  // The bend axis is at x = 20, z = 3. Radius 2 therefore touches the base top at z = 1 and the
  // upright at x = 22, while radius 3 touches z = 0 and x = 23. Those planes hold the support
  // points.
  const Expect lInner{OnLBend(2, 45), 1, 1, kPi / 2, 2, gp_Pnt(10, 5, 1), gp_Pnt(22, 5, 10)};
  const Expect lOuter{OnLBend(3, 45), 1, 2, kPi / 2, 3, gp_Pnt(10, 5, 0), gp_Pnt(23, 5, 10)};
  return {
      {"L t=1 r=2", fx::LProfile(s), 2, {lInner, lOuter}},
      {"U t=1 r=2",
       fx::UProfile(s),
       4,
       {lInner,
        lOuter,
        {gp_Pnt(-h2, 5, 3 - h2), 1, 1, kPi / 2, 2, gp_Pnt(10, 5, 1), gp_Pnt(-2, 5, 10)},
        {gp_Pnt(-h3, 5, 3 - h3), 1, 2, kPi / 2, 3, gp_Pnt(10, 5, 0), gp_Pnt(-3, 5, 10)}}},
      {"Z t=1 r=2: second bend inner on the upright's outer face",
       fx::ZProfile(s),
       4,
       {lInner,
        lOuter,
        {gp_Pnt(25 - h2, 5, 18 + h2), 1, 1, kPi / 2, 2, gp_Pnt(23, 5, 10), gp_Pnt(30, 5, 20)},
        {gp_Pnt(25 - h3, 5, 18 + h3), 1, 2, kPi / 2, 3, gp_Pnt(22, 5, 10), gp_Pnt(30, 5, 21)}}},
      {"open hem t=1 r=2",
       fx::OpenHem(s),
       2,
       {{gp_Pnt(22, 5, 3), 1, 1, kPi, 2, gp_Pnt(10, 5, 1), gp_Pnt(10, 5, 5)},
        {gp_Pnt(23, 5, 3), 1, 2, kPi, 3, gp_Pnt(10, 5, 0), gp_Pnt(10, 5, 6)}}},
      {"closed hem t=1: the fused fold is one half turn of radius t",
       fx::ClosedHem(s),
       1,
       {{gp_Pnt(21, 5, 1), 1, 2, kPi, 1, gp_Pnt(10, 5, 0), gp_Pnt(10, 5, 2)}}},
      {"box 10 with one top edge filleted r=2",
       cflt::FilletedBox(2, {gp_Pnt(10, 5, 10)}),
       1,
       {{gp_Pnt(8 + h2, 5, 8 + h2), 1, 2, kPi / 2, 2, gp_Pnt(5, 5, 10), gp_Pnt(10, 5, 5)}}},
      {"disc r=10 h=5 whose top rim is filleted r=1: a torus fillet",
       cflt::FilletedDisc(),
       1,
       {{gp_Pnt(0, 9 + 0.5 * h2, 4 + 0.5 * h2), 1, 2, kPi / 2, 1, gp_Pnt(0, 0, 5),
         gp_Pnt(0, 10, 2)}}},
      {"L sheet (inner surface only)", fx::LSheet(s), 1, {}},
  };
}

TEST_F(CflSessionTest, FilletsOfSheetFixtures) {
  for (const Case& c : SheetCases()) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(c.shape);
    Found found;
    cflt::Recognize(fx::FacesOf(body.get()), found);
    ASSERT_EQ(found.outcome.code(), 0);
    // Counted over the whole body, so a fillet reported on a face that no Expect names also fails
    // the case.
    EXPECT_EQ(found.features.Count(), c.fillets);
    for (const Expect& e : c.expects) {
      // The lookup goes by the face under a sample point, which keeps the test independent of the
      // order in which features are found.
      const CflFeature* f = found.Of(fx::FaceAt(body.get(), e.onFace));
      ASSERT_NE(f, nullptr) << "no fillet at " << e.onFace.X() << " " << e.onFace.Y() << " "
                            << e.onFace.Z();
      const CflEdgeShape* shape = f->GetShape();
      EXPECT_EQ(shape->kind(), e.kind);
      EXPECT_EQ(shape->value(), e.value);
      const auto* constant = dynamic_cast<const CflConstEdgeFillet*>(shape);
      ASSERT_NE(constant, nullptr);
      // A half turn is held to a tighter tolerance than the other angles. The exact comparison
      // with kPi works because the table stores that same constant.
      EXPECT_NEAR(constant->GetAngle(), e.angle, e.angle == kPi ? 1e-12 : 1e-9);
      EXPECT_NEAR(constant->radius, e.radius, 1e-9);
      const std::set<const void*> expected{fx::FaceAt(body.get(), e.support).entity(),
                                           fx::FaceAt(body.get(), e.otherSupport).entity()};
      EXPECT_EQ(SupportSet(*f->GetData()), expected);
      EXPECT_GT(f->GetData()->boundary1.Count(), 0);
      EXPECT_GT(f->GetData()->boundary2.Count(), 0);
    }
  }
}

// The features' values, as a sorted list.
std::multiset<int> Values(const LumoList<CflFeature*>& features) {
  // A multiset drops the order of the features but keeps repeats, so two features of value 1 give
  // {1, 1} and not {1}.
  std::multiset<int> values;
  for (int i = 0; i < features.Count(); ++i) values.insert(features[i]->GetShape()->value());
  return values;
}

TEST_F(CflSessionTest, ConicalBendGivesVariableFillets) {
  QVHostBody body = fx::Body(fx::ConicalBend(fx::Sheet(), 1.0, 3.0));
  Found found;
  cflt::Recognize(fx::FacesOf(body.get()), found);
  ASSERT_EQ(found.features.Count(), 2);
  // The bend has an inner and an outer conical face. Each gives one feature, and either may come
  // first in the list.
  EXPECT_EQ(Values(found.features), (std::multiset<int>{1, 2}));
  for (int i = 0; i < 2; ++i) {
    const auto* shape = dynamic_cast<const CflVariableEdgeFillet*>(found.features[i]->GetShape());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->kind(), 2);
    EXPECT_NEAR(shape->GetAngle(), kPi / 2, kSmooth);  // the span of the revolution
  }
}

// Three fillets meeting at a box corner: each is a fillet of its own; the corner patch between
// them is no fillet, so they do not chain.
TEST_F(CflSessionTest, CornerOfThreeFilletsGivesThreeLoneFillets) {
  QVHostBody body =
      fx::Body(cflt::FilletedBox(2, {gp_Pnt(5, 10, 10), gp_Pnt(10, 5, 10), gp_Pnt(10, 10, 5)}));
  const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
  Found found;
  cflt::Recognize(faces, found);
  ASSERT_EQ(found.features.Count(), 3);
  int curved = 0;
  for (int i = 0; i < faces.Count(); ++i) curved += MOD_FACE(faces[i]).IsPlanar() == 0;
  // Four curved faces against three features shows that the corner patch really exists and was
  // turned down, rather than being absent from the body.
  EXPECT_EQ(curved, 4);  // three edge fillets and the corner patch
  for (int i = 0; i < 3; ++i) {
    const CflFeature* f = found.features[i];
    EXPECT_EQ(f->GetShape()->kind(), 1);
    EXPECT_EQ(f->GetShape()->value(), 2);
    EXPECT_NEAR(dynamic_cast<const CflConstEdgeFillet*>(f->GetShape())->radius, 2.0, 1e-6);
    ASSERT_NE(f->GetChain(), nullptr);
    // A fillet without neighbours to link to still gets a chain, with itself as the only member.
    EXPECT_EQ(f->GetChain()->features().Count(), 1);
    EXPECT_EQ(f->GetData()->chainFaces.Count(), 1);
  }
}

TEST_F(CflSessionTest, BendCutAcrossChainsItsPieces) {
  QVHostBody body = fx::Body(cflt::LWithBendCutAcross());
  Found found;
  cflt::Recognize(fx::FacesOf(body.get()), found);
  // Two pieces of the inner bend face and the uncut outer one.
  ASSERT_EQ(found.features.Count(), 3);
  // The cut lies at y = 5, so sample points at y = 2 and y = 8 fall on different pieces.
  const QVFACE a = fx::FaceAt(body.get(), OnLBend(2, 45, 2)),
               b = fx::FaceAt(body.get(), OnLBend(2, 45, 8));
  CflFeature* fa = found.Of(a);
  CflFeature* fb = found.Of(b);
  ASSERT_TRUE(fa && fb);
  CflChain* chain = fa->GetChain();
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(fb->GetChain(), chain);
  EXPECT_EQ(chain->features().Count(), 2);
  EXPECT_FALSE(chain->IsClosed());
  for (const CflFeature* f : {fa, fb}) {
    const CflFeatureData& d = *f->GetData();
    EXPECT_EQ(d.chainFaces.Count(), 2);
    EXPECT_TRUE(d.chainFaces.Find(a) && d.chainFaces.Find(b));
    // GetFaceList holds the feature's own face only, while chainFaces holds the faces of both
    // pieces.
    EXPECT_EQ(d.GetFaceList().Count(), 1);
    // The cut runs across the bend, so it shortens each piece along the axis but leaves it the
    // full quarter turn.
    EXPECT_NEAR(dynamic_cast<const CflConstEdgeFillet*>(f->GetShape())->GetAngle(), kPi / 2, 1e-9);
  }
  // Sides aligned along the chain: both pieces meet the base top on the same side.
  EXPECT_EQ(fa->GetData()->support1[0], fb->GetData()->support1[0]);
  // Both pieces rest on the same base face, which the chain holds once. Their boundary edges are
  // different, one for each piece, hence two in boundary1.
  EXPECT_EQ(chain->support1.Count(), 1);
  EXPECT_EQ(chain->boundary1.Count(), 2);
  LumoEntList<QVFACE> faces;
  chain->GetFeatureFaces(faces);
  EXPECT_EQ(faces.Count(), 2);
  const CflFeature* outer = found.Of(fx::FaceAt(body.get(), OnLBend(3, 45)));
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->GetChain()->features().Count(), 1);
}

// Pieces of one bend cut along its arc support each other; the shared rail is side 2 of the
// lower-index face and side 1 of the other.
TEST_F(CflSessionTest, BendCutAlongGivesPiecesSupportingEachOther) {
  QVHostBody body = fx::Body(cflt::LWithBendCutAlong());
  Found found;
  cflt::Recognize(fx::FacesOf(body.get()), found);
  ASSERT_EQ(found.features.Count(), 3);
  // The cut is at 45 degrees; 22.5 and 67.5 are the middles of the two halves, each of which turns
  // through 45 degrees.
  const QVFACE low = fx::FaceAt(body.get(), OnLBend(2, 22.5)),
               high = fx::FaceAt(body.get(), OnLBend(2, 67.5));
  const CflFeature* fl = found.Of(low);
  const CflFeature* fh = found.Of(high);
  ASSERT_TRUE(fl && fh);
  for (const CflFeature* f : {fl, fh}) {
    EXPECT_NEAR(dynamic_cast<const CflConstEdgeFillet*>(f->GetShape())->GetAngle(), kPi / 4, 1e-9);
    // The pieces touch along a rail and not end to end, so they support each other but form two
    // separate chains.
    EXPECT_EQ(f->GetChain()->features().Count(), 1);
  }
  // The persistent tags decide which piece comes first, because the sides of the shared rail
  // depend on that order and not on which piece is nearer the base.
  const bool lowFirst = MOD_FACE(low).GetPersistentTag() < MOD_FACE(high).GetPersistentTag();
  const CflFeatureData& first = *(lowFirst ? fl : fh)->GetData();
  const CflFeatureData& second = *(lowFirst ? fh : fl)->GetData();
  EXPECT_TRUE(first.support2.Find(second.GetFace()));
  EXPECT_TRUE(second.support1.Find(first.GetFace()));
  // The lower piece keeps the base top as its other support. The side it is on follows from the
  // face order, so either one is accepted.
  EXPECT_TRUE(fl->GetData()->support1.Find(fx::FaceAt(body.get(), gp_Pnt(10, 5, 1))) ||
              fl->GetData()->support2.Find(fx::FaceAt(body.get(), gp_Pnt(10, 5, 1))));
}

TEST_F(CflSessionTest, NoFilletsWhereNoneMayBe) {
  const struct {
    const char* name;
    TopoDS_Shape shape;
    // Guards against an empty success: the body must really have this many curved faces before
    // finding no fillet means anything. The split hole has its wall cut at x = 7 and x = 13, which
    // leaves two half cylinders.
    int curvedFaces;
  } cases[] = {
      {"plate with a round hole (full cylinder wall) and a cutout", fx::PlateWithHoleAndCutout(),
       1},
      {"hemisphere: a sphere cap on a disc", cflt::Hemisphere(), 1},
      {"plate whose hole wall is split in two halves",
       lt::SplitBy(fx::PlateWithHoleAndCutout(),
                   {BRepBuilderAPI_MakeEdge(gp_Pnt(7, 15, 0), gp_Pnt(7, 15, 1)).Edge(),
                    BRepBuilderAPI_MakeEdge(gp_Pnt(13, 15, 0), gp_Pnt(13, 15, 1)).Edge()}),
       2},
      {"the L's inner bend face alone: free rails",
       lt::Compound(
           {TopoDS::Face(qv::ShapeOf(fx::FaceAt(fx::Body(fx::LProfile()).get(), OnLBend(2, 45))))}),
       1},
      {"plain plate", fx::Plate(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QVHostBody body = fx::Body(c.shape);
    const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
    int curved = 0;
    for (int i = 0; i < faces.Count(); ++i) curved += MOD_FACE(faces[i]).IsPlanar() == 0;
    EXPECT_EQ(curved, c.curvedFaces);
    Found found;
    cflt::Recognize(faces, found);
    EXPECT_EQ(found.outcome.code(), 0);
    EXPECT_EQ(found.features.Count(), 0);
  }
}

TEST_F(CflSessionTest, ControlsLimitAngleAndRadius) {
  // Both bend faces of the hem turn through a half turn, with radius 2 inside and 3 outside. An
  // angle limit thus drops both or neither, while a radius limit of 2.5 drops just the inner one.
  QVHostBody body = fx::Body(fx::OpenHem());
  const struct {
    const char* name;
    double maxAngle, minRadius;
    int fillets;
  } cases[] = {
      {"defaults: both half turns", QV_PI_2, 0.0001, 2},
      {"angle limit below a half turn", 3.0, 0.0001, 0},
      {"angle limit exactly a half turn", kPi, 0.0001, 2},
      {"min radius between the inner 2 and the outer 3", QV_PI_2, 2.5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CflFilletControls controls;
    // The limit is inclusive: pi itself keeps both fillets, 3.0 drops them. Fields not set here
    // stay at their defaults.
    controls.maxAngleConst = c.maxAngle;
    controls.minRadius = c.minRadius;
    Found found;
    cflt::Recognize(fx::FacesOf(body.get()), found, controls);
    EXPECT_EQ(found.features.Count(), c.fillets);
  }
}

TEST_F(CflSessionTest, BadInputIsSkipped) {
  QVHostBody l = fx::Body(fx::LProfile());
  QVHostBody box = fx::Body(cflt::FilletedBox(2, {gp_Pnt(10, 5, 10)}));
  const QVFACE inner = fx::FaceAt(l.get(), OnLBend(2, 45));
  // The fillet's axis is at x = 8, z = 8 with radius 2, so the middle of its arc is 8 + 1.414 in
  // both coordinates.
  const QVFACE boxFillet = fx::FaceAt(box.get(), gp_Pnt(8 + std::sqrt(2.0), 5, 8 + std::sqrt(2.0)));
  // A lookup that missed would yield a null face, and the cases below would then test something
  // other than what they name.
  ASSERT_FALSE(inner.IsNull() || boxFillet.IsNull());
  {
    Found found;
    cflt::Recognize(LumoEntList<QVFACE>(), found);
    EXPECT_EQ(found.outcome.code(), 0);
    EXPECT_EQ(found.features.Count(), 0);
  }
  {
    SCOPED_TRACE("null face, face twice, a face of another body");
    Found found;
    cflt::Recognize(fx::Faces({QVFACE(), inner, inner, boxFillet}), found);
    EXPECT_EQ(found.outcome.code(), 0);
    // Of the four entries only one gives a feature: the null is passed over, the repeat counts
    // once, and the box's face is dropped because the L's face stands before it in the list.
    ASSERT_EQ(found.features.Count(), 1);
    EXPECT_EQ(found.features[0]->GetData()->GetFace(), inner);
  }
  {
    SCOPED_TRACE("the list is appended to");
    Found found;
    // The null entry only marks that the list was not empty: the count must go from 1 to 2.
    // Found::Of must not be used on this list, since it dereferences each entry, and the deletion
    // in the destructor of Found has to accept the null.
    found.features.Add(nullptr);
    cflt::Recognize(fx::Faces({inner}), found);
    EXPECT_EQ(found.features.Count(), 2);
  }
}

TEST_F(CflSessionTest, SkipMarkedFacesSkipsAttributedFaces) {
  QVHostBody body = fx::Body(fx::UProfile());
  const LumoEntList<QVFACE> faces = fx::FacesOf(body.get());
  Found first;
  // Recognises a single face of the U, so exactly one of its four bend faces gets marked.
  cflt::Recognize(fx::Faces({fx::FaceAt(body.get(), OnLBend(2, 45))}), first);
  ASSERT_EQ(first.features.Count(), 1);
  CflAddFeatureFaceAttribs(first.features);
  CflFilletControls skip;
  skip.skipMarkedFaces = 1;
  Found again, all;
  cflt::Recognize(faces, again, skip);
  // The same marked face is found again when the flag is not set: 4 features here against 3 with
  // it. The attribute alone does not keep a face out.
  cflt::Recognize(faces, all);
  EXPECT_EQ(again.features.Count(), 3);
  EXPECT_EQ(again.Of(first.features[0]->GetData()->GetFace()), nullptr);
  EXPECT_EQ(all.features.Count(), 4);
}

TEST_F(CflSessionTest, IncludeChamfersAppendsChainedChamfersAfterFillets) {
  QVHostBody body = fx::Body(fx::ChamferedPlate(0.5));
  CflFilletControls controls;
  controls.includeChamfers = 1;
  Found found;
  cflt::Recognize(fx::FacesOf(body.get()), found, controls);
  ASSERT_EQ(found.features.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(found.features[i]->GetShape()->kind(), 3);
    ASSERT_NE(found.features[i]->GetChain(), nullptr);
    // The chamfers come out of recognition already chained, and that first chain is the session
    // chain.
    EXPECT_EQ(found.features[i]->GetChain(), found.features[i]->GetSessionChain());
  }
}

}  // namespace
