/*
 * Checks that a form script, given as text or as a file, turns back into controls and event
 * bindings. A test hands the script to CFormScriptRead, Read makes the controls from it, and Place
 * puts them on the surface and adds their bindings to the fixture's events. The script comes from
 * BuildFormScript, run over the fixture's form, panel and button, or is put together from Header
 * and Record. Unless SavedAndCleared has run, the designed form is still on the surface and comes
 * first in OnSurface, so such tests look for what was read from index 1 on.
 */
#include "Tulle/GUIEditor/FormScriptReader.h"

#include "Tulle/PropSystem/ObjectsList.h"
#include "shared/system/FileReplacement.h"
#include "tests/Tulle/GUIEditor/GUIEditorTest.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace
{

class FormScriptReader : public GUIEditorTest
{
protected:
    /// The designed form written out and then taken off the surface, with its bindings.
    std::string SavedAndCleared()
    {
        // The script has to be built while the controls live. Clearing the events afterwards lets
        // a test count the bindings that were read without the designed one among them, and the
        // returned string is a copy that outlives the local script.
        const TControlsPtrList controls{form, panel, button};
        XStr script;
        EXPECT_EQ(BuildFormScript(Design(controls), script), 0);
        g_pGUIManager->DestroyControl(form);
        events.Clear();
        return std::string(script.View());
    }

    /// The designed controls now on the surface, or in a control.
    std::vector<CBaseControl*> OnSurface() const { return Designed(*surface); }
    static std::vector<CBaseControl*> Designed(CBaseControl& parent)
    {
        std::vector<CBaseControl*> found;
        for (CBaseControl& child : TChildsOf<CBaseControl>(parent))
        {
            // A control built of several others has its parts as children too. They are left out,
            // so that counts and indices cover designed controls alone.
            if (!child.abilities.Has(EControlAbility::PartOfAnother))
                found.push_back(&child);
        }
        return found;
    }

    static std::string Header() { return "Object CCustomBaseForm\r\nParent CBaseForm\r\n"; }

    /// A record of a plain control with a parent index.
    static std::string Record(const char* className, int index, int parentIndex, const char* name)
    {
        // Every record carries the same object_ptr, so a child can find its parent by parent_index
        // alone. An index of -1 puts the control at the top: Record("CButton", 1, 0, "Button1")
        // goes into object 0, Record("CPanel", 0, -1, "Panel1") into none.
        return std::string("construct_object \"") + className + "\"\r\nobject_ptr 0x0012F000\r\nobject_index " +
               std::to_string(index) + "\r\n{\r\n\tparent_index " + std::to_string(parentIndex) + "\r\n\tids \"" +
               name + "\"\r\n}\r\n";
    }
};

TEST_F(FormScriptReader, ReadsAWrittenFormBackWithItsTreeAndBindings)
{
    CFormScriptRead read("editor/CustomBaseForm.cff");
    read.SetText(SavedAndCleared());
    ASSERT_EQ(read.Read(), 0);
    EXPECT_TRUE(OnSurface().empty()); // Nothing is placed before it is asked for.
    read.Place(*surface, events);

    const std::vector<CBaseControl*> top = OnSurface();
    ASSERT_EQ(top.size(), 1u);
    auto* readForm = Cast<CBaseForm>(top[0]);
    ASSERT_NE(readForm, nullptr);
    EXPECT_EQ(readForm->GetObjectIDs(), "Form1");
    EXPECT_EQ(readForm->pos, (TPoint2D{10, 20}));
    EXPECT_EQ(readForm->size, (TPoint2D{300, 200}));
    auto* readPanel = Cast<CPanel>(readForm->FindControlByID("Panel1"));
    ASSERT_NE(readPanel, nullptr);
    EXPECT_EQ(readPanel->parent, readForm);
    auto* readButton = Cast<CButton>(readPanel->FindControlByID("btOk"));
    ASSERT_NE(readButton, nullptr);
    EXPECT_EQ(readButton->parent, readPanel);
    EXPECT_EQ(readButton->caption.text, "Ok");

    // SavedAndCleared emptied the events, so the one entry comes from the script, and it must
    // point at the button just read, not at the destroyed one it was written from.
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.GetItem(0)->GetObject(), readButton);
    const TEventInfoStruct1* binding = events.FindInfo(readButton, "OnMouseClick", false);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->m_sHandlerName, "OnOkClick");
}

TEST_F(FormScriptReader, KeepsTheOrderOfBindingsAndTheirDuplicatesAndAnEmptyBlock)
{
    CFormScriptRead read("script");
    // An events_map block belongs to the record before it: the three handlers go to Panel1, and
    // the empty block to Button1.
    read.SetText(Header() + Record("CPanel", 0, -1, "Panel1") +
                 "events_map\r\n{\r\n"
                 "\tevent_handler \"OnMouseUp\" \"Third\"\r\n"
                 "\tevent_handler \"OnMouseClick\" \"First\"\r\n"
                 "\tevent_handler \"OnMouseClick\" \"Second\"\r\n}\r\n" +
                 Record("CButton", 1, 0, "Button1") + "events_map\r\n{\r\n}\r\n");
    ASSERT_EQ(read.Read(), 0);
    read.Place(*surface, events);

    ASSERT_EQ(events.Count(), 3); // The designed button's, then the two read.
    const CHandlersInfo& bindings = events.GetItem(1)->m_Handlers;
    ASSERT_EQ(bindings.Count(), 3);
    EXPECT_EQ(bindings[0]->m_sHandlerName, "Third");
    EXPECT_EQ(bindings[1]->m_sHandlerName, "First");
    // Two handlers share this event name, and the search by name gives the one that stands first
    // in the script.
    EXPECT_EQ(bindings.FindByEventName("OnMouseClick")->m_sHandlerName, "First");
    // An empty block still makes an entry for its control, one with no handlers in it.
    EXPECT_TRUE(events.GetItem(2)->m_Handlers.IsEmpty());
    EXPECT_EQ(Cast<CButton>(events.GetItem(2)->GetObject())->parent, events.GetItem(1)->GetObject());
}

TEST_F(FormScriptReader, PassesOverOtherConstructsUncreatableClassesAndBindingsThatFollowNoControl)
{
    CFormScriptRead read("script");
    // Four things stand before the panel: a block with no control ahead of it, a construct of
    // another kind, a record of a class that cannot be made, and the bindings of that record. Read
    // still returns 0, and the unknown class is the one thing that the test expects to be told.
    read.SetText(Header() + "events_map\r\n{\r\n\tevent_handler \"OnMouseClick\" \"Orphan\"\r\n}\r\n" +
                 "options { grid 5 }\r\n" + Record("CNoSuchControl", 0, -1, "Ghost") +
                 "events_map\r\n{\r\n\tevent_handler \"OnMouseClick\" \"Haunted\"\r\n}\r\n" +
                 Record("CPanel", 1, -1, "Panel1"));
    ASSERT_EQ(read.Read(), 0);
    EXPECT_EQ(TakeProblems("CNoSuchControl"), 1);
    read.Place(*surface, events);

    const std::vector<CBaseControl*> top = OnSurface();
    ASSERT_EQ(top.size(), 2u); // The designed form and the panel.
    EXPECT_EQ(top[1]->GetObjectIDs(), "Panel1");
    EXPECT_EQ(events.Count(), 1); // Only the designed button's.
}

TEST_F(FormScriptReader, AScriptErrorLeavesNothingMadeAndNoBindings)
{
    // Called once, ahead of the loop, because it destroys the designed form; the three broken
    // scripts are all cut from this one text.
    const std::string script = SavedAndCleared();
    // Cut inside the bindings block, and one with a stray word in it.
    for (const std::string& broken :
         {script.substr(0, script.size() - 8),
          script.substr(0, script.find("events_map")) + "events_map\r\n{\r\n\tcolour 5\r\n}\r\n",
          std::string("Objekt CCustomBaseForm\r\n") + script.substr(script.find("Parent"))})
    {
        // The last 30 characters differ between the three scripts, while their beginnings are
        // partly the same.
        SCOPED_TRACE(broken.substr(broken.size() - 30));
        // The count is taken before the reader exists and compared after its scope has ended, so a
        // control left behind by the failed reading would show as a difference.
        const int livingBefore = g_pObjectsList->Count();
        {
            CFormScriptRead read("broken.cff");
            read.SetText(broken);
            EXPECT_NE(read.Read(), 0);
            EXPECT_TRUE(read.Controls().empty());
            EXPECT_TRUE(read.Bindings().IsEmpty());
        }
        EXPECT_EQ(TakeProblems("Script Error"), 1);
        EXPECT_EQ(g_pObjectsList->Count(), livingBefore);
    }
}

TEST_F(FormScriptReader, AddressesInTheUpperHalfOfThirtyTwoBitsReadBack)
{
    CFormScriptRead read("script");
    // Both addresses lie above 0x7FFFFFFF, the largest value of a signed 32-bit number. The second
    // record names its parent by address and by index, and the two agree: 0xFFFFFFF0 is the
    // object_ptr of object 0.
    read.SetText(Header() + "construct_object \"CPanel\"\r\nobject_ptr 0xFFFFFFF0\r\nobject_index 0\r\n{\r\n"
                            "\tparent_ptr 0x00000000\r\n\tparent_index -1\r\n\tids \"Outer\"\r\n}\r\n"
                            "construct_object \"CPanel\"\r\nobject_ptr 0x80000000\r\nobject_index 1\r\n{\r\n"
                            "\tparent_ptr 0xFFFFFFF0\r\n\tparent_index 0\r\n\tids \"Inner\"\r\n}\r\n");
    ASSERT_EQ(read.Read(), 0);
    read.Place(*surface, events);
    const std::vector<CBaseControl*> top = OnSurface();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[1]->GetObjectIDs(), "Outer");
    EXPECT_EQ(CountChildsOf<CPanel>(*top[1]), 1);
    const CPanel* inner = FirstChildOf<CPanel>(*top[1]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetObjectIDs(), "Inner");
}

TEST_F(FormScriptReader, AScriptThatEndsAfterItsParentLineMakesNothing)
{
    // The second text also lacks a line end after its last word. Neither is an error: Read returns
    // 0 with no controls.
    for (const char* text : {"Object CCustomBaseForm\r\nParent CBaseForm\r\n", "Object A\r\nParent B"})
    {
        CFormScriptRead read("script");
        read.SetText(text);
        EXPECT_EQ(read.Read(), 0) << text;
        EXPECT_TRUE(read.Controls().empty());
    }
}

// Each record of `Record` takes seven lines after the two of the header, its parent index the fifth of them, after a
// tab, which takes four columns: the first record's at line 7, column 5, the second's at line 14, the third's at
// line 21.
TEST_F(FormScriptReader, ParentsThatCloseACircleOrAreNotThereAreToldAtTheirLinesAndTheRestIsPlaced)
{
    // The same path goes to the constructor, to the file functions and into the expected messages,
    // which name the script by it.
    constexpr const char* Path = "editor/Faulty.cff";
    // Object 0 names 1 as its parent and object 1 names 0, which closes a circle; object 2 names
    // itself. The link of object 0 is the one dropped, so Button1 stays inside Form1 and Form1
    // goes to the top.
    const std::string circle = Header() + Record("CBaseForm", 0, 1, "Form1") + Record("CButton", 1, 0, "Button1") +
                               Record("CPanel", 2, 2, "Panel1");
    // Button1 names an index that no record has. Haunted names object 2, whose class cannot be
    // made, and so lands at the top without a message of its own.
    const std::string missing = Header() + Record("CBaseForm", 0, -1, "Form1") + Record("CButton", 1, 99, "Button1") +
                                Record("CNoSuchControl", 2, 0, "Ghost") + Record("CButton", 3, 2, "Haunted");
    struct TCase
    {
        // A reference to one of the two strings above, which outlive the rows; the same bytes are
        // later compared with the copy kept of the file.
        const std::string& text;
        // Parts of the expected problems; each has to turn up exactly once.
        std::vector<std::string> told;
        std::vector<std::string> onSurface; ///< After the designed form.
        // Names of the designed children of the first control placed, which is Form1 in both rows.
        std::vector<std::string> inForm;
    };
    for (const TCase& row : {
             TCase{circle,
                   {"parent_index 1 would put object 0 inside itself, and is not followed\n\"editor/Faulty.cff\", "
                    "line 7, column 5",
                    "parent_index 2 would put object 2 inside itself, and is not followed\n\"editor/Faulty.cff\", "
                    "line 21, column 5"},
                   {"Form1", "Panel1"},
                   {"Button1"}},
             // The child of a class that is not there is told of with that class alone.
             TCase{missing,
                   {"parent_index 99 names no object of the script, and is not followed\n\"editor/Faulty.cff\", "
                    "line 14, column 5",
                    "control class 'CNoSuchControl'not found"},
                   {"Form1", "Button1", "Haunted"},
                   {}},
         })
    {
        SCOPED_TRACE(row.onSurface.back());
        WriteFile(Path, row.text);
        {
            // The reader is gone before the problems are counted, so whatever its end might report
            // is counted as well.
            CFormScriptRead read(Path);
            ASSERT_EQ(read.LoadFromFile(Path), 0);
            ASSERT_EQ(read.Read(), 0);
            read.Place(*surface, events);
        }
        for (const std::string& told : row.told)
            EXPECT_EQ(TakeProblems(told), 1) << told;
        // Asked last, when the expected problems have been taken, so a count above 0 means an
        // extra one.
        EXPECT_EQ(TakeProblems(""), 0) << "no Illegal Parent, nor anything else";

        std::vector<CBaseControl*> top = OnSurface();
        ASSERT_EQ(top.size(), row.onSurface.size() + 1);
        for (size_t at = 0; at < row.onSurface.size(); ++at)
            EXPECT_EQ(top[at + 1]->GetObjectIDs(), row.onSurface[at]);
        std::vector<std::string> inForm;
        for (const CBaseControl* child : Designed(*top[1]))
            inForm.emplace_back(child->GetObjectIDs().View());
        EXPECT_EQ(inForm, row.inForm);

        // The file did not read whole, so a save over it keeps its bytes first.
        EXPECT_EQ(ReplaceFileThroughEngine(Path, "Object A\r\nParent B\r\n"), EFileReplacement::Replaced);
        EXPECT_EQ(ReadFile(std::string(Path) + ".damaged"), row.text);
        // Both rows use the same path, so the copy kept in this row is removed before the next row
        // makes its own.
        std::filesystem::remove(engine.files.GetUserFolder() / "editor/Faulty.cff.damaged");
        // The first control is the designed form, which stays. The rest must go, or the next row
        // would find more controls on the surface than its own and the form.
        for (CBaseControl* made : std::span(top).subspan(1))
            g_pGUIManager->DestroyControl(made);
    }
}

// The value of the first record is at line 8, that of the second at line 16, each at column 11 behind a tab of four.
TEST_F(FormScriptReader, ANumberThatItsPropertyCannotHoldIsToldAndLeavesTheValueAsItWas)
{
    constexpr const char* Path = "editor/Faulty.cff";
    // The first number is too large even for 64 bits, and the second is one below -2147483648, the
    // least value of an int. The button after them shows that reading goes on past both blocks.
    const std::string text = Header() +
                             "construct_object \"CPanel\"\r\nobject_ptr 0x0012F000\r\nobject_index 0\r\n{\r\n"
                             "\tparent_index -1\r\n\tpos.y 99999999999999999999\r\n\tids \"Panel1\"\r\n}\r\n"
                             "construct_object \"CPanel\"\r\nobject_ptr 0x0012F000\r\nobject_index 1\r\n{\r\n"
                             "\tparent_index -1\r\n\tpos.x -2147483649\r\n}\r\n" +
                             Record("CButton", 2, -1, "Button1");
    WriteFile(Path, text);
    {
        CFormScriptRead read(Path);
        ASSERT_EQ(read.LoadFromFile(Path), 0);
        ASSERT_EQ(read.Read(), 0);
        read.Place(*surface, events);
    }
    // Each ends the reading of its block, as any line that cannot be taken does; the blocks after it are read.
    EXPECT_EQ(TakeProblems("'99999999999999999999' does not fit in the 4 bytes of a 'int'\n\"editor/Faulty.cff\", "
                           "line 8, column 11"),
              1);
    EXPECT_EQ(TakeProblems("'-2147483649' does not fit in the 4 bytes of a 'int'\n\"editor/Faulty.cff\", "
                           "line 16, column 11"),
              1);
    EXPECT_EQ(TakeProblems(""), 0);

    const std::vector<CBaseControl*> top = OnSurface();
    ASSERT_EQ(top.size(), 4u);
    // A panel just made shows the place that an unread pos keeps, so the test need not name the
    // default.
    const CPanel* fresh = Make<CPanel>();
    for (const CBaseControl* panel : {top[1], top[2]})
        EXPECT_EQ(panel->pos, fresh->pos);
    EXPECT_EQ(top[3]->GetObjectIDs(), "Button1");

    // Read returned 0, yet the file still counts as not read whole, so replacing it keeps the old
    // text beside it.
    EXPECT_EQ(ReplaceFileThroughEngine(Path, "Object A\r\nParent B\r\n"), EFileReplacement::Replaced);
    EXPECT_EQ(ReadFile(std::string(Path) + ".damaged"), text);
}

TEST_F(FormScriptReader, WhatIsReadButNotPlacedIsDestroyed)
{
    // The reader owns what Read has made until Place is called. The count rises inside the scope
    // and is back at its old value once the reader has ended.
    const int livingBefore = g_pObjectsList->Count();
    {
        CFormScriptRead read("script");
        read.SetText(Header() + Record("CPanel", 0, -1, "Panel1"));
        ASSERT_EQ(read.Read(), 0);
        EXPECT_EQ(read.Controls().size(), 1u);
        EXPECT_GT(g_pObjectsList->Count(), livingBefore);
    }
    EXPECT_EQ(g_pObjectsList->Count(), livingBefore);
}

} // namespace
