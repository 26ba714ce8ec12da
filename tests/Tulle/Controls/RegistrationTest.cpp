/*
 * Pins down what `CBaseControl` registers with the property system: its starting values, the names
 * and order of its properties, its events and the types that come with it. Form scripts refer to
 * controls by these names, so a change that breaks a table here also changes what scripts can say.
 * Values go in and out as text through `SetPropertyValue`, `GetPropertyValue` and `WriteState`.
 * The last two tests register the class again, over an existing registration and without its
 * parent class, and compare the type count and the reported problems.
 */
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/ControlTest.h"

namespace
{

using Registration = ControlTest;

TEST_F(Registration, AControlStartsAsItsClassSays)
{
    // Built directly and not through `Make`, so the fields can be read before `InitInstance` has
    // run.
    CBaseControl control;
    EXPECT_EQ(control.pos, TPoint2D(0, 0));
    EXPECT_EQ(control.size, TPoint2D(100, 100));
    EXPECT_EQ(control.size_limits.min, TPoint2D(1, 1));
    EXPECT_EQ(control.size_limits.max, TPoint2D(2048, 1600));
    EXPECT_EQ(control.size_limits.Flags.ToBits(), 0xFu);
    EXPECT_EQ(control.border_size, 2);
    EXPECT_EQ(control.header_height, 18);
    EXPECT_EQ(control.draw_flags.ToBits(), 0x10Fu);
    EXPECT_EQ(control.state_flags.ToBits(), 0u);
    EXPECT_EQ(control.abilities.ToBits(), 0x4000000u);
    EXPECT_EQ(control.design_mode_flags.ToBits(), 0xFu);
    EXPECT_EQ(control.border_draw_flags, 0x18181C96u);
    EXPECT_EQ(control.mouse_pointer, TMousePointerID::None);
    EXPECT_EQ(control.m_nSavedCursorID, TMousePointerID::None);
    EXPECT_EQ(control.m_MouseDownPoint, TPoint2D(-1, -1));
    EXPECT_EQ(control.m_dwMouseDownButtons, 0u);
    EXPECT_EQ(control.m_ScreenOffset, TPoint2D(0, 0));
    EXPECT_EQ(control.m_rScreenRect, TRect2D());
    EXPECT_EQ(control.m_dwPrevStateFlags.ToBits(), 0u);
    EXPECT_EQ(control.m_pActiveWindow, nullptr);
    EXPECT_EQ(control.active_caption_color, 0xFF7F0000u);
    EXPECT_EQ(control.inactive_caption_color, 0xFF00007Fu);
    EXPECT_EQ(control.border_color, 0x7F404040u);
    EXPECT_EQ(control.window_color, 0x7F404040u);
    EXPECT_EQ(control.align, TAlign::None);
    EXPECT_EQ(control.top_left, TPoint2D(0, 0));
    EXPECT_EQ(control.tag, 0);
    EXPECT_TRUE(control.hint.IsEmpty());
    for (const TTextInfo* info : {&control.caption, &control.text})
    {
        EXPECT_EQ(info->align.horz, TAlign::None);
        EXPECT_EQ(info->align.vert, TAlign::Center);
        EXPECT_TRUE(info->align.flags.IsEmpty());
        EXPECT_TRUE(info->text.IsEmpty());
    }
    EXPECT_EQ(control.parent, nullptr);
    EXPECT_EQ(control.m_pDeskTop, nullptr);
    // The child list does not exist until `InitInstance`, so code that runs earlier has to expect
    // null here.
    EXPECT_EQ(control.GetChilds(), nullptr);

    // This step creates the empty child list and gives both texts the default font name.
    ASSERT_EQ(control.InitInstance(), 0);
    EXPECT_TRUE(control.GetChilds()->IsEmpty());
    EXPECT_EQ(control.caption.font.name, g_GUIImports.DefaultFontName);
    EXPECT_EQ(control.text.font.name, g_GUIImports.DefaultFontName);
}

TEST_F(Registration, NamesThatShareABitAreWrittenTogetherAndReadAsOne)
{
    CBaseControl* control = Make();
    struct TCase
    {
        const char* property;
        const char* read;
        const char* written;
    };
    // A value is written with every name that matches its bits, so reading "auto_size" is written
    // back as "( modal, auto_size )". In `draw_flags` one name stands for two values: the number
    // 0x40 is written as `include_scrollbars_area`, yet reading that name gives 0x80. The last row
    // shows that names are written in the order of their declaration, not in the order read.
    for (const TCase& row : {TCase{"state_flags", "auto_size", "( modal, auto_size )"},
                             TCase{"abilities", "allow_dbl_click", "( allow_hint, allow_dbl_click )"},
                             TCase{"draw_flags", "0x40", "( include_scrollbars_area )"},
                             TCase{"draw_flags", "include_scrollbars_area", "( include_scrollbars_area )"},
                             TCase{"size_limits.Flags", "max_height", "( max_height )"},
                             TCase{"design_mode_flags", "size_y, move_x", "( move_x, size_y )"}})
    {
        SCOPED_TRACE(row.read);
        XStr text;
        // Reading replaces the whole set and does not add to it: `draw_flags` starts as 0x10F, yet
        // after 0x40 is read a single name is written.
        ASSERT_EQ(control->SetPropertyValue(row.property, XStr(row.read)), 0);
        ASSERT_EQ(control->GetPropertyValue(row.property, text), 0);
        EXPECT_EQ(text, row.written);
    }
    // These are the values left by the last row for each property, so the rows above must keep
    // their order.
    EXPECT_EQ(control->state_flags.ToBits(), 0x200u);
    EXPECT_EQ(control->abilities.ToBits(), 0x4000000u);
    EXPECT_EQ(control->draw_flags.ToBits(), 0x80u) << "the later of the two names wins";
}

TEST_F(Registration, AControlIsWrittenByItsPropertyNames)
{
    CBaseControl* control = Make();
    control->pos = {10, 20};
    control->caption.text = "OK";
    control->tag = 3;

    CBaseInterpriter out;
    TWriteInfoStruct written;
    // Writes the control as script text, a tab and a property on each line, with compound
    // properties split into members such as `pos.x`.
    ASSERT_EQ(control->WriteState(out, written), 0);
    const std::string_view script = out.GetText();
    for (const char* line :
         {"\tpos.x 10\r\n", "\tpos.y 20\r\n", "\tcaption.text \"OK\"\r\n", "\ttag 3\r\n", "\tparent_index -1\r\n"})
        EXPECT_NE(script.find(line), std::string_view::npos) << line;
    // Properties that the test did not touch are left out of the text. The search is for
    // substrings, so "size" also rules out `size_limits` and any other name that contains it.
    for (const char* absent : {"size", "border_size", "draw_flags", "abilities", "hint"})
        EXPECT_EQ(script.find(absent), std::string_view::npos) << absent;
}

TEST_F(Registration, ThePropertiesAreTheWordsOfFormScripts)
{
    struct TRow
    {
        const char* name;
        const char* type;
        uint32_t flags;
    };
    // The order counts as well as the content, since the loop below walks this table and the
    // registered properties side by side. A new property has to be entered here at the same place
    // as in the registration.
    const std::vector<TRow> expected{
        {"pos", "TPoint2D", 0},
        {"size", "TPoint2D", 0},
        {"size_limits", "TControlSizeLimits", 0},
        {"caption", "TTextInfo", 0},
        {"text", "TTextInfo", 0},
        {"border_size", "int", 0},
        {"header_height", "int", 0},
        {"draw_flags", "TControlDrawFlags", 0},
        {"state_flags", "TControlStateFlags", 0},
        {"abilities", "TControlAbilities", 0},
        {"active_caption_color", "TColor32", 0},
        {"inactive_caption_color", "TColor32", 0},
        {"border_color", "TColor32", 0},
        {"window_color", "TColor32", 0},
        {"border_draw_flags", "TDrawBorderFlags", 8},
        {"align", "TAlign", 0},
        {"mouse_pointer", "TMousePointerID", 8},
        {"top_left", "TPoint2D", 8},
        {"tag", "int", 0},
        {"design_mode_flags", "TControlDesignFlags", 8},
        {"hint", "XStr", 0},
        {"parent", "CBaseControl*", 8},
    };
    const CClassInfo::Properties& properties = g_pClassInfo<CBaseControl>->GetOwnProperties();
    // Has to stop the test on a mismatch, or `row` could run past the end of the table.
    ASSERT_EQ(properties.size(), expected.size());
    auto row = expected.begin();
    for (const TPropertyInfoRec& record : properties)
    {
        SCOPED_TRACE(row->name);
        EXPECT_STREQ(record.m_pName, row->name);
        EXPECT_EQ(record.m_TypeText, row->type);
        EXPECT_EQ(record.m_dwFlags.ToBits(), row->flags);
        ++row;
    }
    EXPECT_EQ(g_pClassInfo<CBaseControl>->GetParent(), g_pClassInfo<CObjWithProps>);
    EXPECT_STREQ(g_pClassInfo<CBaseControl>->m_pCategory, "Standart");

    struct TMembers
    {
        const char* type;
        std::vector<const char*> names;
    };
    // Looks up two of the compound types by name, as their members are what scripts write after
    // the dot, for example `caption.text`.
    for (const TMembers& members :
         {TMembers{"TControlSizeLimits", {"min", "max", "Flags"}}, TMembers{"TTextInfo", {"align", "text", "font"}}})
    {
        SCOPED_TRACE(members.type);
        const CClassInfo* info = g_pTypesList->FindClassInfo(members.type);
        // The loop below reads through this pointer, so an unregistered type ends the test here.
        ASSERT_NE(info, nullptr);
        std::vector<const char*> names;
        for (const TPropertyInfoRec& record : info->GetOwnProperties())
            names.push_back(record.m_pName);
        ASSERT_EQ(names.size(), members.names.size());
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_STREQ(names[i], members.names[i]);
    }
}

TEST_F(Registration, ElevenEventsAreOfferedToTheFormEditor)
{
    struct TRow
    {
        TEventCode code;
        const char* event;
        const char* handler;
        const char* prototype;
        const char* type;
    };
    constexpr const char* Control = "void %s( CBaseControl * pControl )";
    constexpr const char* Mouse = "int %s( CMouseEvent * pEvent )";
    constexpr const char* Keyboard = "int %s( CKeyboardEvent * pEvent )";
    // Each row pairs an event code with the texts registered for it. The `%s` in a prototype is
    // part of the expected text and is compared as it stands, not filled in. Order matters here
    // too, because the records are matched by index.
    const std::vector<TRow> expected{
        {EV_THIS_CONTROL_GOT_FOCUS, "EV_THIS_CONTROL_GOT_FOCUS", "OnSetFocus", Control, "PFN_CONTROL_NOTIFICATION"},
        {EV_THIS_CONTROL_LOST_FOCUS, "EV_THIS_CONTROL_LOST_FOCUS", "OnLostFocus", Control, "PFN_CONTROL_NOTIFICATION"},
        {EV_THIS_CONTROL_MOUSE_DOWN, "EV_THIS_CONTROL_MOUSE_DOWN", "OnMouseDown", Mouse, "PFN_MOUSE_EVENT"},
        {EV_THIS_CONTROL_MOUSE_MOVE, "EV_THIS_CONTROL_MOUSE_MOVE", "OnMouseMove", Mouse, "PFN_MOUSE_EVENT"},
        {EV_THIS_CONTROL_MOUSE_UP, "EV_THIS_CONTROL_MOUSE_UP", "OnMouseUp", Mouse, "PFN_MOUSE_EVENT"},
        {EV_THIS_CONTROL_MOUSE_CLICK, "EV_THIS_CONTROL_MOUSE_CLICK", "OnMouseClick", Mouse, "PFN_MOUSE_EVENT"},
        {EV_THIS_CONTROL_MOUSE_DBL_CLICK, "EV_THIS_CONTROL_MOUSE_DBL_CLICK", "OnMouseDblClick", Mouse,
         "PFN_MOUSE_EVENT"},
        {EV_THIS_CONTROL_MOUSE_WHEEL, "EV_THIS_CONTROL_MOUSE_WHEEL", "OnMouseWheel", Mouse, "PFN_MOUSE_EVENT"},
        {EV_THIS_CONTROL_KEY_DOWN, "EV_THIS_CONTROL_KEY_DOWN", "OnKeyDown", Keyboard, "PFN_KEYBOARD_EVENT"},
        {EV_THIS_CONTROL_KEY_PRESS, "EV_THIS_CONTROL_KEY_PRESS", "OnKeyPress", Keyboard, "PFN_KEYBOARD_EVENT"},
        {EV_THIS_CONTROL_KEY_UP, "EV_THIS_CONTROL_KEY_UP", "OnKeyUp", Keyboard, "PFN_KEYBOARD_EVENT"},
    };
    const CExternalEventHandlers& offered = g_pClassInfo<CBaseControl>->m_HandlersInfo;
    // Both lists are indexed together below, so unequal lengths must end the test first.
    ASSERT_EQ(offered.size(), expected.size());
    for (size_t i = 0; i < offered.size(); ++i)
    {
        SCOPED_TRACE(expected[i].event);
        EXPECT_EQ(offered[i].m_nCode, expected[i].code);
        EXPECT_STREQ(offered[i].m_pEventName, expected[i].event);
        EXPECT_STREQ(offered[i].m_pHandlerName, expected[i].handler);
        EXPECT_STREQ(offered[i].m_pPrototype, expected[i].prototype);
        EXPECT_STREQ(offered[i].m_pPfnType, expected[i].type);
    }
}

// Feeds `parent` lines to a control through an interpreter. A script names a parent by number, and
// the number is resolved through an identifier called `_control_index_N` in the same interpreter,
// so `Declare` has to come before the `ReadParent` that uses its index.
class ParentProperty : public ControlTest
{
protected:
    // Replaces the interpreter's text and reads one property from it; the result is 0 on success.
    // Identifiers declared earlier stay usable from one read to the next.
    int ReadParent(CBaseControl& control, int index)
    {
        in.SetText(Va("parent %d\r\n", index));
        return control.SetPropertyValue(&in);
    }

    // Enters the control under the name that `parent` looks for: index 1 becomes
    // `_control_index_1`.
    void Declare(int index, CBaseControl* control)
    {
        in.m_Identifiers.Add({.m_sName = Va("_control_index_%d", index), .m_pValue = control});
    }

    // Shared by all reads of a test, so its messages pile up until they are cleared.
    CBaseInterpriter in;
};

TEST_F(ParentProperty, NamesADeclaredControlOrTheDeskTop)
{
    CBaseControl* form = Make();
    CBaseControl* button = Make();
    Declare(0, form);
    Declare(1, button);

    EXPECT_EQ(ReadParent(*button, 0), 0);
    EXPECT_EQ(button->parent, form);
    // The button still has `form` as its parent from the read before, so this shows that its own
    // index removes a parent and reports success.
    EXPECT_EQ(ReadParent(*button, 1), 0);
    EXPECT_EQ(button->parent, nullptr) << "its own index gives it no parent";
    // Index -1 stands for the desk top, and is the same number that `WriteState` writes for a
    // control without a parent.
    EXPECT_EQ(ReadParent(*form, -1), 0);
    EXPECT_EQ(form->parent, nullptr) << "there is no desk top";
}

TEST_F(ParentProperty, AnUndeclaredIndexIsReportedAndChangesNothing)
{
    CBaseControl* form = Make();
    CBaseControl* button = Make();
    Declare(0, form);
    // Gives the button a parent beforehand, so that a failed read which cleared it would be
    // noticed.
    button->SetParent(form);

    EXPECT_EQ(ReadParent(*button, 5), -1);
    EXPECT_EQ(button->parent, form);
    // Exactly one message is expected, and it is read by index just below.
    ASSERT_EQ(in.m_Messages.size(), 1u);
    EXPECT_EQ(in.m_Messages[0].m_sText, "Parent '5' not found");
    EXPECT_EQ(in.m_Messages[0].m_nLevel, EMessageLevel::TextError);
    EXPECT_EQ(in.m_Messages[0].m_nCode, -1);
    // Detaches the button, so the check after the next read can tell whether a word in place of a
    // number set a parent.
    button->SetParent(nullptr);

    // `form` is only a variable of this test and no declared identifier, and the property wants an
    // index, so the read fails.
    in.SetText("parent form\r\n");
    EXPECT_NE(button->SetPropertyValue(&in), 0);
    EXPECT_EQ(button->parent, nullptr);
    in.m_Messages.clear();
}

// The second registration is not refused: the name clashes are reported, but new records are added
// and the class pointer moves to the new one. A pointer to the class info kept from before, like
// `first`, therefore no longer matches the global.
TEST_F(Registration, ASecondRegistrationHidesTheFirst)
{
    const CClassInfo* first = g_pClassInfo<CBaseControl>;
    const int types = g_pTypesList->Count();
    CBaseControl::Register();
    ExpectProblem("can not register struct 'TControlSizeLimits' this name is already in use");
    ExpectProblem("can not register class 'CBaseControl' this name is already in use");
    EXPECT_NE(g_pClassInfo<CBaseControl>, first);
    // Eight records are added: the class itself and the seven types registered with it, the same
    // seven that the next test counts alone.
    EXPECT_EQ(g_pTypesList->Count(), types + 8);
    EXPECT_EQ(g_pTypesList->CheckIntegrity(), 0);
}

TEST_F(Registration, WithoutItsParentClassOnlyTheTypesAreRegistered)
{
    // Only the two classes are removed. The seven types stay in the list, so registering them
    // again reports their names as already in use.
    g_pTypesList->UnRegisterType("CBaseControl");
    g_pTypesList->UnRegisterType("CObjWithProps");
    // Counted after the removals, so the difference below comes from the new registration alone.
    const int types = g_pTypesList->Count();
    CBaseControl::Register();
    // The clashes of the type names are taken as a group, which leaves the complaint about the
    // missing parent class to be checked by its exact text.
    TakeProblems("this name is already in use");
    ExpectProblem("can not register class 'CBaseControl' because parent class 'CObjWithProps' undefined");
    EXPECT_EQ(g_pTypesList->Count(), types + 7);
    EXPECT_EQ(g_pTypesList->FindClassInfo("CBaseControl"), nullptr);
    // The global pointer ends as null after the failed registration and does not keep the record
    // that was removed, so code that reads class info through it has to allow for that.
    EXPECT_EQ(g_pClassInfo<CBaseControl>, nullptr);
}

} // namespace
