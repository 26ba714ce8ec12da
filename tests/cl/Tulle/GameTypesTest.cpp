/*
 * Looks up types by name in the global types list and checks that the sizes, names, values and
 * offsets they report match the game's entity kinds and math structures. The structures' members
 * are read through the class information and compared as one string each.
 */
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "shared/engine/World.h"
#include "tests/cl/Tulle/GameDeskTopTest.h"

namespace
{

using GameTypes = GameDeskTop;

TEST_F(GameTypes, TheKindsOfEntityGoByTheWorldsNamesAndBits)
{
    // The cast gives null both for a missing type and for one that is no enum, so the check below
    // covers the two.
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
    // Counts all members, so a kind added or dropped fails here even if it is not among the five
    // above.
    EXPECT_EQ(kinds->m_Members.Count(), 16);

    for (const char* field : {"TTriggerType", "TEffMgrEffectID", "TTriggerObjectsMask"})
    {
        const CBaseVariableType* type = g_pTypesList->FindVariableType(field);
        ASSERT_NE(type, nullptr) << field;
        EXPECT_EQ(type->GetSize(), 4) << field;
        EXPECT_EQ(type->GetBaseKind(), EBaseKind::Int) << field;
    }
}

/// The members of a value of a structure type, each as its name, its type and where it lies in the value.
std::vector<std::string> MembersOf(const CBaseVariableType& type, void* value)
{
    std::vector<std::string> members;
    for (const TPropertyInfoRec& record : type.GetClassInfoA()->GetOwnProperties())
    {
        // The property gives the member's address within the value; less the value's own address
        // that is the offset, as in "y float 4".
        const auto offset = static_cast<std::byte*>(record.GetValueIn(value)) - static_cast<std::byte*>(value);
        members.push_back(std::string(record.m_pName) + " " + record.m_TypeText.c_str() + " " + std::to_string(offset));
    }
    return members;
}

TEST_F(GameTypes, TheMathTypesNameTheirMembersAsStoredScriptsDo)
{
    // The list is walked in its own order with other types passed over, so this checks the order
    // and not merely the presence.
    std::vector<std::string> order;
    for (const auto& type : *g_pTypesList)
    {
        if (const std::string name(type->GetName().View());
            name == "XString" || name == "XVec3" || name == "XEuler" || name == "XBBox")
            order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"XString", "XVec3", "XEuler", "XBBox"}));

    // Real objects, since the offsets are taken from addresses inside them.
    XVec3 vector;
    XEuler angles;
    XBBox box;
    const struct
    {
        const char* name;
        void* value;
        int size;
        std::vector<std::string> members;
    } expected[] = {
        {"XVec3", &vector, 12, {"x float 0", "y float 4", "z float 8"}},
        // The first angle is the pitch, under the name "yaw".
        {"XEuler", &angles, 12, {"yaw float 0", "pitch float 4", "roll float 8"}},
        {"XBBox", &box, 24, {"min XVec3 0", "max XVec3 12"}},
    };
    for (const auto& [name, value, size, members] : expected)
    {
        SCOPED_TRACE(name);
        const CBaseVariableType* type = g_pTypesList->FindVariableType(name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetBaseKind(), EBaseKind::Struct);
        EXPECT_EQ(type->GetSize(), size);
        ASSERT_NE(type->GetClassInfoA(), nullptr);
        EXPECT_EQ(type->GetClassInfoA()->GetName(), name);
        EXPECT_EQ(MembersOf(*type, value), members);
    }

    // The text form goes by the same names, so the 10 put into pitch must come out under "yaw".
    angles.pitch = 10;
    XStr text;
    const CBaseVariableType& euler = *g_pTypesList->FindVariableType("XEuler");
    ASSERT_EQ(euler.ValueToString(&angles, text), 0);
    EXPECT_NE(text.View().find("yaw = 10"), std::string_view::npos) << text.c_str();
}

} // namespace
