#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

/// The library's CSV reporter takes its columns from the rows that it is given first, and stops the program at a
/// counter that a later row brings. The rows here count different things (calls, disk calls, the cost of each), so it
/// is given the whole table at the end, and its columns are those of every row.
class CWholeTableCsv final : public benchmark::CSVReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override { m_Runs.insert(m_Runs.end(), runs.begin(), runs.end()); }

    void Finalize() override
    {
        if (!m_Runs.empty())
            CSVReporter::ReportRuns(m_Runs);
        m_Runs.clear();
        CSVReporter::Finalize();
    }

private:
    std::vector<Run> m_Runs;
};

#pragma GCC diagnostic pop

/// The value of "--NAME=VALUE" as the library reads it: the last one given, or else the environment's NAME in capitals.
std::string GetFlag(int argc, char** argv, std::string_view name, std::string environmentName)
{
    const char* const fromEnvironment = std::getenv(environmentName.c_str());
    std::string value = fromEnvironment ? fromEnvironment : "";
    const std::string prefix = "--" + std::string(name) + '=';
    for (int i = 1; i < argc; ++i)
    {
        if (const std::string_view argument = argv[i]; argument.starts_with(prefix))
            value = argument.substr(prefix.size());
    }
    return value;
}

/// Null where the library's own reporter serves.
std::unique_ptr<benchmark::BenchmarkReporter> MakeReporter(const std::string& format)
{
    if (format == "csv")
        return std::make_unique<CWholeTableCsv>();
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const auto display = MakeReporter(GetFlag(argc, argv, "benchmark_format", "BENCHMARK_FORMAT"));
    const bool toFile = !GetFlag(argc, argv, "benchmark_out", "BENCHMARK_OUT").empty();
    const auto file =
        toFile ? MakeReporter(GetFlag(argc, argv, "benchmark_out_format", "BENCHMARK_OUT_FORMAT")) : nullptr;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks(display.get(), file.get());
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
