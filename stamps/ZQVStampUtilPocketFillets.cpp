// The fillets of a pocket sorted by the end they touch: the shared end faces around the
// opening or the created end faces of the floor.
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "stamps/ZQVStampUtil.h"

namespace {

using FaceList = LumoEntList<QVFACE>;
using FilletList = LumoList<CflFeature*>;

// The shared and the created end faces of a pocket.
struct PocketEnds {
  explicit PocketEnds(QVMcPocketFeature& pocket) : created(pocket.GetCreatedEndFaces()) {
    pocket.GetSharedEndFaces(shared);
  }
  FaceList shared, created;
};

bool HoldsAny(const FaceList& faces, const FaceList& touching) {
  for (int i = 0; i < touching.Count(); ++i)
    if (faces.Find(touching[i])) return true;
  return false;
}

// Appends the fillet to atShared when a touching face is a shared end face, else to atCreated
// when one is a created end face.
void SortByEnd(CflFeature* fillet, const FaceList& touching, const PocketEnds& ends,
               FilletList& atShared, FilletList& atCreated) {
  if (HoldsAny(ends.shared, touching))
    atShared.Add(fillet);
  else if (HoldsAny(ends.created, touching))
    atCreated.Add(fillet);
}

}  // namespace

void ZQVStampUtil::SplitPocketFilletsByEndFaces(QVMcPocketFeature* pocket,
                                                const FilletList& fillets, FilletList& atShared,
                                                FilletList& atCreated) {
  if (!pocket) return;
  const PocketEnds ends(*pocket);
  for (int i = 0; i < fillets.Count(); ++i) {
    if (!fillets[i]) continue;
    FaceList supports, second;
    ZQVUtil::GetCflSupportFaces(fillets[i], supports, second);
    supports.AppendList(second);
    SortByEnd(fillets[i], supports, ends, atShared, atCreated);
  }
}

void ZQVStampUtil::SplitPocketFilletsByEndVertices(const FilletList& fillets,
                                                   QVMcPocketFeature* pocket, FilletList& atShared,
                                                   FilletList& atCreated) {
  if (!pocket) return;
  const PocketEnds ends(*pocket);
  for (int i = 0; i < fillets.Count(); ++i) {
    const CflFeatureData* data = fillets[i] ? fillets[i]->GetData() : nullptr;
    if (!data) continue;
    FaceList around;
    ZQVUtil::GetVertexNeighbourFaces(data->GetFace(), around, 1);
    SortByEnd(fillets[i], around, ends, atShared, atCreated);
  }
}

int ZQVStampUtil::ArePocketFilletsAtEnds(QVMcPocketFeature* pocket, FilletList& atShared,
                                         FilletList& atCreated) {
  if (!pocket) return 0;
  FilletList rest = pocket->fillets, shared, created;
  SplitPocketFilletsByEndFaces(pocket, rest, shared, created);
  rest.RemoveAll(shared);
  rest.RemoveAll(created);
  atShared.AppendList(shared);
  atCreated.AppendList(created);
  if (rest.Count() == 0) return 1;
  // Fillets touching an end only at a vertex pass, but belong to neither end.
  FilletList byVertexShared, byVertexCreated;
  SplitPocketFilletsByEndVertices(rest, pocket, byVertexShared, byVertexCreated);
  rest.RemoveAll(byVertexShared);
  rest.RemoveAll(byVertexCreated);
  return rest.Count() == 0 ? 1 : 0;
}
