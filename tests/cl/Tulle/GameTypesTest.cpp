#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/engine/World.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

namespace
{

using GameTypes = GameDeskTop;

TEST_F(GameTypes, TheKindsOfEntityGoByTheWorldsNamesAndBits)
{
    const auto* kinds = dynamic_cast<const CEnumVariableType*>(g_pTypesList->FindVariableType("TEntityType"));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->GetSize(), 4);
    const struct
    {
        const char* name;
        uint32_t value;
    } expected[] = {{"player", 0x1}, {"door", 0x20}, {"trigger", 0x40}, {"sound", 0x80}, {"gate", 0x1000000}};
    for (const auto& [name, value] : expected)
    {
        const CEnumVariableTypeEnumRecord* member = kinds->m_Members.FindItem(std::string_view(name));
        ASSERT_NE(member, nullptr) << name;
        EXPECT_EQ(static_cast<uint32_t>(member->m_nValue), value) << name;
    }
    EXPECT_EQ(kinds->m_Members.Count(), 16);

    for (const char* field : {"TTriggerType", "TEffMgrEffectID", "TTriggerObjectsMask"})
    {
        const CBaseVariableType* type = g_pTypesList->FindVariableType(field);
        ASSERT_NE(type, nullptr) << field;
        EXPECT_EQ(type->GetSize(), 4) << field;
        EXPECT_EQ(type->GetBaseKind(), EBaseKind::Int) << field;
    }
}

} // namespace
