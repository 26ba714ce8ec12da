/*
 * Checks the global register of objects as a container: finding and removing by address, by key,
 * and by record with its index. After a removal the records behind it move up, so order and
 * indices are compared, not just presence.
 */
#include "Tulle/PropSystem/ObjectsList.h"

#include <gtest/gtest.h>
#include <random>

TEST(ObjectsList, RemovalsLoseNoOtherObjectAndKeepTheOrder)
{
    // Only the addresses are used. 2000 steps of at most 500 bytes stay below the 1048576 bytes
    // here.
    std::vector<char> memory(1 << 20);
    std::vector<char*> objects;
    // Starts from its default seed, so the uneven gaps between addresses are the same in each run.
    std::minstd_rand random;
    CObjectsList list;
    for (char* object = memory.data(); objects.size() < 2000; object += 1 + random() % 500)
        list.RegisterObject(objects.emplace_back(object), nullptr);

    for (size_t i = 0; i < objects.size(); i += 2)
        list.UnRegisterObject(static_cast<void*>(objects[i]));
    for (size_t i = 0; i < objects.size(); ++i)
    {
        int index = 0;
        // The cast picks the search by address; a char pointer would be taken for an object's
        // name.
        list.FindInfoRecForObject(static_cast<void*>(objects[i]), &index);
        // With the even ones gone, object 5 stands at index 2 and object 4 is not found.
        ASSERT_EQ(index, i % 2 ? static_cast<int>(i / 2) : -1);
    }
}

TEST(ObjectsList, AKeyFindsAndRemovesItsEarliestObject)
{
    constexpr EObjectKey Key{7};
    int objects[3] = {};
    CObjectsList list;
    list.RegisterObject(&objects[0], nullptr);
    list.RegisterObject(&objects[1], nullptr, Key);
    list.RegisterObject(&objects[2], nullptr, Key);
    // Both objects share the key; each removal takes the earlier one and uncovers the next.
    for (int* expected : {&objects[1], &objects[2]})
    {
        EXPECT_EQ(list.FindInfoRecForObject(Key)->m_pObject, expected);
        list.UnRegisterObject(Key);
    }
    EXPECT_EQ(list.FindInfoRecForObject(Key), nullptr);
    EXPECT_EQ(list.Count(), 1);
}

TEST(ObjectsList, ARecordAndItsPlaceRemoveTheRecordThere)
{
    int objects[3] = {};
    CObjectsList list;
    for (int& object : objects)
        list.RegisterObject(&object, nullptr);
    // Registering an object again adds no record, so the count stays at 3.
    list.RegisterObject(&objects[1], nullptr);

    int index = -1;
    const CObjectsList::Record* second = list.FindInfoRecForObject(&objects[1], &index);
    ASSERT_EQ(index, 1);
    const CObjectsList::Record* first = list.FindInfoRecForObject(&objects[0]);
    // A null record, an index one past the end and a negative index are all ignored.
    list.UnRegisterObject(nullptr, 0);
    list.UnRegisterObject(first, 3);
    list.UnRegisterObject(first, -1);
    EXPECT_EQ(list.Count(), 3);

    // One call removes the record although its object was registered twice.
    list.UnRegisterObject(second, index);
    EXPECT_EQ(list.FindInfoRecForObject(&objects[1]), nullptr);
    list.FindInfoRecForObject(&objects[2], &index);
    // The third object has moved up from 2.
    EXPECT_EQ(index, 1);
    EXPECT_EQ(list.Count(), 2);
}
