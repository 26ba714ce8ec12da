/*
 * Drives the design mode's search dialog through the engine's own input path and checks which
 * controls end up selected. A console command opens the dialog, characters go in through the
 * client API, a click or a key starts the search, and the outcome is read from the selection and
 * the message boxes. The desk top's m_pSearchDialog tells whether the dialog is open: it turns
 * null when the dialog closes, so a pointer from OpenDialog() is good only until then.
 */
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"
#include "shared/engine/ConsoleKeys.h"
#include "tests/cl/Tulle/DesignEditsTest.h"

#include <optional>

namespace
{

using CDialog = CUISearchControlByTextDialog;

class DesignSearch : public DesignEditsTest
{
protected:
    void SetUp() override
    {
        DesignEditsTest::SetUp();
        // Each name ends in "1", so a search of the names for "1" hits all five controls, while
        // "150" occurs only as the x of text1.
        Load("button button1 { x 10 y 10 }\n"
             "text text1 { x 150 y 10 text \"Привет, мир\" }\n"
             "box box1 { x 10 y 40 }\n"
             "scrollbox scroll1 { x 10 y 70 }\n"
             "list list1 { x 10 y 100 }");
    }

    /// The search dialog, as the console opens it.
    CDialog* OpenDialog()
    {
        Command("vkl_ui_search");
        Frame();
        return deskTop->m_pSearchDialog;
    }

    /// Each character as the engine types it: its ANSI byte, or one of the engine's control codes.
    void Type(const char16_t* text)
    {
        // Cyrillic letters have ANSI bytes above 127, which are negative where char is signed; the
        // cast hands them on as 128 to 255.
        for (const char byte : std::string_view(Str_WideCharToMBCS(text)))
            API().CL_SendChar(static_cast<unsigned char>(byte));
        Frame();
    }

    void TypeKey(EConsoleKey key)
    {
        API().CL_SendChar(static_cast<unsigned char>(key));
        Frame();
    }

    // Picks the scope by its caption, not its index. The closing ASSERT catches a scope that the
    // list lacks, but it leaves only this helper: the calling test runs on.
    static void ChooseScope(CDialog& dialog, const char16_t* scope)
    {
        CComboBox& box = *dialog.m_pScopeBox;
        for (int index = 0; index < box.ItemsCount(); ++index)
        {
            if (box.GetItem(index)->caption.text.View() == Ansi(scope))
                box.SelectedItem(box.GetItem(index));
        }
        ASSERT_EQ(dialog.GetScope(), Ansi(scope));
    }

    /// Opens the dialog, asks for the text where the scope says, and clicks "Поиск", holding the key if one is given.
    void Search(const char16_t* text, const char16_t* scope = CDialog::TextPropertiesScope,
                std::optional<EKey> held = std::nullopt)
    {
        CDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        Type(text);
        ChooseScope(*dialog, scope);
        if (held)
            engine.input.Press(*held);
        // A search that ran has freed the dialog, so the pointer is not used after this click. The
        // held key is released only afterwards, because the modifier has to be down while the
        // search runs.
        ClickOn(*dialog->m_pSearchButton);
        if (held)
            engine.input.Release(*held);
    }

    std::vector<std::string> SelectedNames() const
    {
        std::vector<std::string> names;
        for (const CControl* control : Selected())
            names.emplace_back(control->GetName());
        return names;
    }

    // MessageBoxes() gives a box as its caption, a colon and its text in one string, so the
    // expected value is built the same way.
    const std::string NotFound =
        Ansi(u"Информация") + ": " + Ansi(u"Не найдено ни одного элемента\nудовлетворяющего запросу.");
};

} // namespace

TEST_F(DesignSearch, TheDialogAsksForATextAndAScope)
{
    CDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption.text.View(), Ansi(u"Поиск элемента по тексту"));
    EXPECT_EQ(dialog->size, TPoint2D(325, 110));
    EXPECT_TRUE(IsShown(dialog));
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Modal));
    EXPECT_EQ(dialog->GetScope(), Ansi(u"текстовые свойства"));
    EXPECT_EQ(dialog->m_pScopeBox->ItemsCount(), 4);
    EXPECT_TRUE(dialog->m_pScopeBox->state_flags.Has(EControlState::ReadOnly));
    EXPECT_EQ(dialog->m_pSearchButton->caption.text.View(), Ansi(u"Поиск"));
    // The button's right edge lies at 315, which leaves a margin of 10 in the dialog's width of
    // 325.
    EXPECT_EQ(dialog->m_pCancelButton->pos.x, 325 - dialog->m_pCancelButton->size.x - 10);
    EXPECT_EQ(g_pDeskTop->active_control.Get(), dialog->m_pTextBox.Get()) << "the text box has the focus";

    std::vector<std::string> properties;
    // Name and type text are joined, so an expected entry that is a bare type stands for a
    // property with an empty name. The comparison also fixes the order of the properties.
    for (const TPropertyInfoRec& record : g_pTypesList->FindClassInfo(CDialog::ClassName)->GetOwnProperties())
        properties.push_back(std::string(record.m_pName) + record.m_TypeText.c_str());
    EXPECT_EQ(properties, (std::vector<std::string>{"CImageButton*", "CImageButton*", "CComboBox*", "CBaseControl*",
                                                    "CComboBox*"}));
}

TEST_F(DesignSearch, EachScopeLooksAtItsOwnTexts)
{
    struct TRow
    {
        const char16_t* text;
        const char16_t* scope;
        std::vector<std::string> found;
    };
    const TRow rows[] = {
        {u"BUT", CDialog::NamesScope, {"button1"}},         // whatever the case
        {u"box", CDialog::TypesScope, {"box1", "scroll1"}}, // not the list
        {u"пРИВ", CDialog::TextPropertiesScope, {"text1"}}, // Cyrillic, whatever the case
        {u"150", CDialog::TextPropertiesScope, {}},         // "x" is no text
        {u"150", CDialog::AllPropertiesScope, {"text1"}},   // but a property
        {u"button1 and more", CDialog::NamesScope, {}},     // longer than every name
    };
    for (const TRow& row : rows)
    {
        SCOPED_TRACE(Ansi(row.text));
        // No modifier is held, so each row replaces the selection of the row before. The first
        // "150" row relies on that: it expects nothing, though "пРИВ" has just selected text1.
        Search(row.text, row.scope);
        EXPECT_EQ(SelectedNames(), row.found);
        EXPECT_EQ(deskTop->m_pSearchDialog.Get(), nullptr) << "closing frees the dialog";
        EXPECT_EQ(MessageBoxes(), row.found.empty() ? std::vector<std::string>{NotFound} : std::vector<std::string>{});
        // Dismisses the message box of a row without hits, so that the next row counts only its
        // own.
        Tap(EKey::Escape);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

TEST_F(DesignSearch, WithoutAModifierTheHitsReplaceTheSelection)
{
    // Something is selected beforehand to show that a search without hits clears the selection and
    // does not leave it as it was.
    Select({"list1"});
    Search(u"");
    EXPECT_TRUE(Selected().empty()) << "an empty text finds nothing";
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{NotFound});
}

TEST_F(DesignSearch, CtrlTogglesEachHitAndShiftAddsTheHitsOnce)
{
    Select({"box1", "list1"});
    // The hits are box1 and scroll1: box1 was selected and drops out, scroll1 was not and goes to
    // the end, after list1.
    Search(u"box", CDialog::TypesScope, EKey::LeftControl);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"list1", "scroll1"}));

    // All five names match. The two selected controls keep their places, and the other three
    // follow in the order of the form.
    Search(u"1", CDialog::NamesScope, EKey::LeftShift);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"list1", "scroll1", "button1", "text1", "box1"}));
}

TEST_F(DesignSearch, ACompanionIsFoundButNeverSelected)
{
    Load("key_pair keys { x 10 y 130 }");
    Select({"box1"});
    // The key_pair brings a control named keys_button with it. The hit counts, so no message
    // appears and the old selection of box1 goes, but the hit itself is not selected.
    Search(u"keys_button", CDialog::NamesScope);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(MessageBoxes().empty()) << "something was found";
}

TEST_F(DesignSearch, EnterSearchesAndEscapeClosesFromTheTextBox)
{
    CDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The caret decides where each piece lands: "иР", then "М" in front of it, then "!" at the
    // end.
    Type(u"иР");
    TypeKey(EConsoleKey::Home);
    Type(u"М");
    TypeKey(EConsoleKey::End);
    Type(u"!");
    EXPECT_EQ(dialog->GetSearchText(), Ansi(u"МиР!")) << "Home and End move the caret and erase nothing";

    // All three characters are sent before a single frame runs, unlike TypeKey(), which runs a
    // frame for each.
    for (int i = 0; i < 3; ++i)
        API().CL_SendChar(static_cast<unsigned char>(EConsoleKey::Backspace));
    Frame();
    EXPECT_EQ(dialog->GetSearchText(), Ansi(u"М"));
    // The text is now "МИР", which matches the "мир" of text1 in the default scope whatever the
    // case.
    Type(u"ИР");
    TypeKey(EConsoleKey::Enter);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"text1"}));
    EXPECT_EQ(deskTop->m_pSearchDialog.Get(), nullptr);

    dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->GetSearchText(), "") << "a new dialog";
    // Had Escape searched, text1 could not have stayed selected: a miss would clear the selection
    // and show a message, and "box" is not in the text of text1.
    Type(u"box");
    Tap(EKey::Escape);
    EXPECT_EQ(deskTop->m_pSearchDialog.Get(), nullptr);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"text1"})) << "Escape searches nothing";
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(DesignSearch, CancelClosesAndKeysFromElsewhereAreLeftAlone)
{
    CDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The event goes straight to the handler with the desk top as its sender, so the only thing
    // that sets it apart from a usable Enter is where it comes from. The dialog is still open for
    // the click on Cancel below.
    CKeyboardEvent enter;
    enter.event_code = EV_SOME_CONTROL_KEY_PRESS;
    enter.sender = static_cast<CObjWithProps*>(deskTop);
    enter.key = Key::Enter;
    EXPECT_EQ(dialog->HandleKeyboardEvent(&enter), THandlerResult::NotHandled);

    ClickOn(*dialog->m_pCancelButton);
    EXPECT_EQ(deskTop->m_pSearchDialog.Get(), nullptr);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(DesignSearch, WithoutAFormTheDialogStaysOpen)
{
    CDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The form is taken away while the dialog is already open, so the search button meets a state
    // that was fine when the dialog opened.
    g_pFM->Activate(nullptr);
    ASSERT_FALSE(g_pFM->HasCurrentForm());
    ClickOn(*dialog->m_pSearchButton);
    EXPECT_EQ(deskTop->m_pSearchDialog.Get(), dialog);
    EXPECT_TRUE(MessageBoxes().empty());
}
