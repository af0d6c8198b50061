// The opposite-face search of one face over its candidates: which pair test a candidate gets
// (planar, fillet pair, compatible kinds, cylinder against free-form) and what an acceptance
// records; the surface-kind classifiers behind that choice; the overlap of two anti-parallel
// faces; the unconfirmed pairs; and the symmetric closure of an opposite map.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflEdgeShape.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODEdge.h"
#include "framework/util/QVCodes.h"

namespace {

// Compatible kinds of b for each kind of a (index = kind of a, bit k = kind k of b); kinds 0
// and 7 have no row. Symmetric except that kind 6 does not pair with itself.
constexpr int kCompatibleKinds[7] = {
    0,
    (1 << 1) | (1 << 3) | (1 << 4) | (1 << 5),
    (1 << 2) | (1 << 3) | (1 << 4) | (1 << 6),
    (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
    (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5),
    (1 << 1) | (1 << 3) | (1 << 4) | (1 << 5),
    (1 << 2) | (1 << 3),
};

}  // namespace

// The strict pass: candidates already in processedFaces_ are skipped. It returns 1 when at least
// one candidate was accepted, and what opposite and pairs already hold stays in them.
int ZQVTopFaceRecognizer::FindOppositeFaces(FaceList* opposite, const MOD_FACE& face,
                                            const FaceList& candidates, FaceList& pairs,
                                            int* flag) {
  return FindOppositeFacesWith(opposite, face, candidates, pairs, flag, false);
}

// The relaxed pass also tests processed candidates and hands relaxed down to the pair tests, but
// it runs only for a face in clueFaceUnion_; for any other face it returns 0 with its outputs
// untouched.
int ZQVTopFaceRecognizer::FindOppositeFacesRelaxed(FaceList* opposite, const MOD_FACE& face,
                                                   const FaceList& candidates, FaceList& pairs,
                                                   int* flag) {
  if (!clueFaceUnion_.Find(face)) return 0;
  return FindOppositeFacesWith(opposite, face, candidates, pairs, flag, true);
}

int ZQVTopFaceRecognizer::FindOppositeFacesWith(FaceList* opposite, const MOD_FACE& face,
                                                const FaceList& candidates, FaceList& pairs,
                                                int* flag, bool relaxed) {
  if (!opposite) return 0;
  int accepted = 0;
  for (int i = 0; i < candidates.Count(); ++i) {
    const MOD_FACE candidate(candidates[i]);
    if (!relaxed && processedFaces_.Find(candidate)) continue;
    // 0 refuses the candidate, 1 is an ordinary pair and 2 a pair found only by the cylinder
    // against free-form branch. The search goes on after a hit, so one face can collect several
    // opposite faces.
    const int answer = TestOppositeCandidate(face, candidate, relaxed);
    if (answer == 0) continue;
    accepted = 1;
    opposite->AddUnique(candidate);
    // Both faces of an ordinary pair go into pairs, while a pair of answer 2 goes into
    // freeFormPairedFaces_ instead; opposite takes the candidate in both cases.
    if (answer == 1) {
      pairs.AddUnique(candidate);
      pairs.AddUnique(face);
    } else {
      freeFormPairedFaces_.AddUnique(face);
      freeFormPairedFaces_.AddUnique(candidate);
    }
    // Each acceptance overwrites the flag, so it tells the kind of the last accepted candidate:
    // answers 1 then 2 leave 0. With no acceptance it keeps the caller's value.
    if (flag) *flag = answer == 1 ? 1 : 0;
  }
  return accepted;
}

// The four branches in order; a branch whose offset test passed but whose overlap was not
// confirmed records the pair as unconfirmed and hands on to the next branch. The last two
// branches ask the same free-form offset test, which is therefore run once.
int ZQVTopFaceRecognizer::TestOppositeCandidate(const MOD_FACE& face, const MOD_FACE& candidate,
                                                bool relaxed) {
  if (IsPlanarOppositePairWith(face, candidate, relaxed)) return 1;
  if (face.IsNull() || candidate.IsNull()) return 0;
  const double t = thickness_;
  // -1 means not asked yet. The lambda runs the test at its first use and keeps the answer, so a
  // pair that fails the earlier conditions never pays for it.
  int freeForm = -1;
  const auto isFreeFormPair = [&] {
    if (freeForm < 0) freeForm = IsFreeFormOffsetPairWith(face, candidate, t, relaxed);
    return freeForm;
  };
  if (IsFilletFacePair(face, candidate) && AreCoaxialFaces(face, candidate, t) &&
      IsConicalOffsetPairWith(face, candidate, t, relaxed)) {
    if (ConfirmOverlapEitherWay(face, candidate)) return 1;
    // The record stays even when a later branch accepts the same pair, so an entry in
    // unconfirmedOpposites_ does not mean that the pair was refused.
    AddUnconfirmedOppositePair(face, candidate);
  }
  if (AreCompatibleSurfaceKinds(face, candidate) && AreCoaxialFaces(face, candidate, t) &&
      isFreeFormPair()) {
    if (ConfirmOverlapEitherWay(face, candidate)) return 1;
    AddUnconfirmedOppositePair(face, candidate);
  }
  // Unlike the branch above, this one does not ask for coaxial faces. It depends on the order of
  // the arguments: face must be the cylinder or cone and candidate the free-form face.
  if (IsKindOneThreePair(face, candidate) && isFreeFormPair()) {
    if (ConfirmOverlapEitherWay(face, candidate)) return 2;
    AddUnconfirmedOppositePair(face, candidate);
  }
  return 0;
}

int ZQVTopFaceRecognizer::ConfirmOverlapEitherWay(const MOD_FACE& a, const MOD_FACE& b) {
  // The sampling is not taken as symmetric: b is sampled against a only when a against b did not
  // confirm.
  return ConfirmOverlapBySampling(a, b, thickness_) || ConfirmOverlapBySampling(b, a, thickness_)
             ? 1
             : 0;
}

int ZQVTopFaceRecognizer::IsKindOneThreePair(const MOD_FACE& a, const MOD_FACE& b) {
  if (a.IsNull() || b.IsNull()) return 0;
  return GetFaceProperty(a).surfaceType == QV_KIND_CYLINDER_OR_CONE &&
                 GetFaceProperty(b).surfaceType == QV_KIND_FREE_FORM
             ? 1
             : 0;
}

int ZQVTopFaceRecognizer::IsFilletFacePair(const MOD_FACE& a, const MOD_FACE& b) {
  if (a.IsNull() || b.IsNull()) return 0;
  if (GetFaceProperty(a).surfaceType != QV_KIND_CYLINDER_OR_CONE ||
      GetFaceProperty(b).surfaceType != QV_KIND_CYLINDER_OR_CONE)
    return 0;
  int kindA = 0;
  int valueA = 0;
  int kindB = 0;
  int valueB = 0;
  if (!ZQVUtil::GetCflShapeKindAndValue(a, kindA, valueA) ||
      !ZQVUtil::GetCflShapeKindAndValue(b, kindB, valueB))
    return 0;
  // The two fillets must be of the same kind, constant or variable, yet carry different values;
  // equal values refuse the pair.
  return valueA != valueB && kindA == kindB &&
                 (kindA == CFL_CONSTANT_FILLET || kindA == CFL_VARIABLE_FILLET)
             ? 1
             : 0;
}

int ZQVTopFaceRecognizer::AreCompatibleSurfaceKinds(const MOD_FACE& a, const MOD_FACE& b) {
  if (a.IsNull() || b.IsNull()) return 0;
  const int kindA = GetFaceProperty(a).surfaceType;
  const int kindB = GetFaceProperty(b).surfaceType;
  // The table has rows 0 to 6 only, so this check keeps the index inside it.
  if (kindA < 0 || kindA > 6 || kindB < 0 || kindB > 6) return 0;
  // For example, kinds 5 and 3 give 1 because row 5 has bit 3 set, while kinds 5 and 2 give 0.
  return (kCompatibleKinds[kindA] >> kindB) & 1;
}

// Merges source into out and adds the reverse of each entry: A with {B, C} yields A with {B, C}, B
// with {A} and C with {A}. Lists already in out are extended without duplicates, and a key whose
// list is null there stays null.
void ZQVTopFaceRecognizer::SymmetrizeOppositeMap(const FaceListMap& source, FaceListMap& out) {
  for (const auto* e = source.First(); e; e = e->next()) {
    const FaceList* faces = e->value();
    if (!faces) continue;
    const QVFACE key = e->key();
    if (FaceList** own = out.Lookup(key)) {
      if (*own) (*own)->AppendUnique(*faces);
    } else {
      StoreListCopy(out, key, *faces);
    }
    for (int i = 0; i < faces->Count(); ++i) {
      if (FaceList** other = out.Lookup((*faces)[i])) {
        if (*other) (*other)->AddUnique(key);
      } else {
        FaceList back;
        back.Add(key);
        StoreListCopy(out, (*faces)[i], back);
      }
    }
  }
}

void ZQVTopFaceRecognizer::AddUnconfirmedOpposite(const MOD_FACE& face, const MOD_FACE& other) {
  if (FaceList** entry = unconfirmedOpposites_.Lookup(face)) {
    if (*entry) (*entry)->AddUnique(other);
    return;
  }
  FaceList faces;
  faces.Add(other);
  StoreListCopy(unconfirmedOpposites_, face, faces);
}

void ZQVTopFaceRecognizer::AddUnconfirmedOppositePair(const MOD_FACE& a, const MOD_FACE& b) {
  AddUnconfirmedOpposite(a, b);
  AddUnconfirmedOpposite(b, a);
}

int ZQVTopFaceRecognizer::ConfirmPlanarOverlap(const MOD_FACE& a, const MOD_FACE& b) {
  QVPosition pa;
  QVPosition pb;
  GetPointOnFaceCached(pa, a);
  GetPointOnFaceCached(pb, b);
  const QVUnitVector na = a.normal(pa);
  const QVUnitVector nb = b.normal(pb);
  // With opposite normals, this signed distance carries either point onto the other plane. For a
  // at z = 0 facing down and b at z = 2 facing up, d is 2: pa + d * nb rises to z = 2 and pb + d *
  // na drops to z = 0.
  const double d = (pb - pa) % nb;
  const int overlap = DoFacesOverlapAcross(a, b, pa, na, pb, nb, d, d);
  // A negative answer means that the boxes met but no overlap was found, which is worth keeping as
  // unconfirmed; 0 means that the boxes are apart, and nothing is recorded.
  if (overlap < 0) AddUnconfirmedOppositePair(a, b);
  return overlap > 0 ? 1 : 0;
}

// Returns 1 for an overlap, 0 when the grown boxes do not meet and -1 when they meet but no
// overlap is shown. Callers must compare with zero, since -1 would also count as true.
int ZQVTopFaceRecognizer::DoFacesOverlapAcross(const MOD_FACE& a, const MOD_FACE& b,
                                               const QVPosition& pa, const QVVector& na,
                                               const QVPosition& pb, const QVVector& nb, double d,
                                               double boxGrowth) {
  const MILFace faceA(a.entity());
  const MILFace faceB(b.entity());
  QVBox boxA = faceA.GetBox();
  QVBox boxB = faceB.GetBox();
  boxA.expand(boxGrowth);
  boxB.expand(boxGrowth);
  if (!(boxA & boxB)) return 0;
  // One point landing on the other face already proves the overlap and spares the sheet bodies. A
  // miss proves nothing, as the faces may overlap elsewhere.
  if (faceB.IsOnFace(pa + d * nb) || faceA.IsOnFace(pb + d * na)) return 1;
  QVBODY sheetA = MILFace::CreateSheetBody(a);
  QVBODY sheetB = MILFace::CreateSheetBody(b);
  // A failed translation skips the intersection and ends as -1, like sheets that do not meet. Both
  // bodies are deleted below whatever the result.
  const int meet = MILBody::Transform(sheetA, QVTransf::translation(d * nb)) &&
                   MOD_BODY(sheetA).intersect(MOD_BODY(sheetB));
  MILBody::DeleteBody(sheetA);
  MILBody::DeleteBody(sheetB);
  return meet ? 1 : -1;
}

int ZQVTopFaceRecognizer::IsPointOnAnyEdge(const QVPosition& point, const MILEntList& edges) {
  for (int i = 0; i < edges.Count(); ++i)
    if (MOD_EDGE(QVEDGE(edges.GetAt(i))).is_on_edge(point)) return 1;
  return 0;
}
