#pragma once
// Helpers of the benchmarks that time round trips one by one against a
// peer's: the time of one call, a quantile of the times kept, and the
// counters a run reports (median, 99th percentile, the peer's median and
// the ratio of the two medians).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace mesures {

inline double Quantile(std::vector<double> v, double q)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

template <typename F>
double Microsecondes(F&& f)
{
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count();
}

inline void Compteurs(benchmark::State& state, const std::vector<double>& nous, const std::vector<double>& pair)
{
    const double mediane = Quantile(nous, 0.5), medianePair = Quantile(pair, 0.5);
    state.counters["median_us"] = mediane;
    state.counters["p99_us"] = Quantile(nous, 0.99);
    state.counters["pair_median_us"] = medianePair;
    state.counters["ratio"] = medianePair > 0 ? mediane / medianePair : 0;
}

}  // namespace mesures
