/*
 * Splits the faces around a stamp into four disjoint roles and hands them to the feature as new
 * entity records in one swap. Everything that can answer 0 is tested before any list is built, so
 * a refused call leaves the feature as it was.
 */
#include "stamps/ZQVStampUtil.h"

#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "foundation/ZQVNewRecords.h"
#include "foundation/ZQVUtil.h"

int ZQVStampUtil::ClassifyStampFaces(const LumoEntList<QVFACE>& stampFaces,
                                     const LumoEntList<QVFACE>& sideA,
                                     const LumoEntList<QVFACE>& sideB, ZQVFeatureData** feature) {
  const ZQVTopFaceRecognizer* recognizer = ZQVTopFaceRecognizer::GetInstance();
  if (!feature || !*feature || stampFaces.Count() == 0 || !recognizer) return 0;
  const MOD_FACE first(stampFaces[0]);
  const bool onTop = recognizer->IsTopFace(first);
  // Sides that nothing decides are not guessed: the caller learns that the stamp has no faces.
  if (!onTop && !recognizer->IsBottomFace(first)) return 0;
  // Only the first stamp face is asked: if it is a bottom face, sideB becomes top and sideA
  // bottom.
  const LumoEntList<QVFACE>& top = onTop ? sideA : sideB;
  const LumoEntList<QVFACE>& bottom = onTop ? sideB : sideA;

  LumoEntList<QVFACE> lateral, other, stampSides;
  ZQVUtil::GetSideFacesAcrossAir(top, bottom, lateral);
  ZQVUtil::GetRightAngleSideFaces(top, bottom, other);
  ZQVUtil::GetOppositeFacesOfList(stampFaces, stampSides);
  stampSides.AppendList(stampFaces);
  lateral.RemoveAll(stampSides);
  other.RemoveAll(stampSides);
  // With lateral {a, b} and other {b, c}, b leaves lateral only, giving {a} and {b, c}.
  RemoveCommonFaces(other, lateral);

  // The new records replace the former ones, which the holder then deletes.
  ZQVNewRecords<4> records;
  // The order here must match the argument order of SwapEntities below.
  const LumoEntList<QVFACE>* sets[] = {&top, &bottom, &lateral, &other};
  for (int k = 0; k < 4; ++k) ZQVUtil::FacesToEntities(*sets[k], records[k]);
  (*feature)->SwapEntities(records[0], records[1], records[2], records[3]);
  return 1;
}

void ZQVStampUtil::RemoveCommonFaces(const LumoEntList<QVFACE>& other, LumoEntList<QVFACE>& faces) {
  // Matches are gathered first so that faces does not shrink while the loop indexes it.
  LumoEntList<QVFACE> common;
  for (int i = 0; i < faces.Count(); ++i)
    if (other.Find(faces[i])) common.AddUnique(faces[i]);
  faces.RemoveAll(common);
}
