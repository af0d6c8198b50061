// The chamfer run of zqv-recognize: thickness, recognition, listing, suppression and writing.
#include "tools/ChamferCommand.h"

#include <cstdio>
#include <string>

#include "chamfer/ZQVChamferManager.h"
#include "framework/host/QVHostWriter.h"
#include "interface/ZQVRecogManager3.h"
#include "tools/EntityTags.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "zqv-recognize: %s\n", why.c_str());
  return 1;
}

// The wall thickness the options give, else the sheet thickness at the reference face; false
// when none is found.
bool WallThickness(const Options& o, const QVBODY& body, const QVFACE& reference, double& wall) {
  wall = o.wallThickness > 0.0 ? o.wallThickness : o.thickness;
  if (o.wallThickness > 0.0 || o.haveThickness) return true;
  ZQVRecogManager3 manager(body, reference);
  LumoEntList<QVFACE> opposite;
  const bool found = manager.ComputeThickness(reference, opposite, wall).IsSuccess();
  manager.Terminate(body);
  return found;
}

void PrintChamfers(const LumoList<SMChamferFeature*>& features) {
  int faces = 0;
  for (int i = 0; i < features.Count(); ++i) {
    const SMChamferFeature& f = *features[i];
    faces += f.GetFaces().Count();
    std::printf("chamfer %d faces=%s support1=%s support2=%s length1=%g length2=%g\n", i + 1,
                Tags(f.GetFaces()).c_str(), Tags(f.GetSupportFaces1()).c_str(),
                Tags(f.GetSupportFaces2()).c_str(), f.GetLength1(), f.GetLength2());
  }
  std::printf("summary chamfers=%d chamfer-faces=%d\n", features.Count(), faces);
}

}  // namespace

int RunChamferCommand(const Options& o, const QVBODY& body, const QVFACE& reference) {
  double wall = 0.0;
  if (!WallThickness(o, body, reference, wall))
    return Fail("no sheet thickness found at the reference face (pass --wall-thickness T)");
  ZQVChamferManager manager(body);
  manager.SetWallThickness(wall);
  manager.RecognizeChamfer();  // 0 also for a body without chamfers: the list says which
  PrintChamfers(manager.GetSMChamferList());
  if (!o.suppressTo) return 0;
  if (!manager.SuppressChamfer())
    return Fail("the chamfers could not be suppressed; nothing written");
  std::string error;
  if (!QVHostWriteBody(body, o.suppressTo, &error)) return Fail(error);
  return 0;
}
