/*
 * Checks how the desk top keeps modal forms as pairs of form and owner in modal_windows, and how
 * these pairs decide which controls are held. ShowWindowModal adds a pair and FormClosing or
 * FormIsKilling takes pairs out, while the lookups find them by form, by owner or by the control
 * in question. The tests read the pairs back through Records and ask about single controls through
 * Holds, so both the stored state and its effect are covered.
 */
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/Menu.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

class DeskTopModal : public DeskTopTest
{
protected:
    CBaseForm* Form(CBaseControl* parent = nullptr) { return Make<CBaseForm>(parent); }

    // The lookup returns the record that holds the control, and null means that the control is
    // free.
    bool Holds(CBaseControl* control) { return deskTop->IsControlModalLocked(control) != nullptr; }

    /// The slots in use, with their forms and owners.
    std::vector<std::tuple<int, CBaseForm*, CBaseForm*>> Records() const
    {
        std::vector<std::tuple<int, CBaseForm*, CBaseForm*>> records;
        const TModalWindows& slots = deskTop->modal_windows;
        // The walk ends at a negative slot and passes over free ones, so the numbers in the result
        // may have gaps.
        for (int slot = slots.First(); slot >= 0; slot = slots.GetNext(slot))
            records.emplace_back(slot, slots[slot].m_pForm, slots[slot].m_pOwner);
        return records;
    }
};

} // namespace

TEST_F(DeskTopModal, AModalFormHoldsTheControlsOfItsOwnerOutsideItself)
{
    CBaseForm* owner = Form();
    CBaseControl* inOwner = Make<CBaseControl>(owner);
    CBaseForm* modal = Form(owner);
    CBaseControl* inModal = Make<CBaseControl>(modal);
    CBaseForm* other = Form();
    CBaseControl* inOther = Make<CBaseControl>(other);

    deskTop->ShowWindowModal(modal, owner);
    EXPECT_EQ(Records(), (std::vector{std::tuple(0, modal, owner)}));
    EXPECT_TRUE(modal->draw_flags.Has(EControlDraw::DrawApart));
    EXPECT_TRUE(modal->state_flags.Has(EControlState::Modal));
    EXPECT_EQ(deskTop->active_control, modal);
    // The plain lookup goes by the owner alone and so finds a record for a control inside the
    // modal form too. Holds, through IsControlModalLocked, is what exempts it.
    EXPECT_EQ(deskTop->GetModalLockRec(inModal), deskTop->GetModalLockRecFor(owner)) << "which spares no control";

    EXPECT_TRUE(Holds(inOwner));
    EXPECT_TRUE(Holds(owner));
    EXPECT_FALSE(Holds(inModal)) << "a child of the owner that is the modal form";
    EXPECT_FALSE(Holds(modal));
    EXPECT_FALSE(Holds(inOther));
    EXPECT_FALSE(Holds(deskTop->main_menu));
    EXPECT_FALSE(Holds(nullptr));
}

TEST_F(DeskTopModal, AModalFormWithoutAnOwnerHoldsEverythingElse)
{
    CBaseForm* modal = Form();
    CBaseForm* other = Form();
    deskTop->ShowWindowModal(modal, nullptr);
    // A missing owner is stored as the desk top itself, which is why the hold reaches every other
    // form and the menu bar.
    EXPECT_EQ(Records(), (std::vector{std::tuple(0, modal, static_cast<CBaseForm*>(deskTop))}));
    EXPECT_TRUE(Holds(other));
    EXPECT_TRUE(Holds(deskTop->main_menu)) << "the desk top's menu bar included";
    EXPECT_FALSE(Holds(Make<CBaseControl>(modal)));
}

TEST_F(DeskTopModal, ShowingAFormOverItselfOrTwiceIsRefused)
{
    CBaseForm* modal = Form();
    deskTop->ShowWindowModal(modal, modal);
    ExpectProblem("Can not show modal window of self");
    // Without an owner the desk top stands in as owner, so this too is a form shown over itself.
    deskTop->ShowWindowModal(deskTop, nullptr);
    ExpectProblem("Can not show modal window of self");
    EXPECT_TRUE(Records().empty());

    deskTop->ShowWindowModal(modal, nullptr);
    deskTop->ShowWindowModal(modal, Form());
    ExpectProblem("Can not show modal window twhice. use close window");
    EXPECT_EQ(Records().size(), 1u);
    // A null form adds no record.
    deskTop->ShowWindowModal(nullptr, nullptr);
    EXPECT_EQ(Records().size(), 1u);

    deskTop->FormClosing(modal);
    deskTop->ShowWindowModal(modal, nullptr);
    EXPECT_EQ(Records().size(), 1u) << "once closed, it shows again";
}

TEST_F(DeskTopModal, ClosingAFormFreesTheRecordsOfWhichItIsFormOrOwner)
{
    CBaseForm* a = Form();
    CBaseForm* b = Form();
    CBaseForm* c = Form();
    // The form b is owner in the first record (a, b) and form in the second (b, c), so closing it
    // alone empties the container.
    deskTop->ShowWindowModal(a, b);
    deskTop->ShowWindowModal(b, c);
    deskTop->FormClosing(b);
    EXPECT_TRUE(Records().empty());

    CBaseForm* d = Form();
    deskTop->ShowWindowModal(a, nullptr);
    deskTop->ShowWindowModal(d, c);
    // Freed slots are used again from the start: the new records get 0 and 1.
    EXPECT_EQ(Records(), (std::vector{std::tuple(0, a, static_cast<CBaseForm*>(deskTop)), std::tuple(1, d, c)}));
    deskTop->FormClosing(a);
    deskTop->FormClosing(d);
    EXPECT_TRUE(Records().empty());
    EXPECT_FALSE(Holds(b));

    deskTop->ShowWindowModal(a, b);
    deskTop->ShowWindowModal(b, c);
    // Unlike FormClosing, this leaves the record (a, b), in which b is the owner, and removes just
    // (b, c).
    deskTop->FormIsKilling(b);
    EXPECT_EQ(Records(), (std::vector{std::tuple(0, a, b)})) << "only the record whose form it is";
}

TEST_F(DeskTopModal, TheRecordsOfAFormAreFoundWithTheirSlots)
{
    CBaseForm* a = Form();
    CBaseForm* b = Form();
    // An odd starting value shows what gets written: a null form leaves the slot alone at 7, while
    // a form without a record sets it to -1.
    int slot = 7;
    EXPECT_EQ(deskTop->GetModalOwnerRecFor(nullptr, &slot), nullptr);
    EXPECT_EQ(slot, 7);
    EXPECT_EQ(deskTop->GetModalOwnerRecFor(a, &slot), nullptr);
    EXPECT_EQ(slot, -1);

    deskTop->ShowWindowModal(b, nullptr);
    deskTop->ShowWindowModal(a, b);
    TModalWindowsRec* record = deskTop->GetModalOwnerRecFor(a, &slot);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(slot, 1);
    // Searching by owner gives the same record as searching by form, at the same address.
    EXPECT_EQ(deskTop->GetModalLockRecFor(b, &slot), record);
    EXPECT_EQ(slot, 1);
}

TEST_F(DeskTopModal, AFullContainerGrowsByAThirdOfItsRecordsAndTwo)
{
    std::vector<CBaseForm*> forms;
    for (int i = 0; i < 9; ++i)
    {
        forms.push_back(Form());
        deskTop->ShowWindowModal(forms.back(), nullptr);
    }
    // Count takes in free slots as well. The ninth form finds 8 slots full, and 8 / 3 + 2 = 4 more
    // make 12, of which 9 are in use.
    EXPECT_EQ(deskTop->modal_windows.Count(), 12);
    int slot = -1;
    EXPECT_NE(deskTop->GetModalOwnerRecFor(forms[8], &slot), nullptr);
    EXPECT_EQ(slot, 8);
    // Growth may move the records, so a record pointer should not be kept across a call that shows
    // another form.
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(deskTop->GetModalOwnerRecFor(forms[i]), nullptr) << "the records move with the container";
}

TEST_F(DeskTopModal, AClosedFormTellsTheDeskTopAndHoldsNothingMore)
{
    CBaseForm* modal = Form();
    // With Hide the form itself lives on after closing; only its record has to go.
    modal->close_action = TBaseFormCloseAction::Hide;
    CBaseForm* other = Form();
    deskTop->ShowWindowModal(modal, nullptr);
    modal->CloseHandler();
    EXPECT_TRUE(Records().empty());
    EXPECT_FALSE(Holds(other));
}

// A box that a modal dialog opens without an owner is owned by the desk top as the dialog is: the one shown last lies
// in front, holds the pointer and holds the dialog until it closes.
TEST_F(DeskTopModal, OfTwoFormsWithoutAnOwnerTheOneShownLastIsInFrontAndHoldsTheOther)
{
    CBaseForm* dialog = Form();
    dialog->pos = {100, 100};
    dialog->size = {300, 200};
    CBaseForm* box = Form();
    box->pos = {150, 150};
    box->size = {100, 50};
    deskTop->ShowWindowModal(dialog, nullptr);
    deskTop->ShowWindowModal(box, nullptr);

    // A search that descends may return a control inside the form, so a descendant counts as a hit
    // too.
    const auto foundIn = [this](TPoint2D point, CBaseForm* form) {
        CBaseControl* found = deskTop->FindWindowAt(point, EFindWindow::Descend);
        return found && (found == form || found->HasParentWindow(form));
    };
    // The dialog covers 100 to 400 by 100 to 300 and the box 150 to 250 by 150 to 200. This point
    // lies in both, while {120, 120} lies in the dialog alone.
    EXPECT_TRUE(foundIn({200, 170}, box)) << "where both lie";
    EXPECT_TRUE(foundIn({120, 120}, dialog));
    EXPECT_TRUE(Holds(dialog));
    EXPECT_TRUE(Holds(Make<CBaseControl>(dialog)));
    EXPECT_FALSE(Holds(Make<CBaseControl>(box)));

    // Closing the box removes its record, and the dialog's own record never holds what is inside
    // the dialog.
    box->CloseWindow();
    EXPECT_FALSE(Holds(Make<CBaseControl>(dialog)));
}
