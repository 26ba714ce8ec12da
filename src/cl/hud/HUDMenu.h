#pragma once

#include "shared/engine/IHUD.h"
#include "shared/templates/StaticString.h"

#include <array>
#include <span>

class CHUD;
class CHUDSprite;
class CHUDText;

/// An action menu: a list of choices over the game, each bound to a key while the menu shows.
class CHUDMenuStack
{
public:
    static constexpr int MaxLines = 32;

    /// Builds the menu's slots, hidden. When the HUD has too few left, it keeps none and answers false.
    bool InitMenu(const THUDMenuInfo& info, CHUD& hud);
    void Show();
    /// Tells the owner of a choice, and answers whether the menu is done.
    bool Choose(int line) const;
    /// Tells the owner, unbinds the keys and deletes the slots.
    void Destroy(CHUD& hud);

    CHUDMenuStack* m_pNext = nullptr; ///< The menu that waits behind this one.

private:
    /// For a menu that brings no keys of its own.
    static constexpr std::array ms_aaMenuKeys{"DIK_1", "DIK_2", "DIK_3", "DIK_4", "DIK_5",
                                              "DIK_6", "DIK_7", "DIK_8", "DIK_9", "DIK_0"};

    struct TLine
    {
        CHUDText* m_pText = nullptr;
        CHUDSprite* m_pFrame = nullptr;
        CStaticString<24, char> m_Key; ///< Empty when the line has no usable key.
    };

    std::span<TLine> Lines() { return std::span(m_Lines).first(static_cast<size_t>(m_nLines)); }
    bool AddSlots(CHUD& hud);
    void DeleteSlots(CHUD& hud);
    void Describe(const THUDMenuInfo& info);
    void LayOut(const THUDMenuInfo& info);
    template <class Action>
    void ForEachSlot(Action action);
    void SetVisible(bool visible);

    THUDMenuInfo::ActionCallback m_pfnAction = nullptr;
    THUDMenuInfo::CloseCallback m_pfnClose = nullptr;
    uint32_t m_dwUser = 0;
    std::array<TLine, MaxLines> m_Lines;
    int m_nLines = 0;
    CHUDSprite* m_pBackground = nullptr;
};
