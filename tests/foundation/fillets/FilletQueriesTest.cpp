// The fillet and chamfer queries of faces recognised by the framework's local recogniser: the
// default L (inner bend kind 1 value 1 radius 2, outer value 2 radius 3, both a quarter turn),
// the U, the conical bend (kind 2), the chamfered plate (kind 3) and the L whose inner bend is
// cut across into two chained pieces.
#include <cmath>

#include "tests/foundation/fillets/FilletTestSupport.h"

namespace {
using ft::OnLBend;
using ft::Recognised;
using Fillets = cflt::CflSessionTest;

// The default bends turn the sheet by 90 degrees, which is about 1.5708 in radians.
constexpr double kQuarterTurn = M_PI / 2;
constexpr double kAngleTol = 1e-9;
// In radians, about half a degree.
constexpr double kConeAngleTol = 8.727e-3;  // the cone's span is measured, not constructed
// A negative whole number converts to int and back without loss, and it cannot be mistaken for a
// real angle, radius, kind or value. Comparing with it exactly is therefore sound.
constexpr double kUnset = -7.0;             // what outputs hold before a query

// The base class has recognised the fillets by the time these fields are looked up. The bend axis
// runs at x = 20, z = 3, so radius 2 meets the inner upright face at x = 22 and radius 3 the outer
// one at x = 23.
struct L : Recognised {
  L() : Recognised(fx::LProfile()) {}
  QVFACE inner = At(OnLBend(2)), outer = At(OnLBend(3)), baseTop = At(10, 5, 1),
         baseBottom = At(10, 5, 0), uprightInner = At(22, 5, 10), uprightOuter = At(23, 5, 10);
};

// Faces are compared by entity pointer, regardless of order. Duplicates collapse, so a test that
// cares about repeats has to check the count as well.
std::set<const void*> SetOf(const LumoEntList<QVFACE>& faces) {
  std::set<const void*> s;
  for (int i = 0; i < faces.Count(); ++i) s.insert(faces[i].entity());
  return s;
}

TEST_F(Fillets, AttributeTestsOnFacesAndLists) {
  const L l;
  ASSERT_EQ(l.features.Count(), 2);
  EXPECT_EQ(ZQVUtil::IsCflFace(l.inner), 1);
  EXPECT_EQ(ZQVUtil::IsCflFace(l.baseTop), 0);
  EXPECT_EQ(ZQVUtil::IsCflFace(MOD_FACE()), 0);

  // For an empty list the two answers differ: nothing in it carries the attribute, and nothing in
  // it lacks it.
  const struct {
    const char* name;
    LumoEntList<QVFACE> faces;
    int any, all;
  } cases[] = {
      {"empty list", {}, 0, 1},
      {"both bend faces", Faces({l.inner, l.outer}), 1, 1},
      {"a plane and a bend face", Faces({l.baseTop, l.outer}), 1, 0},
      {"planes only", Faces({l.baseTop, l.uprightInner}), 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZQVUtil::HasAnyCflFace(c.faces), c.any) << c.name;
    EXPECT_EQ(ZQVUtil::AreAllCflFaces(c.faces), c.all) << c.name;
  }

  // The inner face is already held and comes again in the input, and the outer face comes twice;
  // all of them are kept and only the plane is dropped.
  LumoEntList<QVFACE> collected = Faces({l.inner});
  ZQVUtil::CollectCflFaces(Faces({l.baseTop, l.outer, l.inner, l.outer}), collected);
  EXPECT_EQ(lt::ToVector(collected), (std::vector<QVFACE>{l.inner, l.outer, l.inner, l.outer}))
      << "appended in order, no test against out";

  // The plane contributes no entry, not even a null one, so positions in the result need not match
  // positions in the face list.
  LumoList<CflFeature*> features;
  ZQVUtil::GetCflFeaturesOfFaces(Faces({l.inner, l.baseTop, l.inner, l.outer}), features);
  ASSERT_EQ(features.Count(), 3) << "a feature once per face";
  EXPECT_EQ(features[0], l.Of(l.inner));
  EXPECT_EQ(features[1], l.Of(l.inner));
  EXPECT_EQ(features[2], l.Of(l.outer));
}

// What the shape queries of one face answer; kUnset where the output is left alone.
struct ShapeCase {
  const char* name;
  QVFACE face;
  // When this is 0, kind and value must keep the unset number, which is why a plane's row expects
  // it in both.
  int found;  // GetCflShapeKindAndValue
  int kind, value;
  double angle;   // GetCflFilletAngle answers 1 unless kUnset
  double radius;  // GetCflConstantFilletRadius answers 1 unless kUnset
};

// Every output starts at the unset number, so one comparison covers both outcomes: a query that
// answers 1 must write the expected value, and one that answers 0 must leave its output alone.
void CheckShapeQueries(const ShapeCase& c, double angleTol) {
  int kind = static_cast<int>(kUnset), value = static_cast<int>(kUnset);
  EXPECT_EQ(ZQVUtil::GetCflShapeKindAndValue(c.face, kind, value), c.found) << c.name;
  EXPECT_EQ(kind, c.kind) << c.name;
  EXPECT_EQ(value, c.value) << c.name;
  // A value of 1 counts only when a shape was found.
  EXPECT_EQ(ZQVUtil::IsCflShapeValueOne(c.face), c.found && c.value == 1 ? 1 : 0) << c.name;
  // The expected answer follows from the kind: 1 is a constant fillet and 2 a variable one. A
  // chamfer of kind 3 and an unset kind give 0 to both questions.
  EXPECT_EQ(ZQVUtil::IsCflConstantFilletFace(c.face), c.kind == 1 ? 1 : 0) << c.name;
  EXPECT_EQ(ZQVUtil::IsCflVariableFilletFace(c.face), c.kind == 2 ? 1 : 0) << c.name;
  double angle = kUnset, radius = kUnset;
  EXPECT_EQ(ZQVUtil::GetCflFilletAngle(c.face, angle), c.angle != kUnset ? 1 : 0) << c.name;
  // The tolerance comes from the caller because a cone's angle is measured, while the radius below
  // has a fixed one.
  EXPECT_NEAR(angle, c.angle, angleTol) << c.name;
  EXPECT_EQ(ZQVUtil::GetCflConstantFilletRadius(c.face, radius), c.radius != kUnset ? 1 : 0)
      << c.name;
  EXPECT_NEAR(radius, c.radius, 1e-9) << c.name;
}

TEST_F(Fillets, ShapeQueriesOfConstantFilletsPlanesAndNullFaces) {
  const L l;
  const int unset = static_cast<int>(kUnset);
  for (const ShapeCase& c : std::vector<ShapeCase>{
           {"L inner bend", l.inner, 1, 1, 1, kQuarterTurn, 2.0},
           {"L outer bend", l.outer, 1, 1, 2, kQuarterTurn, 3.0},
           {"plane", l.baseTop, 0, unset, unset, kUnset, kUnset},
           {"null face", QVFACE(), 0, unset, unset, kUnset, kUnset},
       })
    CheckShapeQueries(c, kAngleTol);
}

TEST_F(Fillets, ShapeQueriesOfVariableFilletsAndChamfers) {
  const Recognised cone(fx::ConicalBend(fx::Sheet(), 1.0, 3.0));
  const LumoEntList<QVFACE> coneFaces = ft::ConeFamilyFaces(cone.body.get());
  ASSERT_EQ(coneFaces.Count(), 2);
  std::vector<ShapeCase> cases;
  for (int i = 0; i < 2; ++i) {
    // Which cone face comes first is not fixed, so the expected value is read from the feature of
    // that face. The check after the loop makes sure that the two differ.
    const int value = cone.Of(coneFaces[i])->GetShape()->value();
    cases.push_back({"cone face", coneFaces[i], 1, 2, value, kQuarterTurn, kUnset});
  }
  EXPECT_NE(cases[0].value, cases[1].value) << "one face value 1, the other 2";
  for (const ShapeCase& c : cases) CheckShapeQueries(c, kConeAngleTol);

  // Without the second argument the recogniser leaves chamfers out and the face would have no
  // feature.
  const Recognised chamfered(fx::ChamferedPlate(0.5), true);
  // The 0.5 chamfer runs from y = 0, z = 0.5 to y = 0.5, z = 1, and its middle is at y = 0.25, z =
  // 0.75.
  const QVFACE chamfer = chamfered.At(20, 0.25, 0.75);
  ASSERT_NE(chamfered.Of(chamfer), nullptr);
  CheckShapeQueries({"chamfer", chamfer, 1, 3, 2, kUnset, kUnset}, kAngleTol);
}

TEST_F(Fillets, SupportAndChainFacesReplaceTheOutputs) {
  const L l;
  // The lists start with faces that are no support of the inner bend, so a count of 1 in each
  // shows that the old content was replaced and not extended.
  LumoEntList<QVFACE> s1 = Faces({l.outer, l.outer}), s2 = Faces({l.outer});
  ZQVUtil::GetCflSupportFacesOfFace(l.inner, s1, s2);
  ASSERT_EQ(s1.Count(), 1);
  ASSERT_EQ(s2.Count(), 1);
  // Which support face lands in which list is left open; only the pair as a whole is compared.
  EXPECT_EQ(SetOf(Faces({s1[0], s2[0]})), SetOf(Faces({l.baseTop, l.uprightInner})));
  LumoEntList<QVFACE> d1, d2;
  ZQVUtil::GetCflSupportFaces(l.Of(l.inner), d1, d2);
  EXPECT_EQ(lt::ToVector(d1), lt::ToVector(s1)) << "the same lists through the feature";
  EXPECT_EQ(lt::ToVector(d2), lt::ToVector(s2));

  // Neither call finds a fillet to report on, so the one face held before must survive both.
  LumoEntList<QVFACE> u1 = Faces({l.outer}), u2;
  ZQVUtil::GetCflSupportFacesOfFace(l.baseTop, u1, u2);
  ZQVUtil::GetCflSupportFaces(nullptr, u1, u2);
  EXPECT_EQ(u1.Count(), 1) << "no attribute, no feature: outputs untouched";
  EXPECT_EQ(u2.Count(), 0);

  const Recognised cut(cflt::LWithBendCutAcross());
  const QVFACE a = cut.At(OnLBend(2, 45, 2)), b = cut.At(OnLBend(2, 45, 8));
  // The list starts with a plane that is not in the chain; it must be gone afterwards.
  LumoEntList<QVFACE> chain = Faces({cut.At(10, 5, 1)});
  ZQVUtil::GetCflChainFaces(a, chain);
  EXPECT_EQ(SetOf(chain), SetOf(Faces({a, b}))) << "replaced by both pieces of the chain";
  EXPECT_EQ(chain.Count(), 2);
  ZQVUtil::GetCflChainFaces(cut.At(10, 5, 1), chain);
  EXPECT_EQ(chain.Count(), 2) << "a plane leaves out untouched";
}

TEST_F(Fillets, FeaturesWithTheShapeValueOfAReference) {
  const Recognised u(fx::UProfile());
  // Two bends with an inner and an outer face each make four features.
  ASSERT_EQ(u.features.Count(), 4);
  CflFeature* rightInner = u.Of(u.At(OnLBend(2)));
  // The left bend mirrors the right one about an axis at x = 0, z = 3, so its 45 degree point is
  // at x = -1.414, z = 1.586.
  CflFeature* leftInner = u.Of(u.At(-std::sqrt(2.0), 5, 3 - std::sqrt(2.0)));
  ASSERT_TRUE(rightInner && leftInner);
  // A copy of the list gets a null entry at its end, which the search has to pass over.
  LumoList<CflFeature*> candidates = u.features;
  candidates.Add(nullptr);
  LumoList<CflFeature*> out;
  ZQVUtil::CollectCflFeaturesWithSameShapeValue(rightInner, candidates, out);
  ASSERT_EQ(out.Count(), 2) << "the two inner bends, the reference among them";
  EXPECT_TRUE(out.Find(rightInner) && out.Find(leftInner));
  ZQVUtil::CollectCflFeaturesWithSameShapeValue(nullptr, candidates, out);
  EXPECT_EQ(out.Count(), 2) << "a null reference adds nothing";

  // A feature whose face lost its attribute has value 0 and matches only value 0.
  const L l;
  CflFeature* inner = l.Of(l.inner);
  CflFeature* outer = l.Of(l.outer);
  LumoList<CflFeature*> detached;
  detached.Add(outer);
  // From here on the outer feature has no attribute to read its shape value from, while the inner
  // one still has value 1. Each therefore matches only itself in the two searches below.
  ASSERT_EQ(CflRemoveFeatureFaceAttribs(detached).code(), 0);
  LumoList<CflFeature*> both, zero, one;
  both.Add(inner);
  both.Add(outer);
  ZQVUtil::CollectCflFeaturesWithSameShapeValue(outer, both, zero);
  EXPECT_EQ(zero.Count(), 1);
  EXPECT_EQ(zero[0], outer);
  ZQVUtil::CollectCflFeaturesWithSameShapeValue(inner, both, one);
  EXPECT_EQ(one.Count(), 1);
  EXPECT_EQ(one[0], inner);
}

TEST_F(Fillets, ListWithAFaceOfShapeValueOne) {
  const L l;
  const LumoEntList<QVFACE> withInner = Faces({l.baseTop, l.inner}), outerOnly = Faces({l.outer}),
                            planes = Faces({l.baseTop}), none;
  // The rows refer to the lists declared above and do not copy them, so those lists must be named
  // objects that outlive the table.
  const struct {
    const char* name;
    const LumoEntList<QVFACE>&a, &b;
    const LumoEntList<QVFACE>* expected;  // null: nothing appended
  } cases[] = {
      {"a empty: b whatever it holds", none, planes, &planes},
      {"both empty", none, none, nullptr},
      {"b empty: a", outerOnly, none, &outerOnly},
      {"both hold a value-1 face: a", withInner, withInner, &withInner},
      {"only b holds one", outerOnly, withInner, &withInner},
      {"neither holds one", outerOnly, planes, nullptr},
  };
  for (const auto& c : cases) {
    // The face put in first must stay in front, since the chosen list is appended.
    LumoEntList<QVFACE> out = Faces({l.uprightOuter});
    ZQVUtil::SelectFaceListWithCflValueOne(c.a, c.b, out);
    // A null expectation leaves just that first face. The last row is such a case: the outer bend
    // face is a fillet, but its value is 2, and with both lists filled neither qualifies.
    std::vector<QVFACE> expected{l.uprightOuter};
    if (c.expected)
      for (const QVFACE& f : lt::ToVector(*c.expected)) expected.push_back(f);
    EXPECT_EQ(lt::ToVector(out), expected) << c.name;
  }
}

TEST_F(Fillets, ChainFilletAngleCountsEachChainOnce) {
  const Recognised u(fx::UProfile());
  const QVFACE rightInner = u.At(OnLBend(2)),
               leftInner = u.At(-std::sqrt(2.0), 5, 3 - std::sqrt(2.0)), base = u.At(10, 5, 1);
  const Recognised cut(cflt::LWithBendCutAcross());
  // The cut divides only the inner bend, so a and b form one chain and the outer bend face counts
  // separately.
  const QVFACE a = cut.At(OnLBend(2, 45, 2)), b = cut.At(OnLBend(2, 45, 8)),
               cutOuter = cut.At(OnLBend(3));
  const Recognised chamfered(fx::ChamferedPlate(0.5), true);
  // In the third row b adds a quarter turn, the outer face adds another, and a adds nothing
  // because its chain was counted with b, even though the two are not next to each other in the
  // list. The sum is pi.
  const struct {
    const char* name;
    LumoEntList<QVFACE> faces;
    int result;
    double angle;
  } cases[] = {
      {"two separate fillets add up", Faces({rightInner, leftInner}), 1, M_PI},
      {"the pieces of one chain count once", Faces({a, b}), 1, kQuarterTurn},
      {"a chain and another fillet", Faces({b, cutOuter, a}), 1, M_PI},
      {"a plane first", Faces({base, rightInner}), 0, kUnset},
      {"a plane after a fillet", Faces({rightInner, base}), 0, kUnset},
      {"a chamfer", Faces({chamfered.At(20, 0.25, 0.75)}), 0, kUnset},
      {"empty list", {}, 0, 0.0},
  };
  for (const auto& c : cases) {
    // A plane after a fillet must leave the angle unset, so no partial sum may leak out. The empty
    // list also answers 0, but it does write the angle, as 0.
    double angle = kUnset;
    EXPECT_EQ(ZQVUtil::GetCflChainFilletAngle(c.faces, angle), c.result) << c.name;
    EXPECT_NEAR(angle, c.angle, kAngleTol) << c.name;
  }
}

TEST_F(Fillets, ClearingChainLinksRestoresTheRecognisedChains) {
  const Recognised cut(cflt::LWithBendCutAcross());
  CflFeature* a = cut.Of(cut.At(OnLBend(2, 45, 2)));
  CflFeature* b = cut.Of(cut.At(OnLBend(2, 45, 8)));
  ASSERT_TRUE(a && b);
  // The recogniser's own chain is remembered before the new one is made, since it is what clearing
  // has to bring back.
  CflChain* recognised = a->GetChain();
  ASSERT_NE(recognised, nullptr);
  LumoList<CflFeature*> pair;
  pair.Add(a);
  pair.Add(b);
  LumoList<CflChain*> chains;
  // The null entry in front checks that clearing passes over it; the new chain is appended behind,
  // which gives the count of 2.
  chains.Add(nullptr);
  ASSERT_EQ(CflChainChamfils(pair, chains).code(), 0);
  ASSERT_EQ(chains.Count(), 2);
  ASSERT_NE(a->GetChain(), recognised) << "chaining made the new chain current";

  // The links are cleared before the chains are deleted, so that the features no longer have the
  // new chain as their current one when it goes away.
  ZQVUtil::ClearCflChainLinks(chains);
  EXPECT_EQ(a->GetChain(), recognised);
  EXPECT_EQ(b->GetChain(), recognised);
  EXPECT_EQ(chains.Count(), 2) << "the chains stay the caller's";
  // The null entry is taken out so that only the real chain is handed over for deletion.
  chains.RemoveAt(0);
  CflDeleteChains(chains);
}

}  // namespace
