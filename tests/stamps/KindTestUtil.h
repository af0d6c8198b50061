#pragma once
// Readers shared by the tests of the stamp kind recognisers: fillet features of faces, pockets
// filled by hand with the faces a pocket of the framework holds, and the continue flag of the
// progress reports set as at the start of a region.
#include <memory>

#include "features/ZQVFeatureData.h"
#include "features/ZQVStampOptions.h"
#include "foundation/ZQVUtil.h"
#include "framework/lib/cfl/CflFeature.h"
#include "framework/lib/pocket/QVMcPocket.h"
#include "interface/ZQVCallBack.h"
#include "interface/ZQVProgress.h"

namespace st {

// The fillet recogniser's features of the faces, one per face.
inline LumoList<CflFeature*> FilletsOf(const LumoEntList<QVFACE>& faces) {
  LumoList<CflFeature*> fillets;
  ZQVUtil::GetCflFeaturesOfFaces(faces, fillets);
  return fillets;
}

// A pocket with the created end, created shell and shared end faces given and copies of the
// fillets of the fillet faces, as the pocket recogniser would make it.
inline std::unique_ptr<QVMcPocketFeature> PocketOf(const LumoEntList<QVFACE>& end,
                                                   const LumoEntList<QVFACE>& shell,
                                                   const LumoEntList<QVFACE>& sharedEnd,
                                                   const LumoEntList<QVFACE>& filletFaces) {
  auto pocket = std::make_unique<QVMcPocketFeature>();
  pocket->GetCreatedEndFaces() = end;
  pocket->SetCreatedShellFaces(shell);
  pocket->GetSharedEndFaces1() = sharedEnd;
  const LumoList<CflFeature*> fillets = FilletsOf(filletFaces);
  for (int i = 0; i < fillets.Count(); ++i) pocket->fillets.Add(fillets[i]->Copy());
  return pocket;
}

// The pockets the framework's pocket recogniser finds from a face on one side (1 depression,
// 0 protrusion), deleted with the holder.
class Pockets {
 public:
  Pockets(const QVFACE& face, int side = 1) {
    McPocketInitializeSession();
    QVMcPocketRecognitionOptions options;
    options.side = side;
    QVMcPocketRecognizePocketsFromFace(face, options, list);
  }
  ~Pockets() {
    for (int i = 0; i < list.Count(); ++i) {
      QVMcPocketFeature* pocket = list[i];
      QVMcPocketDeleteFeature(pocket);
    }
    McPocketTerminateSession(QVBODY());
  }
  Pockets(const Pockets&) = delete;
  Pockets& operator=(const Pockets&) = delete;
  LumoList<QVMcPocketFeature*> list;
};

// A kind recogniser's answer and the stamp it made, deleted with it.
template <class Data>
struct Recognized {
  int result = 0;
  std::unique_ptr<ZQVFeatureData> data;
  Data* stamp() const { return static_cast<Data*>(data.get()); }
};

// What the recogniser call (out) answers and makes.
template <class Data, class Call>
Recognized<Data> RecognizedBy(const Call& call) {
  ZQVFeatureData* out = nullptr;
  Recognized<Data> r;
  r.result = call(&out);
  r.data.reset(out);
  return r;
}

// The progress reports of a solid's region with stamps on: the continue flag set.
inline void StartProgress() { ZQVProgress().Init(0, 1); }

// The application has answered a report with 0: the continue flag is cleared.
inline void StopProgress() {
  StartProgress();
  zqv_register_notifications([](const ZQVCallBack&) { return 0; });
  ZQVProgress().Update(1, 0, "StampRecognition");
  zqv_register_notifications(nullptr);
}

inline ZQVStampDirection Depression() { return ZQVStampDirection(); }

}  // namespace st
