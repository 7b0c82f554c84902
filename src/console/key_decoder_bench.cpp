// Speed of the key decoder over a typical mix of terminal input: typed
// digits, cursor keys in both modes, modified keys, Alt+key, mouse reports
// and UTF-8 characters.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "console/key_decoder.h"

namespace {

std::string typical_input() {
  const std::string piece =
      "12.5\r\x1b[A\x1bOB\x1b[1;5A\x1b[5~\x1b[20~\x1bq\x1b[<0;12;5M\x1b[M q!2\xc2\xb7"
      "5\x7f\x1b[200~abc\x1b[201~";
  std::string s;
  while (s.size() < 64 * 1024) s += piece;
  return s;
}

void decode_typical_input(benchmark::State& state) {
  const std::string input = typical_input();
  std::vector<console::Key> keys;
  keys.reserve(input.size());
  for (auto _ : state) {
    console::KeyDecoder decoder;
    keys.clear();
    for (char b : input) decoder.feed(static_cast<unsigned char>(b), keys);
    decoder.settle(keys);
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
  state.counters["keys"] = static_cast<double>(keys.size());
}
BENCHMARK(decode_typical_input);

}  // namespace
