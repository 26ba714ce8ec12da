#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "shared/system/Format.h"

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

/// The form editor asks for a name with every control that it makes or pastes. Here the first 50 are taken.
void FindFreeName(benchmark::State& state)
{
    constexpr int Taken = 50;
    CClassInfo root(CObjWithProps::ClassName);
    CObjectsList list;
    std::vector<CObjWithProps> objects(static_cast<size_t>(state.range(0)));
    for (int number = 1; CObjWithProps & object : objects)
    {
        object.SetObjectIDs(Va(number <= Taken ? "Button%d" : "Label%d", number));
        list.RegisterObject(&object, &root);
        ++number;
    }

    for (auto _ : state)
        benchmark::DoNotOptimize(list.GetFreeObjectName("Button"));
}

} // namespace

BENCHMARK(FindLiveObject)->Arg(100)->Arg(10'000);
BENCHMARK(FindFreeName)->Arg(100)->Arg(10'000);
