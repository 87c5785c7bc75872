// The main of the frame benchmarks: each samples two seconds of frames, for steady percentiles,
// unless the command line names another --benchmark_min_time (the later flag wins).
#include <vector>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  static char defaultMinTime[] = "--benchmark_min_time=2";
  std::vector<char*> args{argv[0], defaultMinTime};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
