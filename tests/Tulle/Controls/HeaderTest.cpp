#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "tests/Tulle/Controls/ListControlsTest.h"

namespace
{

using Header = ListControlsTest;

TEST_F(Header, TheHeaderAndItsSectionsStartAsTheirClassesSay)
{
    const auto* header = Make<CHeader>();
    EXPECT_EQ(header->size, TPoint2D(400, 22));
    EXPECT_EQ(header->align, TAlign::Top);
    EXPECT_EQ(header->draw_flags.ToBits(), 0xCu);
    EXPECT_EQ(header->abilities.ToBits(), 0x4000000u | 0x100u | 0x800000u);

    const auto* section = Make<CHeaderItem>();
    EXPECT_EQ(section->size, TPoint2D(80, 20));
    EXPECT_EQ(section->align, TAlign::Left);
    EXPECT_EQ(section->draw_flags.ToBits(), 0x1Du);
    EXPECT_EQ(section->abilities.ToBits(), 0x4000000u | 0x100u | 0x4u | 0x20000u);
    EXPECT_EQ(section->caption.align.horz, TAlign::Center);

    EXPECT_EQ(RegistrationOf("CHeaderItem"), TRegistration({"CBaseControl", "", {}}));
    EXPECT_EQ(RegistrationOf("CHeader"), TRegistration({"CBaseControl", "Additional", {}}));
}

TEST_F(Header, SectionsLieSideBySideInTheOrderTheyCame)
{
    auto* owner = Make<CBaseControl>();
    owner->size = {400, 200};
    auto* header = Make<CHeader>(owner);
    CHeaderItem* name = header->AddItem("Name", 100);
    CHeaderItem* size = header->AddItem("Size", 50);
    CHeaderItem* date = header->AddItem(nullptr, 120);
    ASSERT_TRUE(name && size && date);
    EXPECT_EQ(name->caption.text, "Name");
    EXPECT_TRUE(date->caption.text.IsEmpty());

    owner->MegaThink();
    header->MegaThink();
    EXPECT_EQ(header->size, TPoint2D(396, 22)) << "across the top of the owner's client area";
    for (const auto& [section, x, width] : {std::tuple(name, 0, 100), {size, 100, 50}, {date, 150, 120}})
    {
        EXPECT_EQ(section->pos, TPoint2D(x, 0));
        EXPECT_EQ(section->size, TPoint2D(width, 22));
    }
}

TEST_F(Header, ASectionKeepsTheWidthItWasGiven)
{
    auto* header = Make<CHeader>();
    EXPECT_EQ(header->AddItem("", 3)->size, TPoint2D(3, 20));
    EXPECT_EQ(header->AddItem("", -5)->size.x, -5);
}

TEST_F(Header, OnlySectionsAreCountedAndOnlyThoseThatExist)
{
    auto* header = Make<CHeader>();
    EXPECT_EQ(header->GetHeadaerSection(0), nullptr);

    CHeaderItem* first = header->AddItem("first", 40);
    Make<CBaseControl>(header);
    CHeaderItem* second = header->AddItem("second", 40);
    EXPECT_EQ(header->GetHeadaerSection(0), first);
    EXPECT_EQ(header->GetHeadaerSection(1), second);
    EXPECT_EQ(header->GetHeadaerSection(2), nullptr);
    EXPECT_EQ(header->GetHeadaerSection(-1), nullptr);
}

} // namespace
