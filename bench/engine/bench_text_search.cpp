// Pos and StringReplace on the inputs that make a naive search quadratic:
// a text of n 'a's and a pattern of n/2 'a's ending in 'b'.

#include "scripting/engine/TextSearch.h"

#include <benchmark/benchmark.h>

namespace {

script::Text repeated(size_t count, char16_t c)
{
    return script::Text(count, c);
}

void BM_PosWorstCase(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    const script::Text haystack = repeated(n, u'a');
    const script::Text needle = repeated(n / 2, u'a') + u'b';
    for (auto _ : state)
        benchmark::DoNotOptimize(script::findText(haystack, needle));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PosWorstCase)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity();

void BM_ReplaceWorstCase(benchmark::State &state)
{
    const size_t n = size_t(state.range(0));
    const script::Text s = repeated(n, u'a');
    const script::Text pattern = repeated(64, u'a') + u'b';
    for (auto _ : state)
        benchmark::DoNotOptimize(script::replaceAll(s, pattern, u"x", true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplaceWorstCase)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity();

} // namespace

BENCHMARK_MAIN();
