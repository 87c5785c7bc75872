/*
 * Times how shell::ShieldStr masks listed words in a chat line against a plain search for every
 * word, and how long the filter takes to build from its list. The benchmarks share one generated
 * list and line, built on first use. The masking benchmark compares both results before it times
 * anything and skips with an error if they differ.
 */
#include <chrono>
#include <cstdint>
#include <glib.h>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/text/Utf8.h"
#include "shell/wordfilter/ShieldStr.h"

namespace {

constexpr int kWords = 10000;
constexpr int kLineLength = 200;

// Words of two to four characters from 3000 common ideographs, and a chat line of 200
// characters with a planted word every 25 characters and a few spaces.
struct Fixture {
  std::vector<std::u32string> words;
  std::string list;
  std::string line;

  Fixture() {
    // The fixed seed gives the same words and line on every run of one build.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> ideograph(0x4E00, 0x4E00 + 2999);
    std::uniform_int_distribution<int> length(2, 4);
    for (int i = 0; i < kWords; ++i) {
      std::u32string word;
      for (int n = length(random); n > 0; --n)
        word.push_back(static_cast<char32_t>(ideograph(random)));
      if (!list.empty()) list += "||";
      list += platform::toUtf8(word);
      words.push_back(std::move(word));
    }
    std::u32string text;
    while (text.size() < kLineLength) {
      // Size 0 counts too, so words start at 0, 25 and so on up to 175. A word adds at most four
      // characters, so the size cannot jump over a multiple of 25.
      if (text.size() % 25 == 0) {
        text += words[random() % words.size()];
      } else {
        text.push_back(random() % 10 == 0 ? U' ' : static_cast<char32_t>(ideograph(random)));
      }
    }
    text.resize(kLineLength);
    line = platform::toUtf8(text);
  }
};

const Fixture& fixture() {
  static const Fixture f;
  return f;
}

// The scan the automaton replaces: every word looked for in the whole line, with the same
// rules (case folded, spaces skipped inside a match but masked).
std::string naiveMask(const std::vector<std::u32string>& words, const std::string& line) {
  std::u32string chars = platform::toUtf32(line);
  std::u32string read;
  // at[k] is the place in chars of character k of read.
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == U' ' || chars[i] == 0x3000) continue;
    read.push_back(static_cast<char32_t>(g_unichar_tolower(chars[i])));
    at.push_back(i);
  }
  for (const auto& word : words) {
    for (auto found = read.find(word); found != std::u32string::npos;
         found = read.find(word, found + 1)) {
      // For the word "ab" and the line "a b", at is {0, 2}, so places 0 to 2 become stars, the
      // space included. Words must not be empty, or the end index wraps at found 0.
      for (std::size_t i = at[found]; i <= at[found + word.size() - 1]; ++i) chars[i] = U'*';
    }
  }
  return platform::toUtf8(chars);
}

template <class Mask>
double secondsPerLine(Mask mask, int runs) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(mask());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void BM_MaskLine(benchmark::State& state) {
  const Fixture& f = fixture();
  shell::ShieldStr filter;
  filter.unCompress1(f.list, "||");
  if (filter.checkStr1(f.line) != naiveMask(f.words, f.line)) {
    state.SkipWithError("the automaton and the naive scan disagree");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(filter.checkStr1(f.line));
  // Runs after the timed loop, so it stays out of the reported time. Both figures are per line,
  // which makes 2000 and 50 runs comparable.
  const double automaton = secondsPerLine([&] { return filter.checkStr1(f.line); }, 2000);
  const double naive = secondsPerLine([&] { return naiveMask(f.words, f.line); }, 50);
  state.counters["speedup_vs_naive"] = naive / automaton;
}
BENCHMARK(BM_MaskLine)->Unit(benchmark::kMicrosecond);

void BM_NaiveMaskLine(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) benchmark::DoNotOptimize(naiveMask(f.words, f.line));
}
BENCHMARK(BM_NaiveMaskLine)->Unit(benchmark::kMicrosecond);

void BM_BuildIndex(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    // A new filter each time, so its construction and destruction are timed with the build.
    shell::ShieldStr filter;
    filter.unCompress1(f.list, "||");
    benchmark::DoNotOptimize(filter.headCount());
  }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace
