/*
 * Checks the undo history: the order of its steps, who owns the actions, and when they are
 * deleted. Each test action appends a sign and its name to a shared log, so one string shows which
 * calls came and in what order. The fixture adds actions and keeps plain pointers to them for
 * comparison, while the history owns them. A position in the history separates done actions from
 * undone ones; undo and redo move it, and a new action deletes what lies beyond it.
 */
#include "Tulle/GUIShared/UndoRedo.h"

#include "tests/support/ToolkitTest.h"

#include <string>

namespace
{

/// Writes what is done to it: "-A" undone, "+A" redone, "~A" deleted.
class CAction : public CUndoItem
{
public:
    CAction(const char* name, std::string& log, bool succeeds = true) : m_Log(log), m_bSucceeds(succeeds)
    {
        m_ActionName = name;
    }
    // Deletion is logged too, so the log must outlive the action.
    ~CAction() override { m_Log += "~" + Name(); }

    bool DoUndo() override
    {
        m_Log += "-" + Name();
        return m_bSucceeds;
    }
    bool DoRedo() override
    {
        m_Log += "+" + Name();
        return m_bSucceeds;
    }

private:
    std::string Name() const { return std::string(GetActionName().View()); }

    std::string& m_Log;
    bool m_bSucceeds;
};

class UndoRedo : public ToolkitTest
{
protected:
    // The returned pointer does not own the action. It is good until the history drops or clears
    // it.
    CAction* Add(const char* name, bool succeeds = true)
    {
        auto action = MakeUnique<CAction>(EMemoryTag::Toolkit, name, log, succeeds);
        CAction* added = action.get();
        history.AddAction(std::move(action));
        return added;
    }

    // Declared before the history and therefore destroyed after it: the destructors of the
    // remaining actions still write here.
    std::string log;
    CUndoRedo history;
};

TEST_F(UndoRedo, AnEmptyHistoryHasNothingToUndoOrRedo)
{
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_EQ(history.GetItemsCount(), 0);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.DoUndo());
    EXPECT_FALSE(history.DoRedo());
    EXPECT_EQ(history.GetUndoItem(), nullptr);
}

TEST_F(UndoRedo, UndoAndRedoStepThroughTheHistoryAndANewActionDropsWhatWasUndone)
{
    CAction* a = Add("A");
    CAction* b = Add("B");
    EXPECT_EQ(history.GetItemsCount(), 2);
    EXPECT_EQ(history.GetUndoItem(), b);
    EXPECT_FALSE(history.DoRedo()) << "nothing was undone";

    EXPECT_TRUE(history.DoUndo());
    EXPECT_TRUE(history.DoUndo());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.DoUndo());
    EXPECT_EQ(history.GetRedoItem(), a);
    EXPECT_TRUE(history.DoRedo());
    EXPECT_EQ(log, "-B-A+A");
    EXPECT_EQ(history.GetUndoItem(), a);
    EXPECT_EQ(history.GetRedoItem(), b);

    // A is done and B undone at this point, so B is deleted and C takes its place; the count stays
    // at 2.
    CAction* c = Add("C");
    EXPECT_EQ(log, "-B-A+A~B");
    EXPECT_EQ(history.GetItemsCount(), 2);
    EXPECT_EQ(history.GetUndoItem(), c);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(history.DoUndo());
    EXPECT_TRUE(history.DoUndo());
    EXPECT_EQ(log, "-B-A+A~B-C-A");

    // C and A are both undone, and they are deleted from the newest to the oldest.
    Add("D");
    EXPECT_EQ(log, "-B-A+A~B-C-A~C~A") << "with every action undone, a new one drops them all";
    EXPECT_EQ(history.GetItemsCount(), 1);
}

TEST_F(UndoRedo, AFailedStepIsReportedWithItsNameAndSteppedOver)
{
    CAction* first = Add("Resize");
    Add("Move", false);
    // The result tells that there was a step to take, not that the action succeeded: Move fails,
    // yet the position passes it and Resize is next.
    EXPECT_TRUE(history.DoUndo());
    ExpectProblem("Undo Action failed for item\nMove");
    EXPECT_EQ(history.GetUndoItem(), first);

    EXPECT_TRUE(history.DoRedo());
    ExpectProblem("Redo Action failed for item Move");
    EXPECT_EQ(history.GetRedoItem(), nullptr);

    // The base class has no name and its DoUndo fails, so the message ends right after the line
    // break.
    history.AddAction(MakeUnique<CUndoItem>(EMemoryTag::Toolkit));
    EXPECT_TRUE(history.DoUndo()) << "a plain action reverts nothing";
    ExpectProblem("Undo Action failed for item\n");
    EXPECT_EQ(log, "-Move+Move");
}

TEST_F(UndoRedo, AnActionAddedTwiceIsRefusedAndAnUndoneOneIsKept)
{
    CAction* a = Add("A");
    CAction* b = Add("B");
    // The history already owns B, so this second owner must give it up without deleting it;
    // otherwise the history would hold a dead pointer.
    history.AddAction(std::unique_ptr<CUndoItem>(b));
    ExpectProblem("Item Inserted Twice");
    EXPECT_EQ(history.GetItemsCount(), 2);
    EXPECT_EQ(history.GetUndoItem(), b);

    history.DoUndo();
    history.DoUndo();
    // Both actions are undone here. Adding A again drops B, as any new action would, but keeps A
    // itself and counts it as done, so it can be undone once more.
    history.AddAction(std::unique_ptr<CUndoItem>(a));
    ExpectProblem("Item Inserted Twice");
    EXPECT_EQ(log, "-B-A~B") << "A stays";
    EXPECT_EQ(history.GetItemsCount(), 1);
    EXPECT_EQ(history.GetUndoItem(), a);
    EXPECT_TRUE(history.DoUndo());
    EXPECT_EQ(log, "-B-A~B-A");

    // A null action is ignored before anything is dropped: A is still there to be redone.
    history.AddAction(nullptr);
    EXPECT_EQ(history.GetItemsCount(), 1);
    EXPECT_EQ(history.GetRedoItem(), a) << "nothing was recorded";
}

TEST_F(UndoRedo, ClearingDeletesEveryActionAndStartsAgain)
{
    Add("A");
    Add("B");
    history.DoUndo();
    history.Clear();
    EXPECT_TRUE(history.IsEmpty());
    // Clear deletes from the oldest to the newest, undone actions included.
    EXPECT_EQ(log, "-B~A~B");
    EXPECT_FALSE(history.CanRedo());

    CAction* c = Add("C");
    EXPECT_EQ(history.GetUndoItem(), c);
    {
        CUndoRedo other;
        other.AddAction(MakeUnique<CAction>(EMemoryTag::Toolkit, "D", log));
    }
    EXPECT_EQ(log, "-B~A~B~D") << "the history goes with its actions";
}

TEST_F(UndoRedo, AnActionCopiesItsNameAndTellsTheMemoryItHolds)
{
    std::string unused;
    // Its destructor writes to the log as well, hence the string that nobody reads.
    const CAction named("Rename", unused);
    CUndoItem copy;
    // Assigning to a plain CUndoItem takes over the name but not the behaviour of CAction, so
    // DoRedo below is the failing one of the base.
    copy = named;
    EXPECT_EQ(copy.GetActionName().View(), "Rename");
    EXPECT_EQ(copy.GetMemUsed(), static_cast<int>(sizeof(CUndoItem)));
    EXPECT_FALSE(copy.DoRedo());
}

} // namespace
