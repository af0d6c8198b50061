// The support fix-up at the end of a region and the boundary filter of the face-region walk.
//
// After every other pass has replaced walls and bends, the supports of each propagated flange
// are computed anew so that they name the features that exist at the end. The boundary filter
// drops the boundaries of a face region that run along a face of the sheet's thickness (a face
// that is neither a top nor a bottom face).
#include "analysis/ZQVTopFaceRecognizer.h"
#include "features/ZQVFeatureData.h"
#include "framework/lib/QVRegion.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODCoedge.h"
#include "main/ZQVMainRecognizer.h"

int ZQVMainRecognizer::SetPropagatedFlangeSupports() {
  const int count = result_.Count();
  for (int i = 0; i < count; ++i) {
    ZQVFeatureData* feature = result_[i];
    if (feature && feature->IsATypeOf(ZQV_FEATURE_PROPAGATED_FLANGE)) SetSupportsOfFlange(feature);
  }
  return 1;
}

void ZQVMainRecognizer::RemoveBoundariesTouchingSideFaces(LumoList<QVBoundary*>& boundaries) {
  const ZQVTopFaceRecognizer* top = ZQVTopFaceRecognizer::GetInstance();
  if (!top) return;
  FaceList sideFaces;
  MILBody(referenceFace_.body()).GetAllFaces(sideFaces);
  FaceList sheetFaces;
  top->GetTopFaces(sheetFaces);
  sideFaces.RemoveAll(sheetFaces);
  top->GetBottomFaces(sheetFaces);
  sideFaces.RemoveAll(sheetFaces);
  LumoList<QVBoundary*> touching;
  for (int i = 0; i < boundaries.Count(); ++i) {
    QVBoundary* boundary = boundaries[i];
    if (!boundary) continue;
    const LumoEntList<QVCOEDGE>& coedges = boundary->GetBoundaryCoedges();
    for (int c = 0; c < coedges.Count(); ++c) {
      const MOD_COEDGE coedge = coedges[c];
      const MOD_FACE own = coedge.owner_face();
      const MOD_FACE across = coedge.partner().owner_face();
      if ((!own.IsNull() && sideFaces.Find(own)) || (!across.IsNull() && sideFaces.Find(across))) {
        touching.AddUnique(boundary);
        break;
      }
    }
  }
  for (int i = 0; i < touching.Count(); ++i) boundaries.Remove(touching[i]);
}
