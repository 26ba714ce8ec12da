#include "Tulle/Controls/ItemObjects.h"

#include "tests/Tulle/Controls/ControlTest.h"

#include <cstddef>
#include <new>

namespace
{

using ItemObjects = ControlTest;

TEST_F(ItemObjects, AnItemMadeWhereAGoneOneWasStandsForNothingUntilItIsSet)
{
    // The allocator rarely hands a freed address back at once, and never under the sanitizers: the item is made in
    // place instead.
    alignas(CBaseControl) std::byte place[sizeof(CBaseControl)];
    CBaseControl* const panel = Make();
    CBaseControl* const button = Make();
    CItemObjects objects;
    auto* gone = new (place) CBaseControl;
    objects.Set(*gone, panel);
    EXPECT_EQ(objects.ObjectOf(gone), panel);
    gone->~CBaseControl();

    auto* item = new (place) CBaseControl;
    EXPECT_EQ(objects.ObjectOf(item), nullptr);
    EXPECT_EQ(objects.ItemOf(panel), nullptr);
    objects.Set(*item, button);
    EXPECT_EQ(objects.ObjectOf(item), button);
    EXPECT_EQ(objects.ItemOf(button), item);
    item->~CBaseControl();
}

} // namespace
