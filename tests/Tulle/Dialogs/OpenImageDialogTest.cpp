/*
 * These tests check the column that the image dialog adds: a preview, its information line, the
 * scaling boxes and the Clear button. Choosing a file in the left pane sets the dialog's
 * `file_name`, from which `UpdateImage` loads the preview's `im_default` and writes the size or an
 * error. The scaling boxes change only the alignment flags of that image. `SetUp` writes the
 * picture files before `Open` lists them, and `Open` runs the frames that a click needs to find
 * its target.
 */
#include "Tulle/Dialogs/OpenImageDialog.h"
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/Controls/PreparedFolder.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <algorithm>
#include <fstream>

namespace
{

/// A picture whose loading tells its size, as the host's do not.
class CSizedImage : public CImage
{
public:
    // A name is enough to count as loaded, so no picture has to be decoded.
    bool Loaded() const override { return !file_name.IsEmpty(); }
    // Every file is accepted, which lets the test use paths that do not exist.
    int ValidateFile(const char*) override { return 0; }

protected:
    void LoadImageA() override { size = {64, 48}; }
};

class CResults : public CObjWithProps
{
public:
    void OnEnded(CBaseDialog*, int result) { results.push_back(result); }

    std::vector<int> results;
};

class OpenImageDialogs : public DeskTopFormTest
{
protected:
    // In alphabetical order, because the pane's list is compared with this array as it stands.
    static constexpr std::array Pictures{"a.tga", "b.bmp", "c.dds", "d.jpg", "e.shd"};

    void SetUp() override
    {
        DeskTopFormTest::SetUp();
        // The names are relative. `folder` is a member and so exists before `SetUp` runs, and the
        // files land in the folder that the dialog later browses. Their content is plain text; the
        // listing goes by the name.
        for (const char* name : Pictures)
            std::ofstream(name) << "picture";
    }

    /// Over the prepared folder at the desk top's corner, shown modally.
    COpenImageDialog* Open()
    {
        auto* dialog = Make<COpenImageDialog>();
        dialog->SetDirectory(folder.Browsed().c_str());
        dialog->Bind<EV_DIALOG_NOTIFICATION, &CResults::OnEnded>(&ended);
        dialog->ShowModal();
        // The splitter takes its thickness, and each level of the panes its width, a frame after the one above.
        for (int frame = 0; frame < 4; ++frame)
            Frame();
        return dialog;
    }

    void ClickOnFile(COpenImageDialog& dialog, std::string_view name)
    {
        if (CSelectDirFileItem* entry = CPreparedFolder::Entry(*dialog.sdd_left_client, name))
            ClickAt(CentreOf(*entry));
    }

    // Fetched anew for each check, since the preview may hold another image object after a new
    // file is chosen.
    static CImage& Picture(COpenImageDialog& dialog) { return *dialog.preview->im_default; }
    static std::string Info(const COpenImageDialog& dialog) { return dialog.info_ctrl->text.text.c_str(); }

    CPreparedFolder folder;
    CResults ended;
};

TEST_F(OpenImageDialogs, ThePreviewColumnStandsRightAndClearBesideOk)
{
    std::vector<std::string> properties;
    for (const TPropertyInfoRec& record : g_pTypesList->FindClassInfo("COpenImageDialog")->GetOwnProperties())
        properties.push_back(std::string(record.m_pName) + " " + std::string(record.m_TypeText.View()));
    EXPECT_EQ(properties,
              (std::vector<std::string>{"right_ctrl CBaseControl*", "preview CImageButton*", "bt_clear CButton*",
                                        "info_ctrl CBaseControl*", " CCheckBox*", " CCheckBox*"}));
    COpenImageDialog* dialog = Open();
    EXPECT_EQ(dialog->size.x, 500 + 212);
    const CBaseControl& column = *dialog->right_ctrl;
    EXPECT_EQ(column.align, TAlign::Right);
    EXPECT_EQ(column.size.x, 100 + 200);
    EXPECT_FALSE(column.draw_flags.Has({EControlDraw::Border, EControlDraw::Header}));
    EXPECT_EQ(dialog->info_ctrl->align, TAlign::Bottom);
    EXPECT_EQ(dialog->info_ctrl->parent, &column);

    const CImageButton& preview = *dialog->preview;
    EXPECT_EQ(preview.align, TAlign::Client);
    EXPECT_FALSE(preview.abilities.Has(EControlAbility::CanClick));
    const TStdAlign align = preview.im_default->align;
    EXPECT_EQ(align.horz, TAlign::Center);
    EXPECT_EQ(align.vert, TAlign::Center);
    // 6 is 4 for Scale plus 2 for DeScale, as both boxes start out checked.
    EXPECT_EQ(align.flags.ToBits(), 6u);

    const CButton& ok = *dialog->bt_ok;
    const CButton& clear = *dialog->bt_clear;
    EXPECT_EQ(clear.caption.text, "Clear");
    EXPECT_EQ(clear.parent, dialog->ctrl_bottom.Get());
    // Clear takes the place right of Ok with a gap of 2, so Cancel and Help have to stand further
    // right than in the plain file dialog.
    EXPECT_EQ(clear.pos, TPoint2D(ok.pos.x + ok.size.x + 2, 0));
    EXPECT_GE(dialog->bt_cancel->pos.x, clear.pos.x + clear.size.x) << "nothing lies under Clear";
    EXPECT_GE(dialog->bt_help->pos.x, dialog->bt_cancel->pos.x + dialog->bt_cancel->size.x);

    for (const auto& [box, caption, y] :
         {std::tuple{dialog->cb_scale.Get(), "Scale", 2}, {dialog->cb_descale.Get(), "DeScale", 20}})
    {
        EXPECT_EQ(box->caption.text, caption);
        EXPECT_EQ(box->pos, TPoint2D(10, y));
        EXPECT_EQ(box->check_box_state, TCheckBoxState::Checked);
    }
    const CFileMaskComboBox& masks = *dialog->sdd_left_client->cb_files_mask;
    EXPECT_EQ(masks.text.text, "Supported Images");
    EXPECT_EQ(masks.current_mask, "*.bmp;*.tga;*.dds;*.jpg;*.shd");
}

TEST_F(OpenImageDialogs, OnlyPicturesAreListedAndThePreviewFollowsTheChosenOne)
{
    COpenImageDialog* dialog = Open();
    // The prepared folder's other files are missing here because of the mask.
    EXPECT_EQ(CPreparedFolder::Names(*dialog->sdd_left_client),
              std::vector<std::string>(Pictures.begin(), Pictures.end()));

    // Two files in turn, so the second has to replace a picture that is already shown.
    for (const char* name : {"b.bmp", "a.tga"})
    {
        ClickOnFile(*dialog, name);
        std::string path = folder.Browsed(name);
        // The image gets its name from the dialog's path, which is written with forward slashes.
        std::ranges::replace(path, '\\', '/');
        EXPECT_EQ(Picture(*dialog).file_name, path);
        EXPECT_EQ(Picture(*dialog).color, 0xFFFFFFFFu);
        EXPECT_EQ(dialog->preview->caption.text, "");
        EXPECT_EQ(Info(*dialog), "") << "the host does not tell the size";
        Frame();
        // Sprites are looked up by image name, so exactly one means that the picture is drawn
        // once.
        const std::vector<host::TSprite> shown = Sprites(path);
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_EQ(shown[0].color, 0xFFFFFFFFu);
    }
    // A single click only previews; the owner is told nothing.
    EXPECT_TRUE(ended.results.empty());
}

TEST_F(OpenImageDialogs, ThePreviewTellsAKnownSizeAndAnInvalidPicture)
{
    COpenImageDialog* dialog = Open();
    std::unique_ptr<CImage>& image = dialog->preview->im_default;
    // `std::make_unique` cannot pass the memory tag to `new`, hence the explicit allocation.
    auto sized = std::unique_ptr<CImage>(new (EMemoryTag::Toolkit) CSizedImage);
    // The new image starts with its own alignment, so the centring and scaling are copied over
    // before it takes the old one's place.
    sized->align = image->align;
    image = std::move(sized);
    // The path is set directly and `UpdateImage` called by hand, without going through the file
    // pane.
    dialog->file_name = "pictures/wall.tga";
    dialog->UpdateImage();
    EXPECT_EQ(Info(*dialog), "Image 64x48 ");
    EXPECT_EQ(image->file_name, "pictures/wall.tga");
    dialog->file_name = "pictures/floor.tga";
    dialog->UpdateImage();
    EXPECT_EQ(Info(*dialog), "Image 64x48 ") << "a picture of the last one's size";

    image = std::unique_ptr<CImage>(new (EMemoryTag::Toolkit) CImage);
    // Gives the image a name first, so that the empty name at the end shows that `UpdateImage`
    // cleared it.
    image->LoadFromFile("kept");
    dialog->UpdateImage();
    EXPECT_EQ(dialog->preview->caption.text, "Invalid Image");
    EXPECT_EQ(Info(*dialog), "");
    EXPECT_EQ(image->file_name, "") << "cleared before the test";
}

TEST_F(OpenImageDialogs, TheBoxesSetTheScalingFlagsWithoutLoadingAgain)
{
    COpenImageDialog* dialog = Open();
    ClickOnFile(*dialog, "a.tga");
    struct
    {
        CCheckBox* click;
        // Both boxes start checked, so the flags start at 6. Scale off takes away 4 and leaves 2,
        // DeScale off leaves 0, Scale on gives 4 and DeScale on brings back 6.
        uint32_t flags;
    } const steps[] = {{dialog->cb_scale, 2}, {dialog->cb_descale, 0}, {dialog->cb_scale, 4}, {dialog->cb_descale, 6}};
    for (const auto& [box, flags] : steps)
    {
        ClickAt(CentreOf(*box));
        EXPECT_EQ(Picture(*dialog).align.flags.ToBits(), flags) << box->caption.text.c_str();
    }
    // The third state has to be allowed before 2 is set. The flags were 6, and a grayed Scale
    // drops its 4.
    dialog->cb_scale->check_box_flags.Set(ECheckBoxFlag::AllowGrayed);
    dialog->cb_scale->SetCheckState(2);
    EXPECT_EQ(Picture(*dialog).align.flags.ToBits(), 2u) << "grayed counts as unchecked";
    EXPECT_EQ(Picture(*dialog).file_name.View().ends_with("a.tga"), true);
}

TEST_F(OpenImageDialogs, ClearTellsFourEvenWithNoFileAndTheDialogStays)
{
    COpenImageDialog* dialog = Open();
    ClickAt(CentreOf(*dialog->bt_clear));
    ClickAt(CentreOf(*dialog->bt_ok));
    // Clear reports 4 although no file was ever chosen, and Ok after it still reports 0.
    EXPECT_EQ(ended.results, (std::vector{4, 0}));
    EXPECT_FALSE(dialog->state_flags.Has(EControlState::Hidden));
}

} // namespace
