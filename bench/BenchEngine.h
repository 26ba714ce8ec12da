#pragma once

#include "host/services/Engine.h"
#include "shared/system/Format.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

/// The host's services over the demo's data and a user folder that is thrown away.
class CBenchEngine : public host::CEngine
{
public:
    CBenchEngine()
        : CBenchEngine(std::filesystem::temp_directory_path() / Va("ardex-bench-%08x", std::random_device()()))
    {
    }

    ~CBenchEngine()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    /// Every `new` in the program, and what goes straight to the memory manager.
    size_t GetAllocationCount() const;

    /// Shows the allocations of an average iteration, given the count before the first.
    void ReportAllocations(benchmark::State& state, size_t before) const
    {
        state.counters["allocations"] = {static_cast<double>(GetAllocationCount() - before),
                                         benchmark::Counter::kAvgIterations};
    }

private:
    explicit CBenchEngine(const std::filesystem::path& folder)
        : CEngine({folder, host::GetDemoDataFolders()}), m_Folder(folder)
    {
    }

    std::filesystem::path m_Folder;
};
