#pragma once
// Helpers of the benchmark programs that print a ratio against a peer: a
// console reporter that also keeps the time per iteration of every run, and
// the ratio of two kept times.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rapport_ratio {

// The console output, plus the time per iteration (in the run's time unit)
// of every run that completed, by full name ("BM_Copie/1/iterations:5") and
// by function name ("BM_Copie"; the last run of the function wins).
class RapporteurTemps : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations <= 0 || r.error_occurred) continue;
            mesTemps[r.benchmark_name()] = r.GetAdjustedRealTime();
            mesTempsParFonction[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }

    // The time of the run of that full name, if it completed.
    std::optional<double> Temps(const std::string& nom) const { return Cherche(mesTemps, nom); }
    // The time of the last completed run of that function.
    std::optional<double> TempsFonction(const std::string& fonction) const
    {
        return Cherche(mesTempsParFonction, fonction);
    }

private:
    static std::optional<double> Cherche(const std::map<std::string, double>& temps, const std::string& nom)
    {
        const auto t = temps.find(nom);
        if (t == temps.end()) return std::nullopt;
        return t->second;
    }

    std::map<std::string, double> mesTemps;
    std::map<std::string, double> mesTempsParFonction;
};

// Runs the benchmarks chosen on the command line, reporting through
// `rapporteur`.
inline void Lance(int& argc, char** argv, RapporteurTemps& rapporteur)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    benchmark::Shutdown();
}

// a / b when both times are known and b is positive.
inline std::optional<double> Ratio(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b <= 0) return std::nullopt;
    return *a / *b;
}

}  // namespace rapport_ratio
