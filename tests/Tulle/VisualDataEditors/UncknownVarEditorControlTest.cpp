#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Types/NumberTypes.h"
#include "tests/Tulle/VisualDataEditors/VarEditorTest.h"

#include <vector>

namespace
{

using Editors = VarEditorTest;

/// The distance of a field from the start of its object.
template <class Object, class Field>
ptrdiff_t OffsetOf(Object& object, Field& field)
{
    return reinterpret_cast<char*>(&field) - reinterpret_cast<char*>(&object);
}

TEST_F(Editors, TheBaseRegistersTheTwoNotificationsAndMarksItselfAToolOfTheToolkit)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("CUncknownVarEditorControl");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CBaseControl");
    ASSERT_EQ(info->m_HandlersInfo.size(), 2u);
    EXPECT_STREQ(info->m_HandlersInfo[0].m_pEventName, "EV_VDE_VALUE_TO_EDITOR");
    EXPECT_STREQ(info->m_HandlersInfo[0].m_pHandlerName, "DataToEditor");
    EXPECT_STREQ(info->m_HandlersInfo[1].m_pEventName, "EV_VDE_EDITOR_TO_VALUE");
    EXPECT_STREQ(info->m_HandlersInfo[1].m_pHandlerName, "EditorToData");
    EXPECT_STREQ(info->m_HandlersInfo[1].m_pPrototype, "void %s( CBaseControl * pControl )");

    CUncknownVarEditorControl* editor = MakeEditor();
    EXPECT_EQ(editor->size.y, 20);
    EXPECT_EQ(editor->window_color, 0xFF000000u);
    EXPECT_FALSE(editor->draw_flags.Has(EControlDraw::Header));
    EXPECT_TRUE(editor->abilities.Has(EControlAbility::SystemControl));
    EXPECT_EQ(editor->m_dwSafeCheckFlags, 3u);
}

TEST_F(Editors, ACommonValueIsShownAndToldAndDifferingValuesShowNothing)
{
    auto* first = Make<CButton>();
    auto* second = Make<CButton>();
    CUncknownVarEditorControl* editor = MakeEditor();
    for (const auto& [a, b, shown, told] : {std::tuple(5, 5, "5", 1), {5, 6, "", 0}})
    {
        heard.shown = 0;
        first->tag = a;
        second->tag = b;
        EXPECT_EQ(Attach(*editor, {first, second}, "tag"), 0);
        EXPECT_EQ(editor->GetStringValue(), shown) << a << " " << b;
        EXPECT_EQ(heard.shown, told) << a << " " << b;
    }
}

TEST_F(Editors, WithoutItemsOrTypeNothingIsTouchedButWritingFailsAndTells)
{
    auto* button = Make<CButton>();
    button->tag = 4;
    CUncknownVarEditorControl* editor = MakeEditor();

    Attach(*editor, {button}, "tag");
    heard.shown = 0;
    editor->SetSelection(nullptr);
    editor->GetStringValue() = "old";
    EXPECT_EQ(editor->ValueToEditor(), 0);
    EXPECT_EQ(editor->GetStringValue(), "");
    EXPECT_EQ(heard.shown, 0);
    editor->GetStringValue() = "9";
    EXPECT_EQ(editor->EditorToValue(), -1);
    EXPECT_EQ(heard.written, 1);

    editor->SetVarPtr(button);
    editor->SetBaseTypeInfo(nullptr);
    editor->GetStringValue() = "9";
    EXPECT_EQ(editor->ValueToEditor(), 0);
    EXPECT_EQ(heard.shown, 1);
    EXPECT_EQ(editor->EditorToValue(), -1);
    EXPECT_EQ(heard.written, 2);
    EXPECT_EQ(button->tag, 4);
}

TEST_F(Editors, APathNeedsAClass)
{
    auto* button = Make<CButton>();
    CUncknownVarEditorControl* editor = MakeEditor();
    Attach(*editor, {button}, "tag");
    heard.shown = 0;
    editor->SetClassDesc(nullptr);
    EXPECT_EQ(editor->ValueToEditor(), -1);
    EXPECT_EQ(editor->EditorToValue(), -1);
    EXPECT_EQ(TakeProblems("Then specified path to property you must specify also CClassInfo"), 2);
    EXPECT_EQ(heard.shown + heard.written, 0);
}

TEST_F(Editors, ALostObjectStopsTheWritingThereWhenObjectsAreChecked)
{
    for (const uint32_t flags : {3u, 0u, 1u, 2u})
    {
        auto* first = Make<CButton>();
        CButton unregistered; // Never initialised, so no live object.
        auto* third = Make<CButton>();
        CUncknownVarEditorControl* editor = MakeEditor();
        EXPECT_EQ(Attach(*editor, {first, &unregistered, third}, "tag"), -1);
        ExpectProblem("CUncknownVarEditorControl::ValueToEditor\nAn invalid object selected in VEC");
        editor->m_dwSafeCheckFlags = flags;
        heard.written = 0;
        editor->GetStringValue() = "8";
        const bool checked = flags == 3;
        EXPECT_EQ(editor->EditorToValue(), checked ? -1 : 0) << flags;
        if (checked)
            ExpectProblem("CUncknownVarEditorControl::EditorToValue\nAn invalid object selected in VEC");
        EXPECT_EQ(std::vector({first->tag, unregistered.tag, third->tag}),
                  checked ? std::vector({8, 0, 0}) : std::vector({8, 8, 8}))
            << flags;
        EXPECT_EQ(heard.written, checked ? 0 : 1) << flags;
    }
}

TEST_F(Editors, EachObjectIsReachedThroughItsOwnClass)
{
    auto* button = Make<CButton>();
    auto* item = Make<CMenuItem>();
    ASSERT_NE(OffsetOf(*button, button->event_code), OffsetOf(*item, item->event_code));
    button->event_code = static_cast<TEventCode>(3);
    item->event_code = static_cast<TEventCode>(3);
    item->tag = 11;
    const TMenuItemFlags flags = item->menu_item_flags;

    CUncknownVarEditorControl* editor = MakeEditor();
    EXPECT_EQ(Attach(*editor, {button, item}, "event_code"), 0);
    EXPECT_EQ(editor->GetStringValue(), "3");
    editor->GetStringValue() = "7";
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(button->event_code, 7);
    EXPECT_EQ(item->event_code, 7);
    EXPECT_EQ(item->tag, 11);
    EXPECT_EQ(item->menu_item_flags, flags);
    EXPECT_EQ(editor->GetActualVarPtr(1), &item->event_code);
}

TEST_F(Editors, AnObjectWhoseClassLacksThePathRefusesTheTextAndTheLaterOnesStillTakeIt)
{
    auto* label = Make<CBaseControl>(nullptr, "CLabel");
    auto* other = Make<CBaseControl>(nullptr, "CLabel");
    auto* button = Make<CButton>();
    label->tag = other->tag = 2;
    CUncknownVarEditorControl* editor = MakeEditor();
    Attach(*editor, {button}, "event_code");
    TPointerList<void> items;
    for (CBaseControl* control : {label, other, static_cast<CBaseControl*>(button)})
        items.AddItem(control);
    editor->SetSelection(&items);

    editor->GetStringValue() = "5";
    EXPECT_EQ(editor->EditorToValue(), -1);
    EXPECT_EQ(button->event_code, 5);
    EXPECT_EQ(std::vector({label->tag, other->tag}), std::vector({2, 2}));
    EXPECT_EQ(heard.written, 1);
}

TEST_F(Editors, OnlyAChangedTextIsWritten)
{
    auto* first = Make<CButton>();
    auto* second = Make<CButton>();
    first->tag = 5;
    second->tag = 6;
    CUncknownVarEditorControl* editor = MakeEditor();
    Attach(*editor, {first, second}, "tag");
    EXPECT_EQ(editor->EditorToValue(), 0) << "the empty text of differing values";
    EXPECT_EQ(Key(*editor, Key::Enter), THandlerResult::Handled);
    EXPECT_EQ(std::vector({first->tag, second->tag}), std::vector({5, 6}));
    EXPECT_EQ(heard.written, 0);

    editor->GetStringValue() = "7";
    EXPECT_EQ(Key(*editor, Key::Enter), THandlerResult::Handled);
    EXPECT_EQ(std::vector({first->tag, second->tag}), std::vector({7, 7}));
    first->tag = 1;
    EXPECT_EQ(editor->EditorToValue(), 0) << "once written, the text stands for the values";
    EXPECT_EQ(first->tag, 1);
    EXPECT_EQ(heard.written, 1);
}

TEST_F(Editors, TheTextIsAnEditForNewItemsUntilTheirValuesAreShown)
{
    auto* shown = Make<CButton>();
    auto* next = Make<CButton>();
    shown->tag = 5;
    next->tag = 3;
    CUncknownVarEditorControl* editor = MakeEditor();
    Attach(*editor, {shown}, "tag");
    editor->SetVarPtr(next);
    EXPECT_EQ(editor->GetStringValue(), "5");
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(next->tag, 5);
    EXPECT_EQ(heard.written, 1);
}

TEST_F(Editors, ATextThatTheTypeDoesNotReadIsWrittenNowhere)
{
    auto* gauge = Make<CGauge>(nullptr, "CGauge");
    gauge->level = 3;
    gauge->gain = 2.5f;
    CUncknownVarEditorControl* editor = MakeEditor();
    for (const auto& [path, text] : {std::pair("level", "1.5"), {"level", ""}, {"gain", ""}, {"gain", "fast"}})
    {
        Attach(*editor, {gauge}, path);
        editor->GetStringValue() = text;
        EXPECT_EQ(editor->EditorToValue(), -1) << path << " '" << text << "'";
    }
    EXPECT_EQ(gauge->level, 3);
    EXPECT_EQ(gauge->gain, 2.5f);
    EXPECT_EQ(heard.written, 4);
}

TEST_F(Editors, AFractionalNumberIsWrittenAsTheScanReadsItWithACommaOrAFullStop)
{
    auto* gauge = Make<CGauge>(nullptr, "CGauge");
    float plain = 0;
    CUncknownVarEditorControl* editor = MakeEditor();
    for (const auto& [text, number] : {std::pair("1,5", 1.5f), {"-0,25", -0.25f}, {"+2.", 2.0f}, {",75", 0.75f}})
    {
        Attach(*editor, {gauge}, "gain");
        editor->GetStringValue() = text;
        EXPECT_EQ(editor->EditorToValue(), 0) << text;
        EXPECT_EQ(gauge->gain, number) << text;

        editor->m_dwSafeCheckFlags = 0;
        editor->SetClassDesc(nullptr);
        editor->m_PropPath.Clear();
        editor->SetVarPtr(&plain);
        EXPECT_EQ(editor->EditorToValue(), 0) << text;
        EXPECT_EQ(plain, number) << text;
        editor->m_dwSafeCheckFlags = VEC_CheckLiveObjects;
    }
}

TEST_F(Editors, PlainVariablesAreEditedThroughTheirType)
{
    int32_t first = 4;
    int32_t second = 4;
    const CBaseVariableType* type = g_pTypesList->FindVariableType("int");
    CUncknownVarEditorControl* editor = MakeEditor();
    editor->m_dwSafeCheckFlags = 0;
    editor->SetBaseTypeInfo(type);
    editor->SetVarPtr(&first);
    EXPECT_EQ(editor->GetActualVarPtr(0), &first);
    EXPECT_EQ(editor->GetActualVarPtr(1), nullptr);

    TPointerList<void> both;
    both.AddItem(&first);
    both.AddItem(&second);
    editor->SetSelection(&both);
    EXPECT_EQ(editor->ValueToEditor(), 0);
    EXPECT_EQ(editor->GetStringValue(), "4");
    editor->GetStringValue() = "-2";
    EXPECT_EQ(Key(*editor, Key::Enter), THandlerResult::Handled);
    EXPECT_EQ(std::vector({first, second}), std::vector({-2, -2}));
    first = 1;
    EXPECT_EQ(Key(*editor, Key::Escape), THandlerResult::Handled);
    EXPECT_EQ(editor->GetStringValue(), "");
    EXPECT_EQ(Key(*editor, 'x'), THandlerResult::NotHandled);
}

TEST_F(Editors, TheAddressOfAValueIsGivenOnlyForALiveObjectWhoseClassHoldsItOfTheType)
{
    auto* button = Make<CButton>();
    auto* label = Make<CBaseControl>(nullptr, "CLabel");
    CButton unregistered;
    CUncknownVarEditorControl* editor = MakeEditor();
    Attach(*editor, {button}, "event_code");
    TPointerList<void> items;
    for (void* item : {static_cast<void*>(button), static_cast<void*>(label), static_cast<void*>(&unregistered)})
        items.AddItem(item);
    editor->SetSelection(&items);

    EXPECT_EQ(editor->GetActualVarPtr(0), &button->event_code);
    EXPECT_EQ(editor->GetActualVarPtr(1), nullptr);
    ExpectProblem("CUncknownVarEditorControl::GetActualVarPtr\nClasses Missmatch");
    EXPECT_EQ(editor->GetActualVarPtr(2), nullptr);
    ExpectProblem("CUncknownVarEditorControl::GetActualVarPtr\nAn invalid object");
    editor->m_dwSafeCheckFlags = 0;
    EXPECT_EQ(editor->GetActualVarPtr(2), &unregistered.event_code);
    EXPECT_EQ(editor->GetActualVarPtr(3), nullptr);
}

} // namespace
