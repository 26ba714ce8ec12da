/*
 * Tests controls written as script text and read back, from a file or as pasted blocks. Read puts
 * a script at one fixed path and loads it into a control; WriteTree writes a whole tree, and Tree
 * and Blocks turn the results into text that can be compared. In a file the first block is read
 * into the control itself and later ones make new controls, while in pasted text the first block
 * makes a new control too. A fault inside a block is reported and the load goes on; a fault around
 * the blocks fails the load and undoes it, which the count of live objects shows.
 */
#include "Tulle/Controls/ControlState.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "tests/Tulle/Controls/ControlTest.h"

#include <regex>
#include <string>

namespace
{

class State : public ControlTest
{
protected:
    /// The tree's blocks as the form editor writes them: each control once, parents first, without components.
    static std::string WriteTree(CBaseControl& root)
    {
        TControlsPtrList list;
        // The list starts with root itself, so root's own block comes first in the text.
        root.AddChildWindows(list);
        CBaseInterpriter out;
        TWriteInfoStruct written;
        for (CBaseControl* control : list)
            EXPECT_EQ(control->WriteState(out, written), 0);
        return std::string(out.GetText());
    }

    /// The text from its first object on, with every address blotted out: all that differs between two writes.
    static std::string Blocks(std::string_view script)
    {
        // With no object in the script, find gives npos, on which substr would throw; held to the
        // script's size, it yields an empty text instead.
        const std::string text(script.substr(std::min(script.find("construct_object"), script.size())));
        // The pattern wants eight capital hex digits, as in object_ptr 0x0012AB34. The indices are
        // left as they are, so a changed link between two blocks still shows.
        return std::regex_replace(text, std::regex("(object_ptr|parent_ptr) 0x[0-9A-F]{8}"), "$1 0x????????");
    }

    /// Each control of the tree, parents first, as its name and its parent's.
    static std::vector<std::string> Tree(CBaseControl& root)
    {
        TControlsPtrList list;
        root.AddChildWindows(list);
        std::vector<std::string> tree;
        for (const CBaseControl* control : list)
        {
            const CBaseControl* parent = control->parent;
            tree.push_back(
                Va("%s in %s", control->GetObjectIDs().c_str(), parent ? parent->GetObjectIDs().c_str() : "-"));
        }
        return tree;
    }

    int Read(CBaseControl& root, std::string_view script)
    {
        // The path is fixed because the expected reports name it; each call replaces the script of
        // the last.
        WriteFile("state/test.cff", script);
        return root.ReadControlState("state/test.cff");
    }

    static CBaseControl* Child(const CBaseControl& control, int index) { return control.GetChilds()->GetItem(index); }
    // Compared before and after a load, the count also shows a control that was made and left
    // under no parent, which a look at the tree would miss.
    static int LiveObjects() { return g_pObjectsList->Count(); }
};

/// A part that a control makes of its own, with a part of its own: never saved or listed by itself.
CBaseControl* AddPart(CBaseControl& owner, const char* name)
{
    CBaseControl* part = g_pGUIManager->CreateControl("CBaseControl", &owner);
    // Just the part carries the ability. The control inside it does not, and stays out of the
    // lists because its owner is left out.
    part->abilities.Set(EControlAbility::PartOfAnother);
    part->SetObjectIDs(name);
    g_pGUIManager->CreateControl("CBaseControl", part)->SetObjectIDs(Va("%s1", name));
    return part;
}

} // namespace

TEST_F(State, AFormScriptWithAlignedChildrenLoadsAndIsWrittenAsItWasRead)
{
    constexpr const char* Script = "scripts/gui/aligned.cff";
    CBaseControl* form = Make();
    ASSERT_EQ(form->ReadControlState(Script), 0);

    EXPECT_EQ(Tree(*form),
              (std::vector<std::string>{"AlignedForm in -", "Toolbar in AlignedForm", "Sidebar in AlignedForm",
                                        "Client in AlignedForm", "Centre in Client", "Label in Centre"}));
    EXPECT_EQ(form->size, TPoint2D(400, 300));
    EXPECT_EQ(form->caption.text, "Aligned form");
    const CBaseControl& toolbar = *Child(*form, 0);
    EXPECT_EQ(toolbar.align, TAlign::Top);
    // No frame has been run, so the layout has not stretched the toolbar across the form's width
    // of 400.
    EXPECT_EQ(toolbar.size, TPoint2D(100, 30));
    EXPECT_EQ(toolbar.hint, "Tool bar");
    const CBaseControl& sidebar = *Child(*form, 1);
    EXPECT_EQ(sidebar.align, TAlign::Left);
    EXPECT_EQ(sidebar.size, TPoint2D(80, 100));
    EXPECT_EQ(sidebar.border_size, 1);
    const CBaseControl& client = *Child(*form, 2);
    EXPECT_EQ(client.align, TAlign::Client);
    EXPECT_EQ(client.draw_flags.ToBits(), 0x10Du);
    EXPECT_EQ(client.window_color, 0xFF202020u);
    const CBaseControl& centre = *Child(client, 0);
    EXPECT_EQ(centre.align, TAlign::AbsoluteCenter);
    EXPECT_EQ(centre.size, TPoint2D(60, 40));
    EXPECT_EQ(centre.caption.align.horz, TAlign::Center);
    EXPECT_EQ(centre.state_flags.ToBits(), 0x200u) << "modal and auto_size are one bit";
    const CBaseControl& label = *Child(centre, 0);
    EXPECT_EQ(label.pos, TPoint2D(5, 5));
    EXPECT_EQ(label.size, TPoint2D(20, 10));
    EXPECT_EQ(label.abilities.ToBits(), 0x4020000u);
    EXPECT_EQ(label.tag, 7);

    // The sample is written as the writer writes, so it is the text expected of every build, whatever its pointers.
    const std::string written = WriteTree(*form);
    EXPECT_EQ(Blocks(written), Blocks(ReadFile(Script)));

    // WriteTree gives no Object and Parent lines, and a file has to begin with them, so they are
    // put in front.
    WriteFile("state/aligned.cff", "Object CAlignedForm\r\nParent CBaseControl\r\n\r\n" + written);
    CBaseControl* copy = Make();
    ASSERT_EQ(copy->ReadControlState("state/aligned.cff"), 0);
    EXPECT_EQ(Tree(*copy), Tree(*form));
    // The copy's controls have other addresses but must give the same blocks, so whatever is
    // written also survives being read.
    EXPECT_EQ(Blocks(WriteTree(*copy)), Blocks(written));
}

TEST_F(State, OtherConstructsAndCommentsArePassedOver)
{
    CBaseControl* form = Make();
    ASSERT_EQ(form->ReadControlState("scripts/gui/siblings.cff"), 0);
    EXPECT_EQ(Tree(*form), (std::vector<std::string>{"SiblingsForm in -", "OnTop in SiblingsForm",
                                                     "Ordered in SiblingsForm", "Plain in SiblingsForm"}));
    EXPECT_EQ(Child(*form, 0)->abilities.ToBits(), 0x4100000u);
    EXPECT_EQ(Child(*form, 1)->abilities.ToBits(), 0x4000200u);
    EXPECT_EQ(Child(*form, 2)->pos, TPoint2D(60, 60));

    CBaseControl* other = Make();
    // The notes construct is passed over whole: the brace in quotes does not close it, and the
    // nested pair is matched, so reading resumes after the last brace. Comments may also stand
    // between a block's class and its object_ptr.
    EXPECT_EQ(Read(*other, "// a form\r\nObject CForm // its class\r\nParent CBaseControl\r\n"
                           "notes { \"}\" { nested } }\r\n"
                           "construct_object \"CObjWithProps\" // the form itself\r\nobject_ptr 0x10 object_index 0 "
                           "{ tag 3 }\r\n"),
              0);
    EXPECT_EQ(other->tag, 3) << "the block of a base class is read into the control";
    EXPECT_TRUE(other->GetChilds()->IsEmpty());
}

TEST_F(State, AnObjectGoesUnderTheObjectOfItsParentIndexOrElseTheForm)
{
    CBaseControl* form = Make();
    const int before = LiveObjects();
    // The first block is the form itself. The others have no index, an index that no block has, a
    // good one, their own, and, for the last two, each other's.
    ASSERT_EQ(Read(*form, "Object F Parent B\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x10 object_index 0 { ids \"Form\" }\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x20 object_index 1 { ids \"NoIndex\" }\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x30 object_index 2 "
                          "{ ids \"Unwritten\" parent_index 7 }\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x40 object_index 3 "
                          "{ ids \"Nested\" parent_ptr 0x20 parent_index 1 }\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x50 object_index 4 "
                          "{ ids \"Itself\" parent_index 4 }\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x60 object_index 5 "
                          "{ ids \"Looped\" parent_index 6 }\r\n"
                          "construct_object \"CBaseControl\" object_ptr 0x70 object_index 6 "
                          "{ ids \"Loop\" parent_index 5 }\r\n"),
              0);
    // Each told at its parent_index, and no control is refused a parent on the way: of a circle, the first read goes
    // under the form and the others into it.
    for (const char* fault :
         {"parent_index 7 names no object of the script, and is not followed\n\"state/test.cff\", line 4, column 82",
          "parent_index 4 would put object 4 inside itself, and is not followed\n\"state/test.cff\", line 6, column 79",
          "parent_index 6 would put object 5 inside itself, and is not followed\n\"state/test.cff\", line 7, column "
          "79"})
        EXPECT_EQ(TakeProblems(fault), 1) << fault;
    // With those three taken nothing is left, so putting the controls under their parents raised
    // no report of its own.
    EXPECT_EQ(TakeProblems(""), 0);
    // Looped is object 5 and names 6, which names 5. Following the link of 5 would lead back to
    // it, so it goes under the form; 6 can then go into 5.
    EXPECT_EQ(Tree(*form),
              (std::vector<std::string>{"Form in -", "NoIndex in Form", "Nested in NoIndex", "Unwritten in Form",
                                        "Itself in Form", "Looped in Form", "Loop in Looped"}));
    // Seven blocks, less the one read into the form.
    EXPECT_EQ(LiveObjects(), before + 6);
}

TEST_F(State, TheBrokenScriptLoadsWhatFollowsEachFaultAndTellsWhere)
{
    CBaseControl* form = Make();
    // The result is 0 in spite of the faults: they are reported but do not fail the load.
    ASSERT_EQ(form->ReadControlState("scripts/gui/broken.cff"), 0);
    for (const char* fault : {"control class 'CNoSuchControl'not found\n\"scripts/gui/broken.cff\", line 32, column 1",
                              "can't find property 'colour'\n\"scripts/gui/broken.cff\", line 60, column 5",
                              "Script Error\n\"scripts/gui/broken.cff\", line 90, column 1"})
        EXPECT_EQ(TakeProblems(fault), 1) << fault;

    // A block is read no further than its bad line, or the end of the text: the lines after, the names among them, are
    // lost.
    EXPECT_EQ(Tree(*form), (std::vector<std::string>{"BrokenForm in -", "First in BrokenForm", "AfterUnknown in First",
                                                     "AfterBad in AfterUnknown", "0 in AfterBad", "0 in BrokenForm"}));
    // A control whose name was not read shows as 0 in the tree. This one got its place before the
    // bad line, while its tag is still 0.
    const CBaseControl& badProperty = *Child(*form, 1);
    EXPECT_EQ(badProperty.pos.x, 40);
    EXPECT_EQ(badProperty.tag, 0);
    // The way down is First, AfterUnknown, AfterBad. The end of the text cuts this block off
    // before its name, yet it still goes under its parent.
    const CBaseControl& cut = *Child(*Child(*Child(*Child(*form, 0), 0), 0), 0);
    EXPECT_EQ(cut.pos.x, 60);
}

TEST_F(State, ALinkThatCannotBeReadEndsItsBlockAsAScriptError)
{
    CBaseControl* form = Make();
    ASSERT_EQ(Read(*form,
                   "Object F Parent B\r\n"
                   "construct_object \"CBaseControl\" object_ptr 0x10 object_index 0 { ids \"Form\" }\r\n"
                   "construct_object \"CBaseControl\" object_ptr 0x20 object_index 1 { tag 1 parent_index left }\r\n"
                   "construct_object \"CBaseControl\" object_ptr 0x30 object_index 2 { tag 3 parent_index 1 }\r\n"),
              0);
    // Column 85 is the word left, the value that cannot be read. A link that is a number but leads
    // nowhere is told at the word parent_index instead.
    EXPECT_EQ(TakeProblems("Script Error\ninteger expected, but 'left' found\n\"state/test.cff\", line 3, column 85"),
              1);
    ASSERT_EQ(form->GetChilds()->Count(), 1);
    const CBaseControl& cut = *Child(*form, 0);
    EXPECT_EQ(cut.tag, 1) << "what came before the bad line stays, and the block goes under the form";
    // The cut block keeps its index, so the block after it, which names 1 as its parent, still
    // goes into it.
    ASSERT_EQ(cut.GetChilds()->Count(), 1);
    EXPECT_EQ(Child(cut, 0)->tag, 3);
}

TEST_F(State, AFaultAroundTheBlocksFailsTheReadAndLeavesNothingThatItMade)
{
    CBaseControl* form = Make();
    // Counted with the form already made: a failed read must come back to this number, with the
    // form itself still alive.
    const int before = LiveObjects();
    struct TCase
    {
        const char* script;
        const char* problem;
    };
    // The rows are a heading without Parent, a third block without its index, a class name without
    // quotes, and a first block of a class that the form is not of. In the second and third,
    // object 1 comes before the fault, so there is a child to undo.
    for (const TCase& row :
         {TCase{"Object F\r\nconstruct_object",
                "Script Error\n'Parent' expected, but 'construct_object' found.\n\"state/test.cff\", line 2, column 1"},
          TCase{"Object F Parent B construct_object \"CBaseControl\" object_ptr 0x10 object_index 0 { }\r\n"
                "construct_object \"CBaseControl\" object_ptr 0x20 object_index 1 { }\r\n"
                "construct_object \"CBaseControl\" object_ptr 0x30\r\n{ }",
                "Script Error\n'object_index' expected, but '{' found.\n\"state/test.cff\", line 4, column 1"},
          TCase{"Object F Parent B construct_object \"CBaseControl\" object_ptr 0x10 object_index 0 { }\r\n"
                "construct_object \"CBaseControl\" object_ptr 0x20 object_index 1 { }\r\n"
                "construct_object CBaseControl",
                "Script Error\n\"state/test.cff\", line 3, column 1"},
          TCase{"Object F Parent B construct_object \"CBaseEvent\" object_ptr 0x10 object_index 0 { }",
                "Internal Error, Class Missmatch \"CBaseControl\", \"CBaseEvent\", while reading script file "
                "\"state/test.cff\""}})
    {
        SCOPED_TRACE(row.script);
        // The same form serves each row, so a failed read has to leave it fit for the next.
        EXPECT_EQ(Read(*form, row.script), -1);
        EXPECT_EQ(TakeProblems(row.problem), 1);
        EXPECT_TRUE(form->GetChilds()->IsEmpty());
        EXPECT_EQ(LiveObjects(), before);
    }

    // A heading with no blocks after it is a good script.
    EXPECT_EQ(Read(*form, "Object F Parent B\r\n"), 0);
    EXPECT_NE(form->ReadControlState("state/none.cff"), 0);
    ExpectProblem("CTextSource::LoadFromFile( \"state/none.cff\" )");
}

TEST_F(State, GeometryFarOffAnyScreenIsHeldWithinReach)
{
    CBaseControl* form = Make();
    ASSERT_EQ(Read(*form, "Object F Parent B construct_object \"CBaseControl\" object_ptr 0x10 object_index 0 {\r\n"
                          "\tpos.x 2147483647\r\n\tpos.y -2147483648\r\n\tsize.x 70000\r\n"
                          "\tsize.y -5\r\n\tsize_limits.max.x 99999999\r\n\tborder_size -2147483648\r\n"
                          "\theader_height 65536\r\n}\r\n"),
              0);
    const CBaseControl* read = form;
    // Values are held to 65536 either way and keep their sign. A position at the end of the 32-bit
    // range would overflow as soon as a parent's place was added to it; at 65536 there is room for
    // such sums. What lies within the limit stays as written, even the negative height of -5.
    EXPECT_EQ(read->pos, TPoint2D(65536, -65536));
    EXPECT_EQ(read->size, TPoint2D(65536, -5));
    EXPECT_EQ(read->size_limits.max.x, 65536);
    EXPECT_EQ(read->border_size, -65536);
    EXPECT_EQ(read->header_height, 65536);
}

TEST_F(State, PastedBlocksGoUnderTheParentAndTheTopOnesMove)
{
    CBaseControl* panel = Make();
    CBaseInterpriter in;
    in.SetText("construct_object \"CBaseControl\" object_ptr 0x10 object_index 4 { pos.x 5 parent_index -1 }\r\n"
               "construct_object \"CNoSuchControl\" object_ptr 0x20 object_index 5 { ids \"}\" parent_index 4 }\r\n"
               "construct_object \"CBaseControl\" object_ptr 0x30 object_index 6 { pos.x 6 parent_index 4 }\r\n"
               "construct_object \"CBaseControl\" object_ptr 0x40 object_index 7 { pos.x 7 parent_index 5 }\r\n");
    TReadInfoStruct read;
    // Pasted text has no Object and Parent lines and no file name, so reports call it "pasted
    // controls". The point given here moves the blocks whose parent_index is -1.
    ASSERT_EQ(CreateControlsFromInterpriter(in, read, panel, {10, 20}), 0);
    ExpectProblem("control class 'CNoSuchControl'not found\n\"pasted controls\", line 2, column 1");

    // Of four blocks three make controls. The one of the unknown class is skipped whole, and the
    // brace in its quoted name does not end it early.
    ASSERT_EQ(panel->GetChilds()->Count(), 2);
    const CBaseControl& top = *Child(*panel, 0);
    // (5, 0) + (10, 20). The child below keeps its (6, 0), as its place counts from its parent,
    // which has moved.
    EXPECT_EQ(top.pos, TPoint2D(15, 20));
    ASSERT_EQ(top.GetChilds()->Count(), 1);
    EXPECT_EQ(Child(top, 0)->pos, TPoint2D(6, 0));
    EXPECT_EQ(Child(*panel, 1)->pos, TPoint2D(7, 0)) << "its parent was not made: it goes under the panel, unmoved";

    // The same indices pasted again, into the same read: each names an object of its own text.
    in.SetText("construct_object \"CBaseControl\" object_ptr 0x10 object_index 4 { tag 4 parent_index -1 }\r\n"
               "construct_object \"CBaseControl\" object_ptr 0x30 object_index 6 { tag 6 parent_index 4 }\r\n");
    // The records of the first paste are still in read, where 4 and 6 are the older controls. The
    // new 6 must go into the new 4, or the older one would gain a second child.
    ASSERT_EQ(CreateControlsFromInterpriter(in, read, panel, {}), 0);
    ASSERT_EQ(panel->GetChilds()->Count(), 3);
    const CBaseControl& again = *Child(*panel, 2);
    EXPECT_EQ(again.tag, 4);
    ASSERT_EQ(again.GetChilds()->Count(), 1);
    EXPECT_EQ(Child(again, 0)->tag, 6);
}

TEST_F(State, AFailedPasteForgetsWhatItMade)
{
    CBaseControl* panel = Make();
    const int before = LiveObjects();
    CBaseInterpriter in;
    // The two blocks are good; the fault is the events_map after them, which is never closed.
    in.SetText("construct_object \"CBaseControl\" object_ptr 0x10 object_index 1 { tag 1 }\r\n"
               "construct_object \"CBaseControl\" object_ptr 0x20 object_index 2 { parent_index 1 }\r\n"
               "events_map {");
    TReadInfoStruct read;
    EXPECT_EQ(CreateControlsFromInterpriter(in, read, panel, {}), xEndOfText);
    // The last line is 12 characters long, so column 13 is just past the end of the text.
    ExpectProblem("Script Error\n\"pasted controls\", line 3, column 13");
    EXPECT_TRUE(panel->GetChilds()->IsEmpty());
    EXPECT_EQ(LiveObjects(), before);
    // The records belong to the caller and outlive the failed call. Their object pointers have to
    // be cleared, or they would point at destroyed controls.
    for (const TObjectReadHelper& record : read)
        EXPECT_EQ(record.m_pObject, nullptr) << "a record of object " << record.m_nObjectIndex;
}

TEST_F(State, ASavedTreeHoldsNoPartOfAnother)
{
    // Made through the manager directly, and destroyed by the test itself at its end.
    CBaseControl* form = g_pGUIManager->CreateControl("CBaseControl", nullptr);
    form->SetObjectIDs("Form");
    CBaseControl* a = g_pGUIManager->CreateControl("CBaseControl", form);
    a->SetObjectIDs("A");
    g_pGUIManager->CreateControl("CBaseControl", a)->SetObjectIDs("A1");
    CBaseControl* b = g_pGUIManager->CreateControl("CBaseControl", form);
    b->SetObjectIDs("B");
    AddPart(*b, "S");

    // The part S under B and its child S1 are both missing here.
    EXPECT_EQ(Tree(*form), (std::vector<std::string>{"Form in -", "A in Form", "A1 in A", "B in Form"}));
    TControlsPtrList list{a};
    // The walk goes below a although the list holds it already: form, A1 and B join it, which
    // makes 4.
    form->AddChildWindows(list);
    EXPECT_EQ(list.size(), 4u) << "what the list holds already is not added again";
    g_pGUIManager->DestroyControl(form);
}
