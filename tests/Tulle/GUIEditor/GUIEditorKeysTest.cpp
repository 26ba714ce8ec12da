/*
 * Checks what the form editor's keys do to the selected controls: the arrows move them, Shift with
 * the arrows sizes them, and the editing keys copy, cut, paste, delete and widen the selection.
 * SelectedButton gives the arrow tests one selected button at a known place and size; the last
 * test works on a nest of panels and a button.
 */
#include "tests/Tulle/GUIEditor/FormEditorTest.h"

namespace
{

constexpr uint32_t Shift = Key::Shift | Key::LeftShift;
constexpr uint32_t Ctrl = Key::Ctrl | Key::LeftCtrl;
constexpr uint32_t Alt = Key::Alt | Key::LeftAlt;

class GUIEditorKeys : public FormEditorTest
{
protected:
    /// A button on the surface, selected alone by a click, with the place and size given.
    CBaseControl* SelectedButton(TPoint2D pos, TPoint2D size = {100, 26})
    {
        CBaseControl* button = CreateAt("CButton", {400, 200});
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        // The button is clicked where it was made and moved afterwards, so the place asked for has
        // no part in selecting it.
        ClickAt(CentreOf(*button));
        button->SetWindowPosition(pos);
        button->SetWindowSize(size);
        return button;
    }
};

TEST_F(GUIEditorKeys, TheArrowsMoveTheSelectionByOnePixelOrOntoTheGrid)
{
    CBaseControl* button = SelectedButton({412, 207});
    Key(Key::Left);
    EXPECT_EQ(button->pos, TPoint2D(411, 207));
    Key(Key::Down);
    EXPECT_EQ(button->pos, TPoint2D(411, 208));

    g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap);
    button->SetWindowPosition({412, 207});
    Key(Key::Left);
    EXPECT_EQ(button->pos, TPoint2D(405, 205)) << "snapped to (410, 205), then a step left";
    // The grid step is 5: Right takes x from 405 to 410, and Up takes y from 205 to 200.
    Key(Key::Right);
    Key(Key::Up);
    EXPECT_EQ(button->pos, TPoint2D(410, 200));

    Key(Key::Left, Alt);
    Key(Key::Left, Shift | Ctrl);
    EXPECT_EQ(button->pos, TPoint2D(410, 200)) << "no key of the editor's";
}

TEST_F(GUIEditorKeys, ShiftAndTheArrowsSizeEachSelectedControl)
{
    g_dwDeskTopStateFlags.Set(EDeskTopState::GridSnap);
    CBaseControl* button = SelectedButton({400, 200}, {42, 26});
    // The height is snapped as well, from 26 to 25, though the key changes the width.
    Key(Key::Right, Shift);
    EXPECT_EQ(button->size, TPoint2D(45, 25)) << "snapped to (40, 25), then a step wider";
    Key(Key::Down, Shift);
    EXPECT_EQ(button->size, TPoint2D(45, 30));

    // One step less would be 5, below the least width, so the width stops at 8; the position
    // stays.
    button->SetWindowSize({10, 30});
    Key(Key::Left, Shift);
    EXPECT_EQ(button->size, TPoint2D(8, 30)) << "no narrower than 8";
    EXPECT_EQ(button->pos, TPoint2D(400, 200));
}

TEST_F(GUIEditorKeys, EachEditingKeyRunsItsCommand)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    CBaseControl* inner = CreateAt("CPanel", {405, 205});
    // Kept small so that the click at {590, 235} misses it and hits the outer panel.
    inner->SetWindowSize({100, 30});
    CBaseControl* deep = CreateAt("CButton", {410, 210});
    ASSERT_EQ(deep->parent, inner);
    ASSERT_EQ(inner->parent, panel);
    ClickAt({590, 235});
    ASSERT_EQ(Selection(), std::vector<CBaseControl*>{panel});

    // Each press adds the children of what is selected, one level deeper.
    Key(0x04, Ctrl);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{panel, inner})) << "the children, not the grandchildren";
    Key(0x04, Ctrl);
    EXPECT_EQ(Selection(), (std::vector<CBaseControl*>{panel, inner, deep}));
    Key(Key::SelectAll, Ctrl);
    EXPECT_TRUE(Selection().empty()) << "Ctrl+A deselects";

    struct TRow
    {
        uint32_t key;
        uint32_t shift;
        // Whether the key leaves controls on the clipboard; the paste rows below do not use it.
        bool copies;
        bool deletes;
    };
    for (const TRow& row :
         {TRow{Key::Copy, Ctrl, true, false}, TRow{Key::Insert, Ctrl, true, false}, TRow{Key::Cut, Ctrl, true, true},
          TRow{Key::Delete, Ctrl, true, true}, TRow{Key::Delete, 0, false, true}})
    {
        SCOPED_TRACE(row.key);
        // Overwrites what an earlier row copied, which would otherwise pass for this row's copy.
        g_pClipBoard->WriteString("nothing of the editor's");
        CBaseControl* button = CreateAt("CButton", {700, 500});
        editor->SelectObject(button);
        // Tells whether the button is gone without touching its pointer.
        const TControlWatch watch(button);
        Key(row.key, row.shift);
        EXPECT_EQ(ClipBoard().starts_with("__CONTROLS__\r\n"), row.copies);
        EXPECT_EQ(watch.Lost(), row.deletes);
        if (!watch.Lost())
            g_pGUIManager->DestroyControl(button);
    }

    editor->SelectObject(deep);
    Key(Key::Copy, Ctrl);
    for (const TRow& row : {TRow{Key::Paste, Ctrl}, TRow{Key::Insert, Shift}})
    {
        SCOPED_TRACE(row.key);
        // With nothing selected, the copy of the earlier nested button is pasted anew for each
        // row.
        editor->SelectObject(nullptr);
        const size_t before = Design().size();
        Key(row.key, row.shift);
        EXPECT_EQ(Design().size(), before + 1);
    }
}

} // namespace
