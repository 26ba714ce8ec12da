#pragma once

// What the tests of the edits that keep a caret share: the state an edit holds, keys pressed as the desk top sends
// them, and the toolkit's clipboard put away or read.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/CaretModel.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIShared/ClipBoard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint32_t Shift = Key::Shift | Key::LeftShift;
inline constexpr uint32_t Ctrl = Key::Ctrl | Key::LeftCtrl;
inline constexpr uint32_t Alt = Key::Alt | Key::LeftAlt;

/// What the edit holds.
struct TEditState
{
    std::string text;
    int caret = 0;
    int sel_start = 0;
    int sel_length = 0;

    bool operator==(const TEditState&) const = default;

    friend void PrintTo(const TEditState& state, std::ostream* out)
    {
        *out << '"' << state.text << "\" caret " << state.caret << ", selection " << state.sel_start << " + "
             << state.sel_length;
    }
};

/// Of a one-line or a multi-line edit.
template <class TEdit>
TEditState StateOf(const TEdit& edit)
{
    return {std::string(edit.text.text.View()), edit.caret, edit.sel_start, edit.sel_length};
}

/// A key and the shift word that comes with it.
struct TKey
{
    TKey(char c, uint32_t withShift = 0) : key(static_cast<unsigned char>(c)), shift(withShift) {}
    TKey(Key::ECode code, uint32_t withShift = 0) : key(code), shift(withShift) {}

    uint32_t key;
    uint32_t shift;
};

/// As the desk top sends it to the active control.
inline THandlerResult PressKey(CBaseControl& edit, TKey key)
{
    CKeyboardEvent event;
    event.event_code = EV_THIS_CONTROL_KEY_PRESS;
    event.sender = event.target = &edit;
    event.key = key.key;
    event.shift = key.shift;
    event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::DontRemove};
    return g_pEventsList->SendEvent(event);
}

inline void PressKeys(CBaseControl& edit, const std::vector<TKey>& keys)
{
    for (const TKey& key : keys)
        PressKey(edit, key);
}

inline void Type(CBaseControl& edit, std::string_view chars)
{
    for (const char c : chars)
        PressKey(edit, TKey(c));
}

/// A row of keys pressed in an edit of a text with its caret, and what the edit then holds.
struct TKeysCase
{
    const char* what;
    const char* start;
    int caret;
    std::vector<TKey> keys;
    TEditState after;
    TEditFlags flags = EEditFlag::AllowCarret; ///< None stands for the default.
    TPoint2D selected{-1, 0};                  ///< Start and length, set before the keys.
};

/// Selects what the row asks in the edit made for it, presses its keys and compares what the edit holds.
template <class TEdit>
void ExpectKeys(TEdit& edit, const TKeysCase& row)
{
    SCOPED_TRACE(row.what);
    if (row.selected.x != -1)
        edit.SelectText(row.selected.x, row.selected.y);
    PressKeys(edit, row.keys);
    EXPECT_EQ(StateOf(edit), row.after);
}

/// Puts the toolkit's clipboard away for as long as it lives, and brings it back.
class TClipBoardAway
{
public:
    TClipBoardAway() : m_pClipBoard(g_pClipBoard) { g_pClipBoard = nullptr; }
    ~TClipBoardAway() { g_pClipBoard = m_pClipBoard; }
    TClipBoardAway(const TClipBoardAway&) = delete;
    TClipBoardAway& operator=(const TClipBoardAway&) = delete;

private:
    CClipBoard* m_pClipBoard;
};

inline std::string ClipBoardText()
{
    XStr text;
    g_pClipBoard->ReadString(text);
    return std::string(text.View());
}
