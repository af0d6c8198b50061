// The costs a user waits for, each as the median of 5 runs in one process, against the read of
// the same file: on thelio-major-internal.step, thelio-bottom-tray.step and as-sketched-bend4.stp
// the bare STEP read (ReadFile, TransferRoots and OneShape of the kernel's reader), our load
// (QVHostLoadBody: the read with its checks and the body), and the whole recognition as
// zqv-recognize runs it (manager 3 on the body that load made: the thickness at the largest
// planar face, RecognizeFeatures, reading the features and the faces left back, Terminate),
// the three one after the other, three times in each run, as the counters read_ms, load_ms and
// recognition_ms (their means in the run). The reference face is found once per part, on a
// body of its own, and taken by its place in the face list: choosing it asks the faces'
// geometry, which would otherwise be worked out, untimed, before the recognition, as it is not
// for a caller who names a face. Then the start of a process: zqv-recognize with no argument (a
// usage error) and on samples/as-azv-clamp.brep. Last, the recognition of the generated plates of
// 25 to 1,600 dimples with its instructions per face (where the machine has a hardware counter).
// Prints recognition / read (target under 10 %) and load / read (target under 110 %) per part, the
// two starts in milliseconds, and the instructions per face at 1,600 dimples over those at 25
// (target under 1.3).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchGenerated.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kParts[] = {"thelio-major-internal.step", "thelio-bottom-tray.step",
                              "as-sketched-bend4.stp"};

std::string PathOf(int part) { return std::string(ZQV_CORPUS_DIR) + "/" + kParts[part]; }

// The shape of each part, read once.
const TopoDS_Shape& Shape(int part) {
  static std::vector<TopoDS_Shape> shapes(std::size(kParts));
  if (shapes[part].IsNull()) shapes[part] = bench::ReadStep(PathOf(part));
  return shapes[part];
}

// The place in the body's face list of the planar face of largest area, from a body loaded for
// it alone; -1 when the part cannot be loaded or has none.
int ReferenceIndex(int part) {
  static std::vector<int> indexes(std::size(kParts), -2);
  if (indexes[part] == -2) {
    const QVHostBody body(PathOf(part).c_str());
    const LumoEntList<QVFACE> faces = body ? fx::FacesOf(body.get()) : LumoEntList<QVFACE>();
    int at = 0;
    indexes[part] = faces.Find(fx::LargestPlanarFace(faces), &at) ? at : -1;
  }
  return indexes[part];
}

// What the tool does after loading, but printing: the features and faces are read back.
int RecognizeAsTheTool(const QVBODY& body, const QVFACE& reference) {
  ZQVRecogManager3 manager(body, reference);
  double thickness = 0.0;
  LumoEntList<QVFACE> opposite;
  int answers = 0;
  if (manager.ComputeThickness(reference, opposite, thickness).IsSuccess() &&
      manager.RecognizeFeatures(thickness).IsSuccess()) {
    LumoList<ZQVFeature*> features;
    LumoEntList<QVFACE> nonRecognised, setApart;
    manager.GetRecognizedFeatures(features);
    manager.GetNonRecognizedFaces(nonRecognised, setApart);
    answers = features.Count() + nonRecognised.Count() + setApart.Count();
  }
  manager.Terminate(body);
  return answers;
}

// Milliseconds since `start`.
double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// In each run, one after the other so that they meet the same load of the machine: the bare
// read, our load, and the recognition of the body that load made, as the tool does.
void BM_Part(benchmark::State& state, int part) {
  const std::string path = PathOf(part);
  // This first read also sets the reader up once in the process.
  if (Shape(part).IsNull() || ReferenceIndex(part) < 0) {
    state.SkipWithError(("cannot read " + path + " or find its reference face").c_str());
    return;
  }
  double reading = 0.0, loading = 0.0, recognition = 0.0;
  for (auto _ : state) {
    // The shape read is freed, and the body loaded recognised, after their timers stop.
    bool read = false;
    auto start = Clock::now();
    {
      const TopoDS_Shape bare = bench::ReadStep(path);
      reading += Since(start);
      read = !bare.IsNull();
    }
    start = Clock::now();
    const QVHostBody loaded(path.c_str());
    loading += Since(start);
    if (!read || !loaded) {
      state.SkipWithError(("cannot load " + path).c_str());
      break;
    }
    const QVFACE reference = fx::FacesOf(loaded.get())[ReferenceIndex(part)];
    start = Clock::now();
    benchmark::DoNotOptimize(RecognizeAsTheTool(loaded.get(), reference));
    recognition += Since(start);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["read_ms"] = reading / runs;
  state.counters["load_ms"] = loading / runs;
  state.counters["recognition_ms"] = recognition / runs;
}

// Runs the tool on the arguments with its output thrown away; its exit code, -1 when it could
// not be started.
int RunTool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), ZQV_RECOGNIZE);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void RunStart(benchmark::State& state, const std::vector<std::string>& arguments, int expected) {
  for (auto _ : state)
    if (RunTool(arguments) != expected) state.SkipWithError("the tool did not exit as expected");
}

void BM_StartUsageError(benchmark::State& state) { RunStart(state, {}, 2); }
void BM_StartSample(benchmark::State& state) { RunStart(state, {ZQV_SAMPLE}, 0); }

void BM_Dimples(benchmark::State& state) { bench::RunRecognition(state, bench::PlateWithDimples); }

// Five runs of `iterations` each, reported as their mean, median and deviation.
void FiveRuns(benchmark::internal::Benchmark* b, int iterations) {
  b->Iterations(iterations)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond);
}

// The median real time of the benchmark so registered.
std::string Median(const std::string& name, int iterations) {
  return name + "/iterations:" + std::to_string(iterations) + "/repeats:5/real_time_median";
}

// The iterations of each run of a part. The machines this runs on swing in speed from second to
// second (a read of thelio-major takes 1.4 to 3.1 s on the same build): each run takes the mean
// of three reads, loads and recognitions, so that one slow moment moves a run less.
constexpr int kPartIterations = 3;

// The parts, then the starts and the dimpled plates.
void Register() {
  for (int part = 0; part < static_cast<int>(std::size(kParts)); ++part)
    FiveRuns(benchmark::RegisterBenchmark(kParts[part], BM_Part, part), kPartIterations);
  FiveRuns(benchmark::RegisterBenchmark("start/usage-error", BM_StartUsageError), 20);
  FiveRuns(benchmark::RegisterBenchmark("start/sample", BM_StartSample), 20);
  for (int dimples : {25, 100, 400, 1600})
    FiveRuns(benchmark::RegisterBenchmark("dimples", BM_Dimples)->Arg(dimples), 1);
}

void PrintRatios(const bench::RatioReporter& reporter) {
  for (const char* part : kParts) {
    const std::string median = Median(part, kPartIterations), of = std::string(", ") + part;
    reporter.PrintCounterShare(median, "recognition_ms", "read_ms",
                               ("recognition / STEP read" + of).c_str(), 10.0);
    reporter.PrintCounterShare(median, "load_ms", "read_ms", ("load / bare STEP read" + of).c_str(),
                               110.0);
  }
  for (const char* start : {"start/usage-error", "start/sample"})
    reporter.PrintTime(Median(start, 20), (std::string(start) + " (ms)").c_str());
  const std::string large = Median("dimples/1600", 1), small = Median("dimples/25", 1);
  bench::PrintInstructionRatio(reporter, large, small, "instructions per face, 1600 / 25 dimples",
                               1.3);
  reporter.PrintCounterRatio(large, small, "per_face", "time per face, 1600 / 25 dimples", 1.3);
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  return bench::RunBenchmarks(argc, argv, PrintRatios);
}
