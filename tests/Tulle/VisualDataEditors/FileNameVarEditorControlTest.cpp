#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "tests/Tulle/Controls/PreparedFolder.h"
#include "tests/Tulle/VisualDataEditors/PropsTreeTest.h"

#include <algorithm>

namespace
{

class FileNameEditor : public PropsTreeTest
{
protected:
    /// Two lamps with the same bulb, and the editor of the bulb.
    CFileNameVarEditorControl* EditBulbs()
    {
        first = Make<CLamp>();
        second = Make<CLamp>();
        first->bulb = second->bulb = "old.tga";
        Show({first, second});
        ClickRow("bulb");
        return Cast<CFileNameVarEditorControl>(Editor());
    }

    /// A click on the browse button; the dialog that it shows.
    COpenFileDialog* Browse(CFileNameVarEditorControl& editor)
    {
        ClickAt(CentreOf(*editor.m_pBrowseButton));
        return editor.m_pDialog;
    }

    static bool IsShown(const CBaseControl& control) { return !control.state_flags.Has(EControlState::Hidden); }

    CPreparedFolder folder;
    CLamp* first = nullptr;
    CLamp* second = nullptr;
};

TEST_F(FileNameEditor, TheBrowseButtonStandsRightOfTheText)
{
    CFileNameVarEditorControl* editor = EditBulbs();
    ASSERT_NE(editor, nullptr);
    CImageButton* button = editor->m_pBrowseButton;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->align, TAlign::Right);
    EXPECT_EQ(button->size.x, 16);
    EXPECT_EQ(button->im_default->file_name, "textures/gui/cb_im_browse");
    EXPECT_EQ(button->im_default->align.horz, TAlign::Client);
    EXPECT_EQ(button->im_default->align.vert, TAlign::Client);
    Frame();
    EXPECT_EQ(editor->m_pEdit->size.x, editor->size.x - 16) << "the text takes what the button leaves";
    EXPECT_EQ(editor->m_pEdit->text.text, "old.tga");
}

TEST_F(FileNameEditor, OkStoresTheChosenPathInEveryLampAndCancelKeepsTheOld)
{
    CFileNameVarEditorControl* editor = EditBulbs();
    ASSERT_NE(editor, nullptr);
    COpenFileDialog* dialog = Browse(*editor);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(IsShown(*dialog));
    EXPECT_STREQ(dialog->GetFileNameWithOutDir(), "old.tga");
    EXPECT_EQ(dialog->close_action, TBaseFormCloseAction::Hide);

    ClickAt(CentreOf(*dialog->bt_cancel));
    EXPECT_FALSE(IsShown(*dialog));
    EXPECT_EQ(first->bulb, "old.tga");
    EXPECT_EQ(second->bulb, "old.tga");

    EXPECT_EQ(Browse(*editor), dialog) << "the same dialog again";
    dialog->SetDirectory(folder.Browsed().c_str());
    Frames(2);
    CSelectDirFileItem* file = CPreparedFolder::Entry(*dialog->sdd_left_client, "a.txt");
    ASSERT_NE(file, nullptr);
    ClickAt(CentreOf(*file));
    ClickAt(CentreOf(*dialog->bt_ok));
    std::string chosen = folder.Browsed("a.txt");
    std::ranges::replace(chosen, '\\', '/');
    EXPECT_EQ(first->bulb.View(), chosen);
    EXPECT_EQ(second->bulb.View(), chosen);
    EXPECT_EQ(editor->m_pEdit->text.text.View(), chosen);
    EXPECT_FALSE(IsShown(*dialog));
    EXPECT_EQ(heard.written, std::vector<CBaseControl*>{tree});
}

TEST_F(FileNameEditor, OkWithoutChoosingKeepsARelativeName)
{
    CFileNameVarEditorControl* editor = EditBulbs();
    ASSERT_NE(editor, nullptr);
    COpenFileDialog* dialog = Browse(*editor);
    ASSERT_NE(dialog, nullptr);
    Frames(4);
    EXPECT_EQ(dialog->file_name, "old.tga") << "the folder pane tells its first change before it has a folder";
    ClickAt(CentreOf(*dialog->bt_ok));
    EXPECT_EQ(first->bulb, "old.tga");
    EXPECT_EQ(second->bulb, "old.tga");
}

TEST_F(FileNameEditor, ADialogClassThatIsNoneOrNoFileDialogIsReportedAndTheStandardOneServes)
{
    CFileNameVarEditorControl* editor = EditBulbs();
    ASSERT_NE(editor, nullptr);
    struct TRow
    {
        const char* className;
        const char* problem;
    };
    for (const TRow& row :
         {TRow{"CNoSuchDialog", "An attempt to change dialog class, that undefined (\"CNoSuchDialog\")"},
          {"CButton", "An attempt to change dialog class, that not support methods of class \"COpenFileDialog\""}})
    {
        editor->m_DialogClassName = row.className;
        COpenFileDialog* dialog = Browse(*editor);
        ExpectProblem(row.problem);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetClassInfoA()->GetName(), "COpenFileDialog");
        ClickAt(CentreOf(*dialog->bt_cancel));
    }
}

} // namespace
