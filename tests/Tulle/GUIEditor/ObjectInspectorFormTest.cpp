/*
 * Checks the object inspector, whose pages all follow one selection. A list handed to
 * SelectObjects has to show in the objects box, the hierarchy tree and the events list together.
 * ObjectCreated and ObjectDestroyed are called by the tests themselves, which decides what the box
 * lists. The form is made once in SetUp and stays the same object when it is closed and shown
 * again.
 */
#include "Tulle/Forms/ObjectInspectorForm.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlHeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/PopUpWindow.h"
#include "Tulle/Forms/SystemButton.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "Tulle/GUIEditor/EventsListBox.h"
#include "Tulle/GUIEditor/HerrarhyTreeView.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

class ObjectInspector : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        form = Make<CObjectInspectorForm>();
        form->SetVisible(true);
        Frame();
    }

    std::vector<std::string> Tabs() const
    {
        std::vector<std::string> tabs;
        // The tabs are children of the page control's im_checked; children of other kinds are
        // passed over.
        for (const CBaseControl* child : *form->m_pPages->im_checked->GetChilds())
        {
            if (const auto* tab = Cast<CPageControlHeaderItem>(child))
                tabs.emplace_back(tab->caption.text.View());
        }
        return tabs;
    }

    /// The objects that the box's items stand for.
    std::vector<CObjWithProps*> Listed() const
    {
        std::vector<CObjWithProps*> listed;
        for (const CBaseControl* child : *form->m_pObjectsBox->popup->GetChilds())
        {
            // Goes from each item back to its object, so the tests compare identities and not
            // captions.
            if (const auto* item = Cast<CComboBoxPopUpWindowItem>(child))
                listed.push_back(form->ObjectOf(item));
        }
        return listed;
    }

    // Callers pass a temporary list that is gone after the statement, so whatever the form shows
    // later cannot come from the list itself.
    void Show(const TSelection& selection)
    {
        form->SelectObjects(&selection);
        Frame();
    }

    CObjectInspectorForm* form = nullptr;
};

} // namespace

TEST_F(ObjectInspector, IsAnOpaqueToolWindowThatOpensOnThePropertiesPage)
{
    EXPECT_EQ(form->caption.text, "Object Inspector");
    EXPECT_EQ(form->size, TPoint2D(200, 420));
    EXPECT_EQ(form->pos.y, 140);
    // The top byte of a colour is its alpha: 0xFF000000 >> 24 gives 0xFF, which is fully opaque.
    EXPECT_EQ(form->window_color >> 24, 0xFFu);
    EXPECT_EQ(form->active_caption_color >> 24, 0xFFu);
    EXPECT_EQ(form->inactive_caption_color >> 24, 0xFFu);
    EXPECT_EQ(form->border_color, form->window_color);
    EXPECT_TRUE(form->abilities.Has({EControlAbility::StaticTop, EControlAbility::StaticLeft,
                                     EControlAbility::StayOnTop, EControlAbility::SystemControl}));

    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Propertys", "Hierarhi", "Events"}));
    EXPECT_EQ(form->m_pPages->GetActivePage(), form->m_pPropertiesPage.Get());
    EXPECT_EQ(form->m_pObjectsBox->parent, form->m_pPropertiesPage.Get());
    EXPECT_EQ(form->m_pPropsTree->parent, form->m_pPropertiesPage.Get());
    EXPECT_EQ(form->m_pHierarchyTree->parent, form->m_pHierarchyPage.Get());
    EXPECT_EQ(form->m_pEventsList->parent, form->m_pEventsPage.Get());
}

TEST_F(ObjectInspector, NamesTheSelectionOnEveryPage)
{
    CButton* a = MakeButton("A");
    CButton* b = MakeButton("B");
    CButton* c = MakeButton("C");

    // With several objects the pages differ: the box shows a fixed word, the tree takes the last
    // object of the list, and the events list declines.
    Show(TSelection({a, b, c}));
    EXPECT_EQ(form->m_pObjectsBox->text.text, "mulyselect");
    EXPECT_EQ(Cast<CHerrarhyTreeView>(form->m_pHierarchyTree.Get())->GetSelectedControl(), c);
    EXPECT_EQ(form->m_pEventsList->text.text, "not supported");

    Show(TSelection({a}));
    EXPECT_EQ(form->m_pObjectsBox->text.text, "Object \"A\" of class \"CButton\"");
    EXPECT_EQ(Cast<CHerrarhyTreeView>(form->m_pHierarchyTree.Get())->GetSelectedControl(), a);
    // One object is the case that the events list supports, so its message is cleared.
    EXPECT_EQ(form->m_pEventsList->text.text, "");

    Show(TSelection({}));
    EXPECT_EQ(form->m_pObjectsBox->text.text, "nothing");
    EXPECT_EQ(form->m_pHierarchyTree->root->caption.text, "nothing selected");
    EXPECT_EQ(form->m_pEventsList->text.text, "no selection");

    // A null list counts as an empty one: the box shows the same text for both.
    form->SelectObjects(nullptr);
    EXPECT_EQ(form->m_pObjectsBox->text.text, "nothing");
}

TEST_F(ObjectInspector, ListsTheOrdinaryControlsThatAreMadeAndDropsThemAgain)
{
    // Only the button is to be listed. The tool is a system control, its part is ruled out through
    // its parent, and the pop-up window and the desk top are no ordinary controls. The panel
    // "designed" is never announced, so it cannot appear either.
    CBaseControl* designed = Make<CBaseControl>();
    CButton* button = Make<CButton>(designed);
    CBaseControl* tool = Make<CBaseControl>();
    tool->abilities.Set(EControlAbility::SystemControl);
    CButton* toolPart = Make<CButton>(tool);
    CPopUpWindow* popUp = Make<CPopUpWindow>();
    // The casts give all elements of the braced list one type, without which it could not be
    // deduced.
    for (CBaseControl* made : {static_cast<CBaseControl*>(button), tool, static_cast<CBaseControl*>(toolPart),
                               static_cast<CBaseControl*>(popUp), static_cast<CBaseControl*>(g_pDeskTop)})
        form->ObjectCreated(made);
    // A null control must be ignored, not listed.
    form->ObjectCreated(nullptr);
    // The box's own items are made in its list, and are not listed either.
    for (const CBaseControl* child : *form->m_pObjectsBox->popup->GetChilds())
        form->ObjectCreated(const_cast<CBaseControl*>(child));

    EXPECT_EQ(Listed(), std::vector<CObjWithProps*>{button});
    // The test gave the button no name, and its caption shows "0" in that place.
    EXPECT_EQ(form->m_pObjectsBox->GetItem(0)->caption.text, "Object \"0\" of class \"CButton\"");

    Show(TSelection({button}));
    // The button is still alive here, so the notice alone must take it out of the box and out of
    // the tree.
    form->ObjectDestroyed(button);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Cast<CHerrarhyTreeView>(form->m_pHierarchyTree.Get())->GetSelectedControl(), nullptr);
}

TEST_F(ObjectInspector, ClosingHidesItWithItsPagesAndSelection)
{
    CButton* button = MakeButton("A");
    Show(TSelection({button}));
    ClickAt(CentreOf(*form->sys_buttons->FindButtonByID(TSystemButtonID::Close)));
    // Closing hides the form and does not destroy it. This has to hold before the next lines use
    // the pointer, hence the ASSERT.
    ASSERT_NE(g_pObjectsList->FindInfoRecForObject(form), nullptr);
    EXPECT_TRUE(form->state_flags.Has(EControlState::Hidden));

    form->SetVisible(true);
    Frame();
    // Showing it again brings back the page and the selection without another SelectObjects.
    EXPECT_EQ(form->m_pPages->GetActivePage(), form->m_pPropertiesPage.Get());
    EXPECT_EQ(form->m_pObjectsBox->text.text, "Object \"A\" of class \"CButton\"");
}
