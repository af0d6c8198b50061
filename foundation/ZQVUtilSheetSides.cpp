// What the face classification of the current region says about whole face lists: their
// opposite faces, their top and bottom faces, which of two lists lies on the top side and the
// partners at a multiple of the thickness. Outside a region (no top-face recogniser) every
// function answers its empty or negative value and leaves its outputs alone.
#include "analysis/ZQVTopFaceRecognizer.h"
#include "foundation/ZQVUtil.h"

namespace {
using FaceList = LumoEntList<QVFACE>;
using PerFaceQuery = void (ZQVTopFaceRecognizer::*)(const MOD_FACE&, FaceList&) const;
using FaceTest = int (ZQVTopFaceRecognizer::*)(const MOD_FACE&) const;

// The shared rule of the three opposite-face queries over a list.
int CollectOppositesOfList(const FaceList& faces, FaceList& out, PerFaceQuery query) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  // The result says whether each face that counts has an opposite. One miss turns it to 0 for
  // good, but the loop goes on, so out still receives the opposites of the other faces. An empty
  // list inside a region gives 1.
  int result = 1;
  for (int i = 0; i < faces.Count(); ++i) {
    const MOD_FACE face(faces[i]);
    // Null-radius faces are passed over, so a missing opposite on them does not spoil the result.
    if (recognizer->IsNullRadiusFace(face)) continue;
    // A fresh list per face is needed, since the count must speak for this face alone; out may
    // already hold faces from earlier ones.
    FaceList found;
    (recognizer->*query)(face, found);
    if (found.Count() == 0) result = 0;
    out.AppendUnique(found);
  }
  return result;
}

// The faces of the list that pass the test, in order; empty outside a region.
FaceList SelectFaces(const FaceList& faces, FaceTest test) {
  FaceList out;
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return out;
  // The test is a member pointer, so the top and bottom selections share this loop. A face given
  // twice is kept twice.
  for (int i = 0; i < faces.Count(); ++i)
    if ((recognizer->*test)(faces[i])) out.Add(faces[i]);
  return out;
}

int HasNullRadiusFace(const ZQVTopFaceRecognizer& recognizer, const FaceList& faces) {
  for (int i = 0; i < faces.Count(); ++i)
    if (recognizer.IsNullRadiusFace(faces[i])) return 1;
  return 0;
}
} // namespace

// This query and the two after it differ only in the recogniser method they pass on; the return
// value and the skipping of null-radius faces are the same for the three.
int ZQVUtil::GetOppositeFacesOfList(const FaceList& faces, FaceList& out) {
  return CollectOppositesOfList(faces, out, &ZQVTopFaceRecognizer::GetOppositeFaces);
}

int ZQVUtil::GetUnconfirmedOppositeFacesOfList(const FaceList& faces, FaceList& out) {
  return CollectOppositesOfList(faces, out, &ZQVTopFaceRecognizer::CopyUnconfirmedOppositeFaces);
}

int ZQVUtil::GetOppositeFacesOrRelaxedOfList(const FaceList& faces, FaceList& out) {
  return CollectOppositesOfList(faces, out, &ZQVTopFaceRecognizer::GetOppositeFacesOrRelaxed);
}

FaceList ZQVUtil::SelectTopFaces(const FaceList& faces) {
  return SelectFaces(faces, &ZQVTopFaceRecognizer::IsTopFace);
}

FaceList ZQVUtil::SelectBottomFaces(const FaceList& faces) {
  return SelectFaces(faces, &ZQVTopFaceRecognizer::IsBottomFace);
}

FaceList ZQVUtil::SelectTopOrBottomFaces(const FaceList& faces) {
  FaceList out;
  // Has its own loop because SelectFaces takes a single recogniser method and this choice joins
  // two. Outside a region IsTopOrBottomFace gives 0 for each face, so the list stays empty.
  for (int i = 0; i < faces.Count(); ++i)
    if (IsTopOrBottomFace(faces[i])) out.Add(faces[i]);
  return out;
}

int ZQVUtil::IsTopOrBottomFace(const MOD_FACE& face) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  return recognizer->IsBottomFace(face) || recognizer->IsTopFace(face) ? 1 : 0;
}

// Looks at the other side of the sheet: 1 when some face opposite f1 touches some face opposite
// f2. Whether f1 and f2 touch each other is not asked, and a face without opposites gives 0.
int ZQVUtil::AreOppositeFacesAdjacent(const MOD_FACE& f1, const MOD_FACE& f2) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  const FaceList o1 = recognizer->GetOppositeFacesByValue(f1);
  const FaceList o2 = recognizer->GetOppositeFacesByValue(f2);
  for (int i = 0; i < o1.Count(); ++i)
    for (int j = 0; j < o2.Count(); ++j)
      if (MOD_FACE(o1[i]).IsAdjacent(o2[j])) return 1;
  return 0;
}

void ZQVUtil::GetAdjacentFacesOfOppositeFaces(const MOD_FACE& face, FaceList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  const FaceList opposite = recognizer->GetOppositeFacesByValue(face);
  for (int i = 0; i < opposite.Count(); ++i) {
    if (opposite[i].IsNull()) continue;
    FaceList neighbours;
    GetAdjacentFaces(opposite[i], neighbours);
    // The neighbours are not filtered, so an opposite face that touches another opposite face
    // appears in out as well.
    out.AppendUnique(neighbours);
  }
}

void ZQVUtil::GetMultipleThicknessPartnersOfList(int multiple, const FaceList& faces,
                                                 FaceList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  for (int i = 0; i < faces.Count(); ++i) {
    FaceList partners;
    // Partners are fetched per face into a local list and then merged, so a partner shared by
    // several faces appears once. Unlike the opposite-face queries, nothing tells the caller that
    // a face had none.
    recognizer->GetMultipleThicknessPartners(faces[i], partners, multiple);
    out.AppendUnique(partners);
  }
}

// The first face that is classified speaks for the whole list, and later faces are not looked at.
// For a list of an unclassified, a bottom and a top face the answer is ZQV_FACE_BOTTOM. 0 means
// that no face is classified.
int ZQVUtil::GetFaceListSideCode(const FaceList& faces) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return 0;
  for (int i = 0; i < faces.Count(); ++i) {
    if (recognizer->IsTopFace(faces[i])) return ZQV_FACE_TOP;
    if (recognizer->IsBottomFace(faces[i])) return ZQV_FACE_BOTTOM;
  }
  return 0;
}

// Puts the list on the top side into first and the other into second. Outside a region the side
// codes are all 0, so a goes to first and b to second.
void ZQVUtil::OrderFaceListsBySide(const FaceList& a, const FaceList& b, FaceList& first,
                                   FaceList& second) {
  const int ca = GetFaceListSideCode(a);
  const int cb = GetFaceListSideCode(b);
  bool bFirst;
  // One classified list is enough to decide: if only b has a code and it is top, b comes first.
  // The order of the branches settles ties, so with both lists top or both bottom this branch is
  // taken and a stays first.
  if (ca == ZQV_FACE_TOP || cb == ZQV_FACE_BOTTOM) {
    bFirst = false;
  } else if (ca == ZQV_FACE_BOTTOM || cb == ZQV_FACE_TOP) {
    bFirst = true;
  } else {
    // Neither list is classified: their neighbours decide, a staying first when they do not.
    const int da = GetFaceListSideCode(GetAdjacentFacesOfList(a));
    const int db = GetFaceListSideCode(GetAdjacentFacesOfList(b));
    // The same rule as above, applied to the codes of the neighbours. The negated part keeps the
    // priority of the first branch, so two equal codes again leave a first.
    bFirst = !(da == ZQV_FACE_TOP || db == ZQV_FACE_BOTTOM) &&
             (da == ZQV_FACE_BOTTOM || db == ZQV_FACE_TOP);
  }
  // Both outputs are appended to, so lists that must hold this pair alone have to be empty on
  // entry.
  first.AppendList(bFirst ? b : a);
  second.AppendList(bFirst ? a : b);
}

void ZQVUtil::SelectFaceListWithNullRadiusFace(const FaceList& a, const FaceList& b,
                                               FaceList& out) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!recognizer) return;
  // List a has priority when both hold such a face. When neither does, out is left as it was, so
  // the caller cannot rely on receiving one of the lists.
  if (HasNullRadiusFace(*recognizer, a))
    out.AppendList(a);
  else if (HasNullRadiusFace(*recognizer, b))
    out.AppendList(b);
}
