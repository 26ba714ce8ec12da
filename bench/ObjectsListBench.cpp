#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace
{

/// Every event looks its target up, so the cost should not depend on how many objects there are.
void FindLiveObject(benchmark::State& state)
{
    CObjectsList list;
    std::vector<std::unique_ptr<CObjWithProps>> objects(static_cast<size_t>(state.range(0)));
    for (auto& object : objects)
    {
        object = std::make_unique<CObjWithProps>();
        list.RegisterObject(object.get(), nullptr);
    }
    std::ranges::shuffle(objects, std::minstd_rand());

    while (state.KeepRunningBatch(state.range(0)))
    {
        for (const auto& object : objects)
            benchmark::DoNotOptimize(list.FindInfoRecForObject(object.get()));
    }
}

} // namespace

BENCHMARK(FindLiveObject)->Arg(100)->Arg(10'000);
