#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/ObjWithProps.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "bench/Measure.h"
#include "shared/system/Format.h"

#include <algorithm>
#include <random>
#include <vector>

namespace
{

/// Every event looks its target up, so the cost should not depend on how many objects there are.
void FindLiveObject(benchmark::State& state, size_t count)
{
    CObjectsList list;
    std::vector<std::unique_ptr<CObjWithProps>> objects(count);
    for (auto& object : objects)
    {
        object = std::make_unique<CObjWithProps>();
        list.RegisterObject(object.get(), nullptr);
    }

    // As long a sequence for every size: the processor would learn the branches of a short one by heart.
    std::vector<const CObjWithProps*> targets(1 << 16);
    std::minstd_rand random;
    std::ranges::generate(targets, [&] { return objects[random() % objects.size()].get(); });

    for (auto _ : state)
    {
        for (const CObjWithProps* target : targets)
            benchmark::DoNotOptimize(list.FindInfoRecForObject(target));
    }
    ReportCostOfEach(state, std::ssize(targets));
}

/// The form editor asks for a name with every control that it makes or pastes. Here the first 50 are taken.
void FindFreeName(benchmark::State& state, size_t count)
{
    constexpr int Taken = 50;
    CClassInfo root(CObjWithProps::ClassName);
    CObjectsList list;
    std::vector<CObjWithProps> objects(count);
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

BENCH(FindLiveObject, 100, 100);
BENCH(FindLiveObject, 10000, 10000);
BENCH(FindFreeName, 100, 100);
BENCH(FindFreeName, 10000, 10000);
