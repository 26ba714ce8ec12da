/*
 * These tests work a file dialog over a prepared folder and check what it shows and what it tells
 * its owner. The right pane lists folders and leads the left pane, which lists files; the left
 * pane's folder and chosen name together make up the dialog's path. Ok, Cancel, Help and a double
 * click on a file reach `COwner::OnEnded` as a number, and the dialog stays open after each. Tests
 * that click get their dialog from `Open`, which runs the frames that lay it out, while tests that
 * only set and read fields make one without any frame.
 */
#include "Tulle/Dialogs/OpenFileDialog.h"

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/Splitter.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/PreparedFolder.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <algorithm>

namespace
{

using enum ESelectDirFlag;

/// Keeps the path of the last file that a dialog reported as chosen, and every result in order.
class COwner : public CObjWithProps
{
public:
    void OnEnded(CBaseDialog* dialog, int result)
    {
        results.push_back(result);
        // Only a result of 0 carries a file. Cancel (1) and Help (2) leave the path of the last
        // choice as it was.
        if (result == 0)
            path = Cast<COpenFileDialog>(dialog)->GetFileName();
    }

    std::vector<int> results;
    std::string path;
};

class OpenFileDialogs : public DeskTopFormTest
{
protected:
    /// Shown modally in the middle of the desk top over the prepared folder, its outcome going to the owner, and laid
    /// out.
    COpenFileDialog* Open()
    {
        auto* dialog = Make<COpenFileDialog>();
        // With false the new type is only offered and the mask in force stays, so the file pane
        // starts out with every file listed.
        dialog->AddToMask("*.cff", "Form File (*.cff)", false);
        dialog->SetDirectory(folder.Browsed().c_str());
        dialog->Bind<EV_DIALOG_NOTIFICATION, &COwner::OnEnded>(&owner);
        dialog->DeskTopCenter();
        dialog->ShowModal();
        // Each frame lays out one more level of the dialog's tree, from the top.
        for (int level = 0; level < 8; ++level)
            Frame();
        return dialog;
    }

    /// Two presses and releases at the point, within the double-click interval.
    void DoubleClickAt(TPoint2D point)
    {
        // Both presses go straight to the desk top with no frame between them; the frames run once
        // the double click is complete.
        PointTo(point);
        for (int press = 0; press < 2; ++press)
        {
            DeskTop().HI_MouseDown(point, 1);
            DeskTop().HI_MouseUp(point, 1);
        }
        Frame();
        Frame();
    }

    void DoubleClickOn(const CSelectDir& pane, std::string_view name)
    {
        // A name that the pane does not list is not clicked at all, and the caller's own
        // expectations then fail.
        if (CSelectDirFileItem* entry = CPreparedFolder::Entry(pane, name))
            DoubleClickAt(CentreOf(*entry));
    }

    // `file_name` is written with forward slashes, while the prepared folder's paths, and what
    // `GetFileName` makes of them, keep their backslashes.
    static std::string Slashed(std::string path)
    {
        std::ranges::replace(path, '\\', '/');
        return path;
    }

    CPreparedFolder folder;
    COwner owner;
};

TEST_F(OpenFileDialogs, ADialogHasItsButtonsFromTheLeftAndAFilePaneLeftOfTheFolderPane)
{
    const CClassInfo* info = g_pTypesList->FindClassInfo("COpenFileDialog");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetParent()->GetName(), "CBaseDialog");
    std::vector<std::string> properties;
    // Each property becomes "name type", and the comparison is by order as well. Only the
    // properties that the class adds itself are listed, not those of `CBaseDialog`.
    for (const TPropertyInfoRec& record : info->GetOwnProperties())
        properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
    EXPECT_EQ(properties,
              (std::vector<std::string>{"ctrl_bottom CBaseControl*", "ctrl_top_client CBaseControl*", "bt_ok CButton*",
                                        "bt_cancel CButton*", "bt_help CButton*", "sdd_right CSelectDir*",
                                        "mid_splitter CSplitter*", "sdd_left_client CSelectDir*", "file_name XStr"}));

    COpenFileDialog* dialog = Open();
    EXPECT_EQ(dialog->caption.text, "Open File Dialog");
    EXPECT_TRUE(dialog->abilities.HasAll({EControlAbility::HorzSize, EControlAbility::VertSize}));
    std::vector<TSystemButtonID> shown;
    for (const CSystemButton* button : *dialog->sys_buttons)
    {
        if (!button->state_flags.Has(EControlState::Hidden))
            shown.push_back(button->button_id);
    }
    EXPECT_EQ(shown, std::vector{TSystemButtonID::Close});

    // The buttons stand 100 apart, starting 2 from the left edge of the bottom strip.
    for (const auto& [button, text, x] : {std::tuple{dialog->bt_ok.Get(), "Ok", 2},
                                          {dialog->bt_cancel.Get(), "Cancel", 102},
                                          {dialog->bt_help.Get(), "Help", 202}})
    {
        EXPECT_EQ(button->caption.text, text);
        EXPECT_EQ(button->pos, TPoint2D(x, 0)) << text;
        EXPECT_EQ(button->parent, dialog->ctrl_bottom.Get());
    }
    EXPECT_EQ(dialog->ctrl_bottom->size.y, 26 + 2 * 2);

    const CSelectDir* folders = dialog->sdd_right;
    const CSplitter* splitter = dialog->mid_splitter;
    const CSelectDir* files = dialog->sdd_left_client;
    const CBaseControl* area = dialog->ctrl_top_client;
    EXPECT_EQ(folders->selct_dir_flags, TSelectDirFlags(ShowFlorders));
    EXPECT_EQ(files->selct_dir_flags, TSelectDirFlags(ShowFiles));
    // Positions count from inside the border, so the inner width is the area's width less two
    // borders. From the left it is filled by the file pane, the splitter of 5 and the folder pane,
    // with no gap and no overlap.
    EXPECT_EQ(folders->pos.x + folders->size.x, area->size.x - 2 * area->border_size) << "the right edge";
    EXPECT_EQ(splitter->pos.x, folders->pos.x - 5) << "a splitter is 5 thick";
    EXPECT_EQ(files->pos.x, 0);
    EXPECT_EQ(files->size.x, splitter->pos.x);
    EXPECT_EQ(files->size.y, folders->size.y);
}

TEST_F(OpenFileDialogs, OkCancelHelpAndADoubleClickedFileTellTheirResultsAndTheDialogStays)
{
    COpenFileDialog* dialog = Open();
    for (CButton* button : {dialog->bt_ok.Get(), dialog->bt_cancel.Get(), dialog->bt_help.Get()})
        ClickAt(CentreOf(*button));
    DoubleClickOn(*dialog->sdd_left_client, "a.txt");
    // The last 0 comes from the double click, which reports the same result as Ok.
    EXPECT_EQ(owner.results, (std::vector{0, 1, 2, 0}));
    EXPECT_FALSE(dialog->state_flags.Has(EControlState::Hidden));
    // Each 0 rewrites the path, so this is the one stored by the double click.
    EXPECT_EQ(owner.path, folder.Browsed("a.txt"));
}

TEST_F(OpenFileDialogs, TheFileNameJoinsTheFilePanesFolderAndTheChosenName)
{
    auto* dialog = Make<COpenFileDialog>();
    CSelectDir* files = dialog->sdd_left_client;
    files->cb_selected_file->text.text = "a.txt";
    // A separator is added only where the folder does not end in one, in either style of slash,
    // and an empty folder gives the bare name.
    for (const auto& [directory, path] :
         {std::pair{"C:\\data", "C:\\data\\a.txt"}, {"C:/data/", "C:/data/a.txt"}, {"", "a.txt"}})
    {
        // The field is written directly instead of going through `SetDirectory`, so the folders
        // need not exist.
        files->current_dir = directory;
        EXPECT_STREQ(dialog->GetFileName(), path);
        EXPECT_STREQ(dialog->GetFileNameWithOutDir(), "a.txt");
    }
}

TEST_F(OpenFileDialogs, TheFolderPaneLeadsTheFilePaneAndTheFileNameFollowsBoth)
{
    auto* dialog = Make<COpenFileDialog>();
    EXPECT_EQ(dialog->file_name, "");
    dialog->SetDirectory(folder.Browsed().c_str());
    EXPECT_STREQ(dialog->GetDirectory(), folder.Browsed().c_str());
    // Only the dialog was given a folder; the file pane has it from the folder pane.
    EXPECT_EQ(dialog->sdd_left_client->current_dir, folder.Browsed());
    // With no name chosen yet the path already ends in the separator.
    EXPECT_EQ(dialog->file_name, Slashed(folder.Browsed()) + "/");

    CSelectDir* files = dialog->sdd_left_client;
    files->SelectFile(CPreparedFolder::Entry(*files, "a.txt"));
    EXPECT_EQ(dialog->file_name, Slashed(folder.Browsed("a.txt")));

    dialog->SetDirectory((folder.Browsed() + "\\").c_str());
    // The chosen name survives the change of folder. `file_name` puts its own slash after the one
    // already there, where `GetFileName` below adds none.
    EXPECT_EQ(dialog->file_name, Slashed(folder.Browsed()) + "//a.txt") << "the separator is always put in";
    EXPECT_EQ(dialog->GetFileName(), folder.Browsed("a.txt"));
}

TEST_F(OpenFileDialogs, AddingAFileTypeAppendsItToTheMaskTextWhateverItsLength)
{
    auto* dialog = Make<COpenFileDialog>();
    CFileMaskComboBox* masks = dialog->sdd_left_client->cb_files_mask;
    dialog->AddToMask("*.cff", "Form File (*.cff)", true);
    // The text holds pairs of label and mask, all parted by "|", and a new pair goes to the end.
    // The last argument, true, also selects the new type.
    EXPECT_EQ(masks->caption.text, "Any File ( *.* )|*.*|Form File (*.cff)|*.cff");
    EXPECT_EQ(masks->text.text, "Form File (*.cff)");
    EXPECT_EQ(masks->current_mask, "*.cff");

    const std::string longer(1500, 'd');
    dialog->AddToMask("*.x", longer.c_str(), false);
    EXPECT_EQ(masks->caption.text.View(), "Any File ( *.* )|*.*|Form File (*.cff)|*.cff|" + longer + "|*.x");
    EXPECT_EQ(masks->current_mask, "*.cff");
    // Index 0 is the type added last, although its pair stands at the end of the caption text.
    EXPECT_EQ(masks->GetMaskByIndex(0), "*.x");
}

TEST_F(OpenFileDialogs, AMaskAFolderAndADoubleClickedFileGiveThePathAndCancelChangesNothing)
{
    COpenFileDialog* dialog = Open();
    CSelectDir* folders = dialog->sdd_right;
    CSelectDir* files = dialog->sdd_left_client;
    // Seven files are listed under the mask that lets any file through, before the narrower one is
    // picked.
    EXPECT_EQ(CPreparedFolder::Names(*files).size(), 7u);

    CFileMaskComboBox* masks = files->cb_files_mask;
    ClickAt(CentreOf(*masks->bt_popup));
    ASSERT_TRUE(masks->IsPopUpOpend());
    CComboBoxPopUpWindowItem* forms = nullptr;
    // The item is found by its label in the open pop-up; it has to be there, since the click below
    // dereferences it.
    for (CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*masks->popup))
    {
        if (item.caption.text == "Form File (*.cff)")
            forms = &item;
    }
    ASSERT_NE(forms, nullptr);
    ClickAt(CentreOf(*forms));
    EXPECT_FALSE(masks->IsPopUpOpend());
    EXPECT_EQ(masks->text.text, "Form File (*.cff)");
    EXPECT_EQ(masks->current_mask, "*.cff");
    EXPECT_EQ(CPreparedFolder::Names(*files), std::vector<std::string>{"c.cff"});

    DoubleClickOn(*folders, "Sub");
    EXPECT_EQ(files->current_dir, folder.Browsed("Sub"));
    // The mask picked in the parent folder still holds after the pane has moved to another one.
    EXPECT_EQ(CPreparedFolder::Names(*files), std::vector<std::string>{"inner.cff"});

    DoubleClickOn(*files, "inner.cff");
    // A double click reports once, not once for each press.
    EXPECT_EQ(owner.results, std::vector{0});
    EXPECT_EQ(owner.path, folder.Browsed("Sub\\inner.cff"));
    EXPECT_EQ(dialog->file_name, Slashed(folder.Browsed("Sub\\inner.cff")));

    ClickAt(CentreOf(*dialog->bt_cancel));
    EXPECT_EQ(owner.results, (std::vector{0, 1}));
    // Cancel was reported as 1, and the owner still has the file from before.
    EXPECT_EQ(owner.path, folder.Browsed("Sub\\inner.cff"));
}

TEST_F(OpenFileDialogs, UpStopsAtTheRootOfAConfinedFolderPane)
{
    COpenFileDialog* dialog = Open();
    CSelectDir* folders = dialog->sdd_right;
    // The flag is set on the folder pane alone, so the two panes differ at the root.
    folders->selct_dir_flags.Set(DenyUpFromRoot);
    // A relative folder, so that one step up leaves an empty name, which is the root of the
    // confined pane.
    dialog->SetDirectory("Sub");
    Frame();
    // Below the root the way up is still offered.
    EXPECT_EQ(CPreparedFolder::Names(*folders), (std::vector<std::string>{".", "..", "deeper"}));

    DoubleClickOn(*folders, "..");
    EXPECT_EQ(folders->current_dir, "");
    EXPECT_EQ(CPreparedFolder::Names(*folders), (std::vector<std::string>{"Sub", "dot.folder"}))
        << "nothing leads further up";
    EXPECT_EQ(dialog->sdd_left_client->current_dir, folder.Browsed())
        << "an empty folder is the working folder to the file pane, which is not confined";
}

} // namespace
