/*
 * Tests the inspector's property editors, which carry a value between a control's property and an
 * inner edit field, check box or combo box. Each test makes an editor on the desktop, points
 * m_pProperty at a live property of the opened form, and for name lists sets m_pForm too.
 * ValueToEditor then fills the editor and EditorToValue writes back, or the test calls the event
 * handler that a user's action would reach. The results are read from both sides, the property and
 * the inner control.
 */
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/ui_support/BoolUIPropEditorControl.h"
#include "cl/Tulle/ui_support/FontUIPropEditorControl.h"
#include "cl/Tulle/ui_support/SelectControlNameEditorControl.h"
#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"
#include "cl/ui/base/Property.h"
#include "shared/system/Text.h"
#include "tests/cl/Tulle/DesignModeTest.h"

namespace
{

class UIPropEditors : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(text caption { x 410 y 100 width 50 height 20 text "Привет" color_text 0xFF102030 interval 1.5 }
                text second { x 410 y 140 width 50 height 20 })");
    }

    // The class name may differ from the template type: the text editor tests create
    // "CIntUIPropEditorControl" and others by name but handle them through their common base.
    template <class Editor>
    Editor& Make(const char* className = Editor::ClassName)
    {
        auto* editor = CreateChild<Editor>(deskTop, className);
        EXPECT_NE(editor, nullptr) << className;
        return *editor;
    }

    // The result refers to the live property, so writes through an editor show up in it. The
    // control must have a property of that name, as the pointer is dereferenced at once.
    static CProperty& Property(const char* control, const char* name)
    {
        return *Control(control).m_Props.FindProperty(name);
    }

    static std::string Ansi(const char16_t* text) { return Str_WideCharToMBCS(text); }
    // Numbers and colours come back as text too, which lets one table column hold the expected
    // value for each kind of property.
    static std::u16string Wide(const CProperty& property) { return property.GetWS(); }
};

TEST_F(UIPropEditors, EachTextEditorShowsItsPropertyAndWritesTheTypedTextBack)
{
    struct Row
    {
        const char* editor;
        const char* property;
        std::string shown;
        std::string typed;
        std::u16string written;
    };
    // Shown and written texts are the property's own format: a float has six decimals, so 1.5 is
    // shown as 1.500000 and a typed 2.25 is read back as 2.250000.
    const Row rows[] = {
        {"CTextUIPropEditorControl", "text", Ansi(u"Привет"), Ansi(u"Пока, мир"), u"Пока, мир"},
        {"CIntUIPropEditorControl", "x", "410", "5", u"5"},
        {"CFloatUIPropEditorControl", "interval", "1.500000", "2.25", u"2.250000"},
        {"CColorUIPropEditorControl", "color_text", "0xFF102030", "0x80FFFFFF", u"0x80FFFFFF"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.editor);
        auto& editor = Make<CTextLikeUIPropEditorControl>(row.editor);
        ASSERT_NE(editor.m_pInnerEditor.Get(), nullptr);
        editor.m_pProperty = &Property("caption", row.property);
        EXPECT_EQ(editor.ValueToEditor(), 0);
        EXPECT_EQ(editor.m_pInnerEditor->GetStringValue().View(), row.shown);

        editor.m_pInnerEditor->GetStringValue() = row.typed.c_str();
        EXPECT_EQ(editor.EditorToValue(), 0);
        EXPECT_EQ(Wide(*editor.m_pProperty), row.written);

        editor.Clear();
        EXPECT_TRUE(editor.m_pInnerEditor->GetStringValue().IsEmpty());
        EXPECT_EQ(Wide(*editor.m_pProperty), row.written) << "clearing leaves the value";
        // Without a property both directions return -1, where they returned 0 before.
        editor.m_pProperty = nullptr;
        EXPECT_EQ(editor.ValueToEditor(), -1);
        EXPECT_EQ(editor.EditorToValue(), -1);
    }
}

TEST_F(UIPropEditors, ANumberIsWrittenOnlyWhenThePropertyReadsTheWholeTextElseTheOldTextIsShownAgain)
{
    struct Row
    {
        const char* editor;
        const char* property;
        const char16_t* before;
        const char* typed;
        const char16_t* after;
        const char* field;
    };
    // A rejected text leaves the value and puts it back in the field, while an accepted one stays
    // in the field as typed: 0x1F is stored as 31 (16 + 15) and the field still says 0x1F. "1e9"
    // is no integer but a valid float, and "1e39" exceeds the largest float, about 3.4e38.
    const Row rows[] = {
        {"CIntUIPropEditorControl", "x", u"410", "12abc", u"410", "410"},
        {"CIntUIPropEditorControl", "x", u"410", "1e9", u"410", "410"},
        {"CIntUIPropEditorControl", "x", u"410", "", u"410", "410"},
        {"CIntUIPropEditorControl", "x", u"410", "0x1F", u"31", "0x1F"},
        {"CIntUIPropEditorControl", "x", u"410", "010", u"8", "010"}, // a leading 0 reads as octal
        {"CFloatUIPropEditorControl", "interval", u"1.5", "12abc", u"1.500000", "1.500000"},
        {"CFloatUIPropEditorControl", "interval", u"1.5", "1e39", u"1.500000", "1.500000"},
        {"CFloatUIPropEditorControl", "interval", u"1.5", "1e9", u"1000000000.000000", "1e9"},
        {"CColorUIPropEditorControl", "color_text", u"0xFF102030", "0xFFzz", u"0xFF102030", "0xFF102030"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.editor) + " '" + row.typed + "'");
        auto& editor = Make<CTextLikeUIPropEditorControl>(row.editor);
        editor.m_pProperty = &Property("caption", row.property);
        // Rows share the properties of one control, so each sets its own starting value before the
        // editor loads it.
        editor.m_pProperty->SetS(row.before);
        editor.ValueToEditor();
        editor.m_pInnerEditor->GetStringValue() = row.typed;
        // The return value is 0 for rejected texts as well, so only the property and the field
        // tell the two outcomes apart.
        EXPECT_EQ(editor.EditorToValue(), 0);
        EXPECT_EQ(Wide(*editor.m_pProperty), row.after);
        EXPECT_EQ(editor.m_pInnerEditor->GetStringValue().View(), row.field);
    }
}

TEST_F(UIPropEditors, LookingAtATextTheCodePageCannotCarryLeavesItWhole)
{
    CProperty& text = Property("caption", "text");
    text.SetS(u"Привет ✓");
    auto& editor = Make<CTextLikeUIPropEditorControl>("CTextUIPropEditorControl");
    editor.m_pProperty = &text;
    editor.ValueToEditor();
    // The check mark has no place in the code page and is shown as a question mark. Writing the
    // field back as it stands would replace the mark in the property for good.
    EXPECT_EQ(editor.m_pInnerEditor->GetStringValue().View(), Ansi(u"Привет ?"));

    EXPECT_EQ(editor.EditorToValue(), 0);
    EXPECT_EQ(Wide(text), u"Привет ✓") << "an untouched editor writes nothing";
}

TEST_F(UIPropEditors, TheBoolEditorGreysAnyOtherValueAndWritesNothingFromGrey)
{
    // Any integer property takes the bool editor when its row names that type.
    CProperty& checked = Property("caption", "int0");
    auto& editor = Make<CBoolUIPropEditorControl>();
    CCheckBox& box = *editor.m_pCheckBox;
    editor.m_pProperty = &checked;

    // 5 is neither 0 nor 1, so the box turns grey and its caption carries the number. Writing back
    // from grey must keep the 5 and not force it to 0 or 1.
    checked.SetN(5);
    editor.ValueToEditor();
    EXPECT_EQ(box.check_box_state, TCheckBoxState::Grayed);
    EXPECT_EQ(box.caption.text.View(), "? 5 ?");
    EXPECT_EQ(editor.EditorToValue(), 0);
    EXPECT_EQ(checked.GetN(), 5);

    checked.SetN(0);
    editor.ValueToEditor();
    EXPECT_EQ(box.caption.text.View(), "False");
    // The state is set by hand and the handler called directly; it stores 1 and renews the caption
    // without a call to EditorToValue.
    box.check_box_state = TCheckBoxState::Checked;
    editor.OnCheckChange(&box);
    EXPECT_EQ(checked.GetN(), 1);
    EXPECT_EQ(box.caption.text.View(), "True");

    // The box now disagrees with the stored 1. Clear takes the caption from the box and leaves the
    // property alone.
    box.check_box_state = TCheckBoxState::Unchecked;
    editor.Clear();
    EXPECT_EQ(box.caption.text.View(), "False");
    EXPECT_EQ(checked.GetN(), 1) << "clearing only re-captions";
}

TEST_F(UIPropEditors, TheNameListsOfferTheFormsFontsAndControlsWhileOpen)
{
    // Reads the captions from the popup's child items in order, so a comparison covers both their
    // number and their sequence.
    const auto items = [](CComboBox& combo) {
        std::vector<std::string> captions;
        for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*combo.popup))
            captions.emplace_back(item.caption.text.View());
        return captions;
    };
    auto& fonts = Make<CFontUIPropEditorControl>();
    CComboBox& fontCombo = *fonts.m_pComboBox;
    EXPECT_EQ(items(fontCombo), std::vector<std::string>{""}) << "a closed list holds one empty item";
    EXPECT_NE(fonts.m_pBrowseButton.Get(), nullptr);
    fonts.m_pForm = &Form();
    // Opening fills the list from the form in m_pForm, and closing brings back the single empty
    // item.
    fonts.OnOpenPopUp(&fontCombo);
    EXPECT_EQ(items(fontCombo), std::vector<std::string>{"body"});
    fonts.OnClosePopUp(&fontCombo);
    EXPECT_EQ(items(fontCombo), std::vector<std::string>{""});

    // An open list for a form without fonts has no items at all, unlike a closed one with its
    // empty item.
    CForm empty;
    fonts.m_pForm = &empty;
    fonts.OnOpenPopUp(&fontCombo);
    EXPECT_TRUE(items(fontCombo).empty());

    auto& names = Make<CSelectControlNameEditorControl>();
    CComboBox& nameCombo = *names.m_pComboBox;
    names.m_pForm = &Form();
    names.OnOpenPopUp(&nameCombo);
    EXPECT_EQ(items(nameCombo), (std::vector<std::string>{"caption", "second"}));
}

TEST_F(UIPropEditors, TheFontEditorWritesTheChosenFont)
{
    CProperty& font = Property("caption", "font");
    auto& editor = Make<CFontUIPropEditorControl>();
    editor.m_pForm = &Form();
    editor.m_pProperty = &font;
    editor.ValueToEditor();
    CComboBox& combo = *editor.m_pComboBox;
    // The list has to be opened first, since GetItem(0) is the font "body" only while the popup is
    // filled.
    editor.OnOpenPopUp(&combo);
    // Choosing an item writes the property at once; EditorToValue is not called here.
    combo.SelectedItem(combo.GetItem(0));
    EXPECT_EQ(Wide(font), u"body");
}

} // namespace
