// What the loader's checks cost against reading thelio-major-internal.step: the scan of the
// text for what the reader cannot survive, the checks of the reader's entities and transfer,
// the check of the shape's values and the kernel's validity check (default, and full). Prints
// each as a share of the read (the checks together should stay under 20 %).
#include <benchmark/benchmark.h>

#include <STEPControl_Reader.hxx>
#include <fstream>
#include <iterator>

#include "bench/BenchUtil.h"
#include "framework/host/QVBodyCheck_occt.h"
#include "framework/host/exchange/QVExchangeChecks_occt.h"
#include "framework/host/QVFileScan.h"

namespace {

using bench::BM_StepRead;
using bench::Part;

void BM_StepScan(benchmark::State& state) {
  std::ifstream in(bench::kPartPath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (auto _ : state) benchmark::DoNotOptimize(qv::StepHazard(text));
}

// The load failures the shapes need, the directions, then the transfer's failures.
void BM_ExchangeChecks(benchmark::State& state) {
  STEPControl_Reader reader;
  if (reader.ReadFile(bench::kPartPath.c_str()) != IFSelect_RetDone) {
    state.SkipWithError("cannot read the part");
    return;
  }
  reader.TransferRoots();
  for (auto _ : state) {
    benchmark::DoNotOptimize(qv::FirstNeededLoadFailure(reader));
    benchmark::DoNotOptimize(qv::FirstUnsoundDirection(reader));
    benchmark::DoNotOptimize(qv::FirstTransferFailure(reader));
  }
}

void BM_ValueCheck(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(qv::FirstUnsoundValue(Part()));
}

void BM_Validity(benchmark::State& state) {
  if (bench::SkipWithoutPart(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(qv::FirstInvalidity(Part(), state.range(0) != 0));
}

BENCHMARK(BM_StepRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Validity)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& reporter) {
    reporter.PrintRatio("BM_StepScan", "BM_StepRead", "text scan / STEP read", 20.0);
    reporter.PrintRatio("BM_ExchangeChecks", "BM_StepRead", "exchange checks / STEP read", 20.0);
    reporter.PrintRatio("BM_ValueCheck", "BM_StepRead", "value check / STEP read", 20.0);
    reporter.PrintRatio("BM_Validity/0/real_time", "BM_StepRead", "default validity / STEP read",
                        20.0);
    reporter.PrintRatio("BM_Validity/1/real_time", "BM_StepRead", "full validity / STEP read",
                        20.0);
  });
}
