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

    // As long a sequence for every size: the processor would learn the branches of a short one by heart.
    std::vector<const CObjWithProps*> targets(1 << 16);
    std::minstd_rand random;
    std::ranges::generate(targets, [&] { return objects[random() % objects.size()].get(); });

    while (state.KeepRunningBatch(std::ssize(targets)))
    {
        for (const CObjWithProps* target : targets)
            benchmark::DoNotOptimize(list.FindInfoRecForObject(target));
    }
}

} // namespace

BENCHMARK(FindLiveObject)->Arg(100)->Arg(10'000);
