// The run-length codec against memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_data.h"
#include "design/rle.h"

namespace flipwright::bench {
namespace {

// Any argument but 0 selects the 1 MiB mix; both designs come from fixed seeds, so runs compare
// like with like.
std::vector<uint8_t> Design(int which) {
  return which == 0 ? RealisticDesign() : MixedMiB();
}

// EncodeRLE replaces the design in the stream with its code and leaves the position at the end, so
// the write below appends.
std::vector<uint8_t> EncodedFile(const std::vector<uint8_t>& design) {
  ByteStream s(design);
  EncodeRLE(s);
  // The decoder takes the last four bytes for the checksum, whatever their values; without them it
  // would cut off the end of the code.
  const uint8_t checksum[4] = {0, 0, 0, 0};
  s.Write(checksum, 4);
  return s.Contents();
}

void BM_DecodeRLE(benchmark::State& state) {
  const std::vector<uint8_t> design = Design(static_cast<int>(state.range(0)));
  ByteStream file(EncodedFile(design));
  ByteStream out;
  for (auto _ : state) {
    // Each pass decodes from the start and replaces what out held, so neither stream needs
    // resetting.
    DecodeRLE(file, out);
    benchmark::DoNotOptimize(out.Data());
  }
  // Counts decoded bytes, not encoded ones, so the rate compares directly with memcpy's.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(design.size()));
}

void BM_EncodeRLE(benchmark::State& state) {
  const std::vector<uint8_t> design = Design(static_cast<int>(state.range(0)));
  ByteStream s;
  for (auto _ : state) {
    s.Contents() = design;  // the copy is part of what Save does too
    // Encodes in place, so without the refill above the next pass would encode its own output.
    EncodeRLE(s);
    benchmark::DoNotOptimize(s.Data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(design.size()));
}

void BM_Memcpy(benchmark::State& state) {
  const std::vector<uint8_t> design = Design(static_cast<int>(state.range(0)));
  std::vector<uint8_t> out(design.size());
  for (auto _ : state) {
    std::memcpy(out.data(), design.data(), design.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(design.size()));
}

// 0: a realistic 8198-byte design; 1: 1 MiB of mixed runs and literals.
BENCHMARK(BM_Memcpy)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeRLE)->Arg(0)->Arg(1);
BENCHMARK(BM_EncodeRLE)->Arg(0)->Arg(1);

}  // namespace
}  // namespace flipwright::bench
