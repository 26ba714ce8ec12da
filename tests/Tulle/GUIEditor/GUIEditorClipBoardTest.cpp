/*
 * Checks copying, cutting, pasting and deleting controls in the form editor. Controls are made
 * with CreateAt or CreateChild and selected by click, drag or SelectObject; a key, a menu or the
 * pop-up then gives the command, and the clipboard text, the design and the selection are compared
 * with what is expected. Two control classes of the tests' own help: one fails to write its state,
 * the other records the selection at the moment it is destroyed. The removal tests run once for
 * Delete and once for Ctrl+Cut.
 */
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Text.h"
#include "tests/Tulle/GUIEditor/FormEditorTest.h"

namespace
{

constexpr uint32_t Shift = Key::Shift | Key::LeftShift;
constexpr uint32_t Ctrl = Key::Ctrl | Key::LeftCtrl;

/// A control whose state cannot be written.
class CUnwritable : public CBaseControl
{
    REFLECTED_CLASS(CUnwritable, CBaseControl);

    // The base class writes its state first, so the text is already begun when -1 reports the
    // failure. That is how a failed copy can still leave text on the clipboard.
    int WriteState(CBaseInterpriter& out, TWriteInfoStruct& written) override
    {
        CBaseControl::WriteState(out, written);
        return -1;
    }
};

void CUnwritable::Register()
{
    RegisterClass<CUnwritable>(Palette::None, ClassFlag::Control);
}

/// A designed control that, told of its own end, notes the editor's selection then, and may select another control.
class CSelectionWitness : public CBaseControl
{
    REFLECTED_CLASS(CSelectionWitness, CBaseControl);

public:
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override
    {
        // The sender is compared because the handler may be told of other objects too; the control
        // notes its own end alone. The note is taken before the base class handles the event.
        if (event->sender == static_cast<CObjWithProps*>(this))
        {
            seen.push_back({editor->GetSelection().begin(), editor->GetSelection().end()});
            if (selects)
                editor->SelectObject(selects);
        }
        return CBaseControl::AnyObjectOnDestroying(event);
    }

    // Has to be set before the control is destroyed, since the handler uses it unchecked.
    CGUIEditorMainForm* editor = nullptr;
    // Selected in the middle of the removal; null leaves the selection alone.
    CBaseControl* selects = nullptr;
    // Static, because the witnesses are gone by the time a test reads it. It outlasts a test as
    // well, so a test that compares it clears it first.
    static inline std::vector<std::vector<CBaseControl*>> seen;
};

void CSelectionWitness::Register()
{
    RegisterClass<CSelectionWitness>(Palette::None, ClassFlag::Control);
}

class GUIEditorClipBoard : public FormEditorTest
{
protected:
    /// The main menu's Paste, as a click on it.
    void PasteFromTheMenu()
    {
        CMenuItem* edit = nullptr;
        for (CMenuItem& item : TChildsOf<CMenuItem>(*editor->main_menu.Get()))
        {
            if (item.caption.text == "Edit")
                edit = &item;
        }
        ASSERT_NE(edit, nullptr);
        // The drop-down has to be opened by this click before its Paste item can be clicked.
        ClickAt(CentreOf(*edit));
        for (CMenuItem& item : TChildsOf<CMenuItem>(*edit->sub_menu.Get()))
        {
            if (item.caption.text == "Paste")
                ClickAt(CentreOf(item));
        }
    }

    /// What each control of the design is: its name, caption, parent's name and place.
    struct TMade
    {
        std::string name;
        std::string caption;
        // "-" stands for a control that lies directly on the editor.
        std::string parent;
        // Counted inside the parent: a button made at {410, 210} in a panel at {400, 200} has {8,
        // 8} here.
        TPoint2D pos;

        bool operator==(const TMade&) const = default;
    };
    std::vector<TMade> Made() const
    {
        std::vector<TMade> made;
        for (const CBaseControl* control : Design())
            made.push_back({control->GetObjectIDs().c_str(), control->caption.text.c_str(),
                            control->parent == editor ? "-" : control->parent->GetObjectIDs().c_str(), control->pos});
        return made;
    }
};

TEST_F(GUIEditorClipBoard, ControlsCopiedArePastedTenPixelsFurtherEachTimeWithFreshNames)
{
    CBaseControl* first = CreateAt("CButton", {400, 500});
    CreateAt("CButton", {520, 500});
    // The copies of this control show their fresh names as captions, Button3 and Button5, while
    // the copies of the second one keep the caption Button2 that was copied.
    first->caption.text = "";
    // The frame begins on the empty surface and takes in both buttons, at {400, 500} and {520,
    // 500}.
    Drag({390, 490}, {640, 540}, Left | Shift);
    ASSERT_EQ(Selection().size(), 2u);
    Key(Key::Copy, Ctrl);
    const std::string copied = ClipBoard();
    EXPECT_TRUE(copied.starts_with("__CONTROLS__\r\nconstruct_object \"CButton\"\r\nobject_ptr 0x")) << copied;
    EXPECT_NE(copied.find("object_index 1\r\n"), std::string::npos);
    EXPECT_NE(copied.find("\tparent_index -1\r\n"), std::string::npos);
    // Bindings do not travel with copied controls.
    EXPECT_EQ(copied.find("events_map"), std::string::npos);

    // The two pastes use the same copied text, and the distance grows by ten each time: x goes
    // from 400 to 410 and then 420, and from 520 to 530 and then 540, so the buttons stay 120
    // apart.
    PasteFromTheMenu();
    PasteFromTheMenu();
    EXPECT_EQ(Made(), (std::vector<TMade>{{"Button1", "", "-", {400, 500}},
                                          {"Button2", "Button2", "-", {520, 500}},
                                          {"Button3", "Button3", "-", {410, 510}},
                                          {"Button4", "Button2", "-", {530, 510}},
                                          {"Button5", "Button5", "-", {420, 520}},
                                          {"Button6", "Button2", "-", {540, 520}}}));
    EXPECT_EQ(Selection().size(), 2u) << "what is pasted is not selected";

    // A new copy starts again at ten; one selected control takes what is pasted.
    CBaseControl* panel = CreateAt("CPanel", {700, 200});
    editor->SelectObject(first);
    Key(Key::Copy, Ctrl);
    editor->SelectObject(panel);
    Key(Key::Paste, Ctrl);
    const std::vector<TMade> made = Made();
    ASSERT_EQ(made.size(), 8u);
    // The copied place plus ten is used as it stands, now counted inside Panel1; it is not
    // converted from the editor's coordinates.
    EXPECT_EQ(made.back(), (TMade{"Button7", "Button7", "Panel1", {410, 510}}));
}

TEST_F(GUIEditorClipBoard, APanelPastedAtThePopUpPointTakesItsChildrenAlong)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    CBaseControl* button = CreateAt("CButton", {410, 210});
    ASSERT_EQ(button->parent, panel);
    // The point lies in the panel but clear of the button, so the click selects the panel alone.
    ClickAt({590, 235});
    ASSERT_EQ(Selection(), std::vector<CBaseControl*>{panel});
    Key(Key::Copy, Ctrl);

    // A paste from the pop-up puts the control at the point of the right click, with no ten pixels
    // added. The button was not selected, yet it comes along and keeps its place in the panel.
    RightClick({700, 500});
    ASSERT_TRUE(IsShown(&PopUp()));
    Choose(PopUp().paste);
    EXPECT_EQ(Made(), (std::vector<TMade>{{"Panel1", "Panel1", "-", {400, 200}},
                                          {"Button1", "Button1", "Panel1", {8, 8}},
                                          {"Panel2", "Panel1", "-", {700, 500}},
                                          {"Button2", "Button1", "Panel2", {8, 8}}}));
}

TEST_F(GUIEditorClipBoard, AChildSelectedBeforeItsParentIsPastedInsideTheCopyOfIt)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    CBaseControl* button = CreateAt("CButton", {410, 210});
    // Selecting the button first and adding the panel with Ctrl gives a selection in which the
    // child stands before its parent.
    editor->SelectObject(button);
    Down({590, 235}, Left | Ctrl);
    Up({590, 235}, Left | Ctrl);
    ASSERT_EQ(Selection(), (std::vector<CBaseControl*>{button, panel}));
    Key(Key::Copy, Ctrl);
    Key(Key::Paste, Ctrl);
    const std::vector<TMade> made = Made();
    // Four and not five: the button, selected itself and also a child of the selected panel, is
    // pasted once. The panel moves by ten, and the button keeps {8, 8} inside it.
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[2], (TMade{"Panel2", "Panel1", "-", {410, 210}}));
    EXPECT_EQ(made[3], (TMade{"Button2", "Button1", "Panel2", {8, 8}}));
}

TEST_F(GUIEditorClipBoard, ACutThatCannotBeCopiedKeepsTheControls)
{
    CUnwritable::Register();
    auto* unwritable = CreateChild<CUnwritable>(editor);
    ASSERT_NE(unwritable, nullptr);
    unwritable->pos = {400, 200};
    ClickAt({450, 250});
    ASSERT_EQ(Selection(), std::vector<CBaseControl*>{unwritable});
    // Cut copies first and destroys only what was copied, so the -1 from WriteState leaves the
    // control in the design.
    Key(Key::Cut, Ctrl);
    EXPECT_EQ(Design(), std::vector<CBaseControl*>{unwritable});
    EXPECT_TRUE(ClipBoard().starts_with("__CONTROLS__\r\nconstruct_object \"CUnwritable\"")) << ClipBoard();
    const CMessageBox* box = nullptr;
    for (const CMessageBox& shown : TChildsOf<CMessageBox>(*editor))
        box = &shown;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption.text, "Error");
    EXPECT_EQ(box->text.text, Str_WideCharToMBCS(u"Операция копирования завершина неудачей."));
}

TEST_F(GUIEditorClipBoard, OnlyTextThatBeginsWithTheWordPastes)
{
    CreateAt("CButton", {400, 200});
    const std::vector<CBaseControl*> design = Design();
    // The second text lacks the word and the third has it in small letters, so the word must come
    // first and in capitals. A refused paste returns -1 and leaves the design as it was.
    for (const char* text : {"", "construct_object \"CButton\"", "__controls__ construct_object \"CButton\""})
    {
        SCOPED_TRACE(text);
        g_pClipBoard->WriteString(text);
        EXPECT_FALSE(editor->IsValidClipBoardControls());
        EXPECT_EQ(editor->PasteControls(editor, {}), -1);
        EXPECT_EQ(Design(), design);
    }
    // The word with no records after it is valid: the paste succeeds and adds nothing.
    g_pClipBoard->WriteString("__CONTROLS__\r\n");
    EXPECT_TRUE(editor->IsValidClipBoardControls());
    EXPECT_EQ(editor->PasteControls(editor, {}), 0);
    EXPECT_EQ(Design(), design);
}

TEST_F(GUIEditorClipBoard, DeleteDestroysTheSelectionAndEmptiesTheInspector)
{
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    CBaseControl* button = CreateAt("CButton", {410, 210});
    CBaseControl* other = CreateAt("CButton", {400, 300});
    editor->SelectObject(button);
    Down({590, 235}, Left | Ctrl);
    Up({590, 235}, Left | Ctrl);
    // The button is selected and is also a child of the selected panel, so it could go by either
    // way; the removal has to cope with both.
    ASSERT_EQ(Selection(), (std::vector<CBaseControl*>{button, panel}));
    Key(Key::Delete);
    EXPECT_EQ(Design(), std::vector<CBaseControl*>{other});
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(editor->GetInspector()->GetShownObjects().Count(), 0);

    editor->SelectObject(other);
    ASSERT_EQ(editor->GetInspector()->GetObjectsCombo()->text.text, "Object \"Button2\" of class \"CButton\"");
    Key(Key::Delete);
    EXPECT_TRUE(Design().empty());
    EXPECT_EQ(editor->GetInspector()->GetObjectsCombo()->text.text, "") << "the box names nothing that is gone";
}

/// A panel and its buttons, all selected, removed by a key: what each removal leaves, and how many objects were made on
/// the way. The inspector makes its rows anew each time it is given a selection, so the count shows how often it was.
struct TRemoval
{
    uint32_t key;
    // The modifier bits held with the key, 0 for Delete alone.
    uint32_t shift;
};

class GUIEditorRemoval : public GUIEditorClipBoard, public testing::WithParamInterface<TRemoval>
{
protected:
    uint32_t ObjectsMadeRemoving(int buttons)
    {
        CBaseControl* panel = CreateAt("CPanel", {400, 200});
        for (int index = 0; index < buttons; ++index)
            CreateChild<CButton>(panel)->SetObjectIDs(Va("Member%d", index));
        editor->SelectObject(panel);
        // Adds the panel's children to the selection, which then holds the panel and its buttons.
        editor->HandleCtrlA();
        EXPECT_EQ(Selection().size(), static_cast<size_t>(buttons + 1));
        EXPECT_EQ(editor->GetControlsInfo().Count(), buttons + 1);

        const uint32_t before = g_dwUID;
        // The key goes straight to the desktop, and the counter is read again before Frame, so
        // that objects made while drawing are not counted.
        DeskTop().HI_KeyPress(GetParam().key, GetParam().shift);
        const uint32_t made = g_dwUID - before;
        Frame();
        EXPECT_TRUE(Design().empty());
        EXPECT_TRUE(Selection().empty());
        EXPECT_EQ(editor->GetControlsInfo().Count(), 0);
        EXPECT_EQ(editor->GetSelectionRoot(), nullptr);
        EXPECT_EQ(editor->GetInspector()->GetShownObjects().Count(), 0);
        return made;
    }
};

TEST_P(GUIEditorRemoval, ManySelectedControlsGoWithOneWordToTheInspector)
{
    ObjectsMadeRemoving(1); // What the first removal makes once for good.
    const uint32_t few = ObjectsMadeRemoving(3);
    // Ten times as many buttons must make no more objects. Were the inspector given the selection
    // anew after each removal, the number would grow with the buttons.
    EXPECT_EQ(ObjectsMadeRemoving(30), few);
}

TEST_P(GUIEditorRemoval, EachThatGoesSeesTheSelectionWithoutThoseGoneBeforeIt)
{
    CSelectionWitness::Register();
    CSelectionWitness::seen.clear();
    CBaseControl* panel = CreateAt("CPanel", {400, 200});
    std::vector<CBaseControl*> witnesses;
    for (int index = 0; index < 3; ++index)
    {
        auto* witness = CreateChild<CSelectionWitness>(panel);
        witness->editor = editor;
        witnesses.push_back(witness);
    }
    editor->SelectObject(panel);
    editor->HandleCtrlA();

    DeskTop().HI_KeyPress(GetParam().key, GetParam().shift);
    using TSeen = std::vector<CBaseControl*>;
    // The selection is removed from its end. The third witness goes first and sees all four, the
    // second sees three, and the first sees the panel and itself. Each is still selected while it
    // is told, and the panel goes last.
    EXPECT_EQ(CSelectionWitness::seen, (std::vector<TSeen>{{panel, witnesses[0], witnesses[1], witnesses[2]},
                                                           {panel, witnesses[0], witnesses[1]},
                                                           {panel, witnesses[0]}}));
    EXPECT_TRUE(Selection().empty());
}

TEST_P(GUIEditorRemoval, WhatAHandlerSelectsOnTheWayAndThenGoesLeavesTheSelection)
{
    CSelectionWitness::Register();
    CBaseControl* outer = CreateAt("CPanel", {400, 200});
    CBaseControl* panel = CreateChild<CPanel>(outer);
    CBaseControl* inner = CreateChild<CButton>(panel);
    auto* witness = CreateChild<CSelectionWitness>(outer);
    witness->editor = editor;
    witness->selects = inner; // Never selected before: it goes with the panel, after the witness.
    editor->SelectObject(outer);
    editor->HandleCtrlA();
    // The witness stands last and so goes first. It makes inner the selection; then the panel goes
    // and takes inner with it, which must leave no destroyed control selected.
    ASSERT_EQ(Selection(), (std::vector<CBaseControl*>{outer, panel, witness}));

    DeskTop().HI_KeyPress(GetParam().key, GetParam().shift);
    EXPECT_TRUE(Design().empty());
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(editor->GetControlsInfo().Count(), 0);
    Frame(); // Draws the marks of what is selected.
}

// Cut also writes the clipboard before it removes, and both keys have to leave the same state
// behind.
INSTANTIATE_TEST_SUITE_P(Keys, GUIEditorRemoval, testing::Values(TRemoval{Key::Delete, 0}, TRemoval{Key::Cut, Ctrl}));

} // namespace
