#include "Tulle/Controls/Button.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "cl/Tulle/ui_support/OpenUIFontDialog.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "cl/ui/base/Form.h"
#include "shared/platform/Folders.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"
#include "tests/cl/Tulle/ui_support/NodesTest.h"

namespace
{

/// A menu "design" whose one font is "body", shown in the tree.
class FontNodes : public NodesTest
{
protected:
    void SetUp() override
    {
        NodesTest::SetUp();
        Show(Open("text t { x 420 y 10 font \"body\" }"));
    }

    CUIFontInfoTreeNode* NodeOf(const char* name) const
    {
        for (CUIFontInfoTreeNode& node : TChildsOf<CUIFontInfoTreeNode>(*fonts))
        {
            if (node.m_pFont && std::string_view(node.m_pFont->GetName()) == name)
                return &node;
        }
        return nullptr;
    }

    /// The add button's dialog, with a file chosen in it.
    COpenUIFontDialog* Choose(const char* file)
    {
        ClickOn(fonts->m_pAddButton);
        COpenUIFontDialog* dialog = fonts->m_pFontDialog;
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            dialog->file_name = file;
        return dialog;
    }

    /// The error boxes on the desk top, as "caption: text".
    std::vector<std::string> MessageBoxes() const
    {
        std::vector<std::string> shown;
        for (const CMessageBox& box : TChildsOf<CMessageBox>(*deskTop))
            if (box.caption.text.View() == "Error !")
                shown.push_back(std::string(box.caption.text.View()) + ": " + std::string(box.text.text.View()));
        return shown;
    }
};

TEST_F(FontNodes, ListTheFormsFontsByName)
{
    EXPECT_EQ(Caption(fonts), "Fonts");
    EXPECT_EQ(Captions(*fonts), (std::vector<std::string>{"body"}));
    EXPECT_EQ(Column(NodeOf("body"), 0), "XString");
    EXPECT_EQ(Column(NodeOf("body"), 1), "body");
}

TEST_F(FontNodes, OkAddsTheChosenFontFirstAndClosesTheDialog)
{
    struct TCase
    {
        const char* file;
        const char* name;
    };
    for (const TCase& chosen : {TCase{"C:/game/font/sys.sfn", "sys"}, TCase{"C:\\game.d\\font\\small.x.sfn", "small.x"},
                                TCase{"regular", "regular"}})
    {
        SCOPED_TRACE(chosen.file);
        COpenUIFontDialog* dialog = Choose(chosen.file);
        const TControlWatch watch(dialog);
        ClickOn(dialog->bt_ok);
        if (std::string_view(chosen.name) == "small.x")
        {
            // No such font: the name is all that is tested here.
            ExpectProblem("font\\small.x");
            EXPECT_TRUE(watch.Lost());
            continue;
        }
        EXPECT_TRUE(watch.Lost());
        EXPECT_EQ(Captions(*fonts).front(), chosen.name);
        const CUIFont* font = Form().FindFont(chosen.name);
        ASSERT_NE(font, nullptr);
        EXPECT_STREQ(font->GetFileName(), (std::string("font\\") + chosen.name).c_str());
        EXPECT_TRUE(font->IsLoaded());
    }
    EXPECT_EQ(Captions(*fonts), (std::vector<std::string>{"regular", "sys", "body"}));
}

TEST_F(FontNodes, AFileThatDoesNotLoadIsReportedAndAddsNothing)
{
    COpenUIFontDialog* dialog = Choose("C:/game/font/missing.sfn");
    ClickOn(dialog->bt_ok);
    ExpectProblem("font\\missing");
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"Error !: Failure to Load font 'font\\missing', state 3"}));
    EXPECT_EQ(Form().m_Fonts.Count(), 1);
    EXPECT_EQ(Captions(*fonts), (std::vector<std::string>{"body"}));
}

TEST_F(FontNodes, ANameTheFormHasLeavesEverythingAndTheDialogOpen)
{
    COpenUIFontDialog* dialog = Choose("C:/elsewhere/body.sfn");
    const TControlWatch watch(dialog);
    ClickOn(dialog->bt_ok);
    EXPECT_FALSE(watch.Lost());
    EXPECT_EQ(Form().m_Fonts.Count(), 1);
    EXPECT_EQ(Captions(*fonts), (std::vector<std::string>{"body"}));
}

TEST_F(FontNodes, CancelClosesTheDialog)
{
    COpenUIFontDialog* dialog = Choose("C:/game/font/sys.sfn");
    const TControlWatch watch(dialog);
    ClickOn(dialog->bt_cancel);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(fonts->m_pFontDialog.Get(), nullptr);
    EXPECT_EQ(Form().m_Fonts.Count(), 1);
}

TEST_F(FontNodes, OnlyTheFirstButtonOpensTheDialog)
{
    ClickOn(fonts->m_pAddButton, Right);
    EXPECT_EQ(fonts->m_pFontDialog.Get(), nullptr);
}

// The remove button's click destroys its own node, and the button with it.
TEST_F(FontNodes, RemoveTakesTheFontAndItsNodeAndLeavesTheControlsFontName)
{
    CUIFontInfoTreeNode* node = NodeOf("body");
    const TControlWatch watch(node);
    ClickOn(node->m_pRemoveButton, Right);
    EXPECT_FALSE(watch.Lost()) << "the second button does nothing";
    ClickOn(node->m_pRemoveButton);
    EXPECT_TRUE(watch.Lost());
    EXPECT_EQ(Form().m_Fonts.Count(), 0);
    EXPECT_EQ(CountChildsOf<CUIFontInfoTreeNode>(*fonts), 0);
    EXPECT_STREQ(Form().FindControl(true, "t")->GetAnsi("font"), "body");
    Draw();
}

TEST_F(FontNodes, ExpansionBuildsScaleAndFileNameOnce)
{
    CUIFontInfoTreeNode* node = NodeOf("body");
    node->Expand();
    node->Expand();
    Frame();
    EXPECT_EQ(Captions(*node), (std::vector<std::string>{"Scale", "file name"}));
    const CTreeNode* scale = node->m_pScaleNode;
    const CTreeNode* file = FirstChildOf<CTreeNode>(*node, EChildOrder::LastToFirst);
    EXPECT_EQ(Column(scale, 0), "float");
    EXPECT_EQ(Column(file, 0), "XString");
    EXPECT_EQ(Column(file, 1), "font/regular");

    const std::string before = Column(scale, 1);
    Form().FindFont("body")->SetScale(2.5f);
    Frame();
    EXPECT_NE(Column(scale, 1), before);
    EXPECT_EQ(Column(scale, 1).substr(0, 3), "2.5");
}

/// The inspector over a menu with a font "caption", its Forms page shown.
class FontNodesInInspector : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        Open(R"(font caption { file "font/regular" }
                text a { x 410 y 100 width 50 height 20 font "caption" })");
        OpenInspector();
        ShowPage(panel->pg_forms_page);
    }
};

// The font's scale row has its editor open when the font is removed by the pointer: the editor is written and closed
// first, and nothing reaches the freed font.
TEST_F(FontNodesInInspector, RemovingAFontUnderItsOpenScaleEditorClosesTheEditorFirst)
{
    CTreeNode* form = Child(FormsRoot(), "design");
    ASSERT_NE(form, nullptr);
    form->Expand();
    CTreeNode* section = Child(form, "Fonts");
    section->Expand();
    auto* font = Cast<CUIFontInfoTreeNode>(Child(section, "caption"));
    ASSERT_NE(font, nullptr);
    font->Expand();
    Frame();
    panel->fp_tv_forms->SelectNode(Child(font, "Scale"), false);
    Frame();
    ASSERT_NE(panel->EditorsCashe().m_pEditedNode, nullptr) << "the scale's editor";

    ClickOn(font->m_pRemoveButton.Get());
    EXPECT_EQ(Form().FindFont("caption"), nullptr);
    EXPECT_EQ(panel->EditorsCashe().m_pEditedNode, nullptr);
    EXPECT_EQ(Captions(section), std::vector<std::string>{"body"});
    panel->HideEditorControls();
    Frame();
}

// Over the disk as it is, from a working folder that has no folder "font": the dialog says so in a box, which comes in
// front of it. Answered by the pointer, it leaves the dialog to the pointer, whose Cancel closes it.
TEST_F(FontNodesInInspector, AFolderThatCannotBeReadIsToldInFrontOfTheDialog)
{
    platform::UseFolderSystem(nullptr); // the engine's folders always hold the game's fonts
    CTreeNode* form = Child(FormsRoot(), "design");
    ASSERT_NE(form, nullptr);
    form->Expand();
    Frame();
    auto* section = Cast<CUIFontsInfoTreeNode>(Child(form, "Fonts"));
    ASSERT_NE(section, nullptr);
    ClickOn(section->m_pAddButton.Get());
    const TWeakRef<COpenUIFontDialog> dialog(section->m_pFontDialog.Get());
    ASSERT_NE(dialog.Get(), nullptr);
    Frame();

    std::vector<CBaseForm*> modal;
    for (const TModalWindowsRec& record : deskTop->modal_windows)
        modal.push_back(record.m_pForm);
    ASSERT_EQ(modal.size(), 2u);
    auto* box = Cast<CMessageBox>(modal.back());
    ASSERT_NE(box, nullptr) << "the box is the front one";
    EXPECT_EQ(box->text.text.View().substr(0, 14), "Invalid path '");
    const TControlWatch boxWatch(box);
    for (int frame = 0; frame < 3; ++frame) // Measured, sized, and its acknowledge button, the last child, laid out.
        Frame();
    CBaseControl* acknowledge = box->GetChilds()->GetItem(box->GetChilds()->Count() - 1);
    ASSERT_NE(Cast<CButton>(acknowledge), nullptr);
    ClickOn(acknowledge);
    EXPECT_TRUE(boxWatch.Lost() || box->state_flags.Has(EControlState::Hidden));

    ClickOn(dialog->bt_cancel.Get());
    EXPECT_TRUE(!dialog.Get() || dialog->state_flags.Has(EControlState::Hidden));
}

} // namespace
