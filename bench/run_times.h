#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <string>

// Prints as usual and keeps the real time of each benchmark (in its display unit), so that
// main can print ratios between them after the runs. With repetitions the median counts.
class RunTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The aggregates follow the repetitions.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }

    std::optional<double> time(const std::string& name) const {
        const auto found = m_times.find(name);
        return found == m_times.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<double> ratio(const std::string& name, const std::string& base) const {
        const auto a = time(name);
        const auto b = time(base);
        return a && b ? std::optional(*a / *b) : std::nullopt;
    }

private:
    std::map<std::string, double> m_times;
};
