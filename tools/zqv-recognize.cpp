// zqv-recognize: recognises the sheet-metal features of a part and lists them.
//   zqv-recognize [--manager 1|2|3] [--reference-face TAG] [--thickness T] [--connectors]
//                 [--thickness-only] [--timing] [--time-limit S] [--memory-limit MB] FILE
// The reference face is the face with persistent tag TAG (from 1), by default the planar face
// of largest area; the thickness is T, by default what the session computes at the reference
// face. Manager 3 (default) and 1 take the reference face and thickness directly, manager 2
// as its one lump input. Prints one item a line:
//   body FILE faces=N
//   reference-face TAG thickness T
//   feature ID NAME type=CODE top=TAGS bottom=TAGS lateral=TAGS other=TAGS supports=IDS [...]
//   non-recognised TAGS
//   set-apart TAGS
//   summary features=N walls=N bends=N flanges=N stamps=N ribs=N flanged-holes=N
//           flanged-cutouts=N connectors=N non-recognised=N
// NAME is the feature's class without its prefix and CODE its exact kind code; TAGS are face
// tags (edges as e<tag>) and IDS feature ids, comma-separated, "-" when empty. Bends add
// radius= (conical bends also major_radius=), angle_deg= and axis=(x,y,z), flanges radius= and
// angle_deg=, stamps (ribs, flanged holes and cutouts too) depth=, punch_radius=, die_radius=,
// rounding_radius=, taper_deg=, sharp=0|1 and top-supports=TAGS.
// --thickness-only prints the body line and "thickness T" only; --timing writes
// "time load_ms=X recognize_ms=Y" on stderr. --all-regions recognises every region of the body
// with its own reference face and thickness and prints, in place of the reference-face line,
// each region's "region N reference-face TAG thickness T" line followed by its features and
// its non-recognised and set-apart lines; one summary line counts all regions. The progress of
// the read and of the recognition goes to stderr when it is a terminal or with --progress.
// Exits 0 on success, 1 when the thickness or the recognition fails (the outcome's message on
// stderr) or, with --all-regions, no region can be recognised, 2 on a usage error, a file that
// cannot be loaded (the loader's message on stderr), a thickness larger than the part, or a run
// that reaches its time limit (default 300 s) or memory limit (default 4096 MB resident).
#include <chrono>
#include <cstdio>
#include <string>

#include "features/ZQVBend.h"
#include "features/ZQVConnector.h"
#include "features/ZQVFlange.h"
#include "features/ZQVStamp.h"
#include "features/ZQVWall.h"
#include "foundation/ZQVError.h"
#include "framework/host/QVHost.h"
#include "framework/mil/MODBody.h"
#include "framework/mil/MODFace.h"
#include "framework/util/QVConstants.h"
#include "interface/ZQVRecogManager.h"
#include "interface/ZQVRecogManager2.h"
#include "interface/ZQVRecogManager3.h"
#include "tools/ChamferCommand.h"
#include "tools/EntityTags.h"
#include "tools/ProgressDisplay.h"
#include "tools/RecognizeOptions.h"
#include "tools/ReferenceFace.h"
#include "tools/RegionRun.h"
#include "tools/RunLimits.h"

namespace {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::duration<double, std::milli>;

// What one run works on: the body, its faces, the reference face, and where its progress shows.
struct Part {
  QVBODY body;
  LumoEntList<QVFACE> faces;
  QVFACE reference;
  ProgressDisplay* progress = nullptr;
};

// The message text of a failure outcome of the library.
const char* MessageOf(const QVOutcome& outcome) {
  for (int i = 0; i < ZQVError.MessageCount(); ++i)
    if (ZQVError.MessageCode(i) == outcome.code()) return ZQVError.MessageText(i);
  return "unknown failure";
}

// The ids of the features, each once.
std::string Ids(const LumoList<ZQVFeature*>& features) {
  std::string text;
  LumoList<ZQVFeature*> seen;
  for (int i = 0; i < features.Count(); ++i)
    if (features[i] && seen.AddUnique(features[i]))
      Join(text, std::to_string(features[i]->GetFeatureId()));
  return text.empty() ? "-" : text;
}

// Counted kinds of the summary line.
enum Category {
  kWalls,
  kBends,
  kFlanges,
  kStamps,
  kRibs,
  kHoles,
  kCutouts,
  kConnectors,
  kCategories
};
const char* const kCategoryNames[kCategories] = {"walls",           "bends",     "flanges",
                                                 "stamps",          "ribs",      "flanged-holes",
                                                 "flanged-cutouts", "connectors"};

struct Kind {
  int code;
  const char* name;
  Category category;
};
const Kind kKinds[] = {{1, "Wall", kWalls},
                       {4, "CylindricalBend", kBends},
                       {5, "ConicalBend", kBends},
                       {12, "OpenHemFlange", kFlanges},
                       {13, "ClosedHemFlange", kFlanges},
                       {38, "PropagatedFlange", kFlanges},
                       {18, "BeadStamp", kStamps},
                       {19, "BridgeStamp", kStamps},
                       {20, "CurveStamp", kStamps},
                       {21, "LouverStamp", kStamps},
                       {22, "PointStamp", kStamps},
                       {23, "SurfaceStamp", kStamps},
                       {34, "UserStamp", kStamps},
                       {24, "Rib", kRibs},
                       {25, "FlangedHole", kHoles},
                       {26, "FlangedCutout", kCutouts},
                       {35, "Connector", kConnectors}};

const Kind* KindOf(const ZQVFeature& f) {
  for (const Kind& k : kKinds)
    if (f.IsATypeOf(k.code)) return &k;
  return nullptr;
}

// The supports of a feature of any kind that has them.
LumoList<ZQVFeature*> Supports(const ZQVFeature& f) {
  LumoList<ZQVFeature*> supports;
  LumoList<int*> orientations;
  if (auto* wall = dynamic_cast<const ZQVWall*>(&f)) wall->GetSupportFeatures(supports);
  if (auto* bend = dynamic_cast<const ZQVBend*>(&f)) {
    LumoList<ZQVFeature*> second;
    bend->GetSupportFeatures1(supports, orientations);
    bend->GetSupportFeatures2(second, orientations);
    supports.AppendList(second);
  }
  if (auto* flange = dynamic_cast<const ZQVFlange*>(&f))
    flange->GetSupportFeatures(supports, orientations);
  if (auto* stamp = dynamic_cast<const ZQVStamp*>(&f))
    stamp->GetSupportFeatures(supports, orientations);
  if (auto* connector = dynamic_cast<const ZQVConnector*>(&f))
    connector->GetSupportFeatures(supports, orientations);
  return supports;
}

// A flange's inner bend radius and angle, when the feature is a flange of that kind.
template <class Flange>
void FlangeParameters(const ZQVFeature& f, char* text, size_t size) {
  if (auto* flange = dynamic_cast<const Flange*>(&f))
    std::snprintf(text, size, " radius=%g angle_deg=%g", flange->GetBendRadius(),
                  flange->GetAngle() * 180.0 / QV_PI);
}

// A stamp's measures (0 unless set), its sharpness and the faces it is seated on.
std::string StampParameters(const ZQVStamp& stamp) {
  char text[200];
  std::snprintf(text, sizeof text,
                " depth=%g punch_radius=%g die_radius=%g rounding_radius=%g taper_deg=%g"
                " sharp=%d",
                stamp.GetStampDepth(), stamp.GetPunchRadius(), stamp.GetDieRadius(),
                stamp.GetRoundingRadius(), stamp.GetTaperAngle() * 180.0 / QV_PI, stamp.IsSharp());
  LumoEntList<QVFACE> seats;
  LumoList<int*> tags;
  stamp.GetTopSupportFaces(seats, tags);
  return text + std::string(" top-supports=") + Tags(seats);
}

// The kind's parameters, each as " name=value".
std::string Parameters(const ZQVFeature& f) {
  char text[200] = "";
  if (auto* bend = dynamic_cast<const ZQVBend*>(&f)) {
    char radius[80] = "";
    if (auto* c = dynamic_cast<const ZQVCylindricalBend*>(bend))
      std::snprintf(radius, sizeof radius, " radius=%g", c->GetInnerBendRadius());
    if (auto* c = dynamic_cast<const ZQVConicalBend*>(bend))
      std::snprintf(radius, sizeof radius, " radius=%g major_radius=%g", c->GetMinorBendRadius(),
                    c->GetMajorBendRadius());
    double axis[3] = {0.0, 0.0, 0.0};
    bend->GetBendAxis(axis);
    std::snprintf(text, sizeof text, "%s angle_deg=%g axis=(%g,%g,%g)", radius,
                  bend->GetBendAngle() * 180.0 / QV_PI, axis[0], axis[1], axis[2]);
  }
  FlangeParameters<ZQVOpenHemFlange>(f, text, sizeof text);
  FlangeParameters<ZQVClosedHemFlange>(f, text, sizeof text);
  FlangeParameters<ZQVPropagatedFlange>(f, text, sizeof text);
  if (auto* stamp = dynamic_cast<const ZQVStamp*>(&f)) return StampParameters(*stamp);
  return text;
}

void PrintFeature(const ZQVFeature& f, int counts[kCategories]) {
  const Kind* kind = KindOf(f);
  if (kind) ++counts[kind->category];
  LumoList<ZQVEntity*> top, bottom, lateral, other;
  f.GetTopEntities(top);
  f.GetBottomEntities(bottom);
  f.GetLateralEntities(lateral);
  f.GetOtherEntities(other);
  std::printf("feature %d %s type=%d top=%s bottom=%s lateral=%s other=%s supports=%s%s\n",
              f.GetFeatureId(), kind ? kind->name : "Feature",
              kind ? kind->code : f.GetFeatureType(), Tags(top).c_str(), Tags(bottom).c_str(),
              Tags(lateral).c_str(), Tags(other).c_str(), Ids(Supports(f)).c_str(),
              Parameters(f).c_str());
}

// The counts of the summary line.
struct Summary {
  int features = 0;
  int counts[kCategories] = {};
  int nonRecognised = 0;
};

// Prints the features and the non-recognised and set-apart faces, counting them in summary.
void PrintFaces(const LumoList<ZQVFeature*>& features, const LumoEntList<QVFACE>& nonRecognised,
                const LumoEntList<QVFACE>& setApart, Summary& summary) {
  for (int i = 0; i < features.Count(); ++i)
    if (features[i]) PrintFeature(*features[i], summary.counts);
  std::printf("non-recognised %s\nset-apart %s\n", Tags(nonRecognised).c_str(),
              Tags(setApart).c_str());
  summary.features += features.Count();
  summary.nonRecognised += nonRecognised.Count();
}

void PrintSummary(const Summary& summary) {
  std::printf("summary features=%d", summary.features);
  for (int c = 0; c < kCategories; ++c) std::printf(" %s=%d", kCategoryNames[c], summary.counts[c]);
  std::printf(" non-recognised=%d\n", summary.nonRecognised);
}

// Prints the features, the non-recognised and set-apart faces and the summary line.
template <class Manager>
void PrintResult(Manager& manager) {
  LumoList<ZQVFeature*> features;
  LumoEntList<QVFACE> nonRecognised, setApart;
  manager.GetRecognizedFeatures(features);
  manager.GetNonRecognizedFaces(nonRecognised, setApart);
  Summary summary;
  PrintFaces(features, nonRecognised, setApart, summary);
  PrintSummary(summary);
}

// Managers 1 and 3 take the thickness and, optionally, build connectors.
template <class Manager>
QVOutcome Recognize(Manager& manager, const Options& o, const Part&, double thickness) {
  if (o.connectors) manager.SetConnectorsStatus(1);
  return manager.RecognizeFeatures(thickness);
}

// Manager 2 takes the reference face and thickness as the lump input of its region.
QVOutcome Recognize(ZQVRecogManager2& manager, const Options&, const Part& part, double thickness) {
  manager.SetLumpParameters(part.reference, thickness, part.reference);
  return manager.RecognizeFeatures();
}

// Reports what failed, with the library's message, on stderr; the exit code.
int Fail(const char* what, const QVOutcome& outcome) {
  std::fprintf(stderr, "zqv-recognize: %s: %s\n", what, MessageOf(outcome));
  return 1;
}

// Runs the recognition with its progress shown; its time goes to milliseconds.
template <class Recognition>
QVOutcome RecognizeWithProgress(const Part& part, double& milliseconds,
                                const Recognition& recognise) {
  part.progress->FollowRecognition();
  const auto start = Clock::now();
  const QVOutcome outcome = recognise();
  milliseconds = Millis(Clock::now() - start).count();
  part.progress->End();
  return outcome;
}

void PrintTime(const Options& o, double loadMs, double recognizeMs) {
  if (o.timing) std::fprintf(stderr, "time load_ms=%.1f recognize_ms=%.1f\n", loadMs, recognizeMs);
}

// The thickness, then the recognition and its result, on one manager; the exit code.
template <class Manager>
int Run(Manager& manager, const Options& o, const Part& part, double loadMs) {
  double thickness = o.thickness;
  if (!o.haveThickness) {
    LumoEntList<QVFACE> opposite;
    const QVOutcome outcome = manager.ComputeThickness(part.reference, opposite, thickness);
    if (!outcome.IsSuccess())
      return Fail("no sheet thickness found at the reference face (pass --thickness T)", outcome);
  }
  if (o.thicknessOnly) {
    std::printf("thickness %g\n", thickness);
    return 0;
  }
  std::printf("reference-face %u thickness %g\n", MOD_FACE(part.reference).GetPersistentTag(),
              thickness);
  double recognizeMs = 0.0;
  const QVOutcome outcome = RecognizeWithProgress(
      part, recognizeMs, [&] { return Recognize(manager, o, part, thickness); });
  if (!outcome.IsSuccess()) return Fail("recognition failed", outcome);
  PrintResult(manager);
  PrintTime(o, loadMs, recognizeMs);
  return 0;
}

// Builds a manager on the arguments, runs it and terminates it.
template <class Manager, class... Arguments>
int RunManager(const Options& o, const Part& part, double loadMs, const Arguments&... arguments) {
  Manager manager(arguments...);
  const int code = Run(manager, o, part, loadMs);
  manager.Terminate(part.body);
  return code;
}

int RunManager(const Options& o, const Part& part, double loadMs) {
  if (o.manager == 1)
    return RunManager<ZQVRecogManager>(o, part, loadMs, part.body, part.reference);
  if (o.manager == 2) return RunManager<ZQVRecogManager2>(o, part, loadMs, part.body);
  return RunManager<ZQVRecogManager3>(o, part, loadMs, part.body, part.reference);
}

// The line of a region, and on stderr why a region is not recognised.
void PrintRegion(size_t number, const Region& region) {
  const std::string reference = region.reference.IsNull()
                                    ? "-"
                                    : std::to_string(MOD_FACE(region.reference).GetPersistentTag());
  char thickness[32] = "-";
  if (region.IsRecognised()) std::snprintf(thickness, sizeof thickness, "%g", region.thickness);
  std::printf("region %zu reference-face %s thickness %s\n", number, reference.c_str(), thickness);
  if (region.reference.IsNull())
    std::fprintf(stderr, "zqv-recognize: region %zu has no planar face to take as reference\n",
                 number);
  else if (!region.IsRecognised())
    std::fprintf(stderr,
                 "zqv-recognize: region %zu: no sheet thickness found at its reference face\n",
                 number);
}

// --all-regions: each region under its line, one summary for all; the exit code (1 when no
// region could be recognised).
int RunAllRegions(const Options& o, const Part& part, double loadMs) {
  RegionRun run(part.body, o.referenceTag);
  double recognizeMs = 0.0;
  const QVOutcome outcome =
      RecognizeWithProgress(part, recognizeMs, [&] { return run.Recognize(); });
  if (!outcome.IsSuccess()) return Fail("recognition failed", outcome);
  Summary summary;
  bool recognised = false;
  for (size_t i = 0; i < run.Regions().size(); ++i) {
    const Region& region = run.Regions()[i];
    PrintRegion(i + 1, region);
    PrintFaces(region.features, region.nonRecognised, region.setApart, summary);
    recognised = recognised || region.IsRecognised();
  }
  PrintSummary(summary);
  PrintTime(o, loadMs, recognizeMs);
  return recognised ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  int exitCode = 0;
  if (!ParseArgs(argc, argv, options, exitCode)) return exitCode;
  const RunLimits limits(options.file, options.timeLimit, options.memoryLimit);
  ProgressDisplay progress(options.progress);
  QVHostLoadOptions load;
  load.progress = [&progress](int percent) { progress.Show(percent); };
  progress.Start("read");
  const auto start = Clock::now();
  const QVHostBody body(options.file, nullptr, load);
  const Millis loadTime = Clock::now() - start;
  progress.End();
  if (!body) {
    std::fprintf(stderr, "zqv-recognize: %s\n", QVHostLastMessage().c_str());
    return 2;
  }
  Part part;
  part.body = body.get();
  part.progress = &progress;
  MOD_BODY(part.body).all_faces(part.faces);
  std::printf("body %s faces=%d\n", options.file, part.faces.Count());
  if (!ThicknessFitsPart(options, part.faces, exitCode)) return exitCode;
  part.reference = ReferenceFace(part.faces, options.referenceTag);
  if (part.reference.IsNull()) {
    if (options.referenceTag != 0) {
      int code = 0;
      Usage("no face has tag " + std::to_string(options.referenceTag), code);
      return code;
    }
    std::fprintf(stderr, "zqv-recognize: the part has no planar face to take as reference\n");
    return 1;
  }
  if (options.chamfers) return RunChamferCommand(options, part.body, part.reference);
  if (options.allRegions) return RunAllRegions(options, part, loadTime.count());
  return RunManager(options, part, loadTime.count());
}
