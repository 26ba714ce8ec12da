#include "Tulle/GUIEditor/FormScriptReader.h"

#include "Tulle/PropSystem/ObjectsList.h"
#include "tests/Tulle/GUIEditor/GUIEditorTest.h"

#include <string>

namespace
{

class FormScriptReader : public GUIEditorTest
{
protected:
    /// The designed form written out and then taken off the surface, with its bindings.
    std::string SavedAndCleared()
    {
        const TControlsPtrList controls{form, panel, button};
        XStr script;
        EXPECT_EQ(BuildFormScript(Design(controls), script), 0);
        g_pGUIManager->DestroyControl(form);
        events.Clear();
        return std::string(script.View());
    }

    /// The designed controls now on the surface.
    std::vector<CBaseControl*> OnSurface() const
    {
        std::vector<CBaseControl*> found;
        for (CBaseControl& child : TChildsOf<CBaseControl>(*surface))
        {
            if (!child.abilities.Has(EControlAbility::PartOfAnother))
                found.push_back(&child);
        }
        return found;
    }

    static std::string Header() { return "Object CCustomBaseForm\r\nParent CBaseForm\r\n"; }

    /// A record of a plain control with a parent index.
    static std::string Record(const char* className, int index, int parentIndex, const char* name)
    {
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

    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events.GetItem(0)->GetObject(), readButton);
    const TEventInfoStruct1* binding = events.FindInfo(readButton, "OnMouseClick", false);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->m_sHandlerName, "OnOkClick");
}

TEST_F(FormScriptReader, KeepsTheOrderOfBindingsAndTheirDuplicatesAndAnEmptyBlock)
{
    CFormScriptRead read("script");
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
    EXPECT_EQ(bindings.FindByEventName("OnMouseClick")->m_sHandlerName, "First");
    EXPECT_TRUE(events.GetItem(2)->m_Handlers.IsEmpty());
    EXPECT_EQ(Cast<CButton>(events.GetItem(2)->GetObject())->parent, events.GetItem(1)->GetObject());
}

TEST_F(FormScriptReader, PassesOverOtherConstructsUncreatableClassesAndBindingsThatFollowNoControl)
{
    CFormScriptRead read("script");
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
    const std::string script = SavedAndCleared();
    // Cut inside the bindings block, and one with a stray word in it.
    for (const std::string& broken :
         {script.substr(0, script.size() - 8),
          script.substr(0, script.find("events_map")) + "events_map\r\n{\r\n\tcolour 5\r\n}\r\n",
          std::string("Objekt CCustomBaseForm\r\n") + script.substr(script.find("Parent"))})
    {
        SCOPED_TRACE(broken.substr(broken.size() - 30));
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

TEST_F(FormScriptReader, AScriptThatEndsAfterItsParentLineMakesNothing)
{
    for (const char* text : {"Object CCustomBaseForm\r\nParent CBaseForm\r\n", "Object A\r\nParent B"})
    {
        CFormScriptRead read("script");
        read.SetText(text);
        EXPECT_EQ(read.Read(), 0) << text;
        EXPECT_TRUE(read.Controls().empty());
    }
}

TEST_F(FormScriptReader, WhatIsReadButNotPlacedIsDestroyed)
{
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
