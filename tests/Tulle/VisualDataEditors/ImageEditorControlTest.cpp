#include "Tulle/VisualDataEditors/ImageEditorControl.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Dialogs/OpenImageDialog.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/ImagePopUp.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "tests/Tulle/Controls/PreparedFolder.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <fstream>

/// A control with a picture's file name.
class CPictured : public CBaseControl
{
    REFLECTED_CLASS(CPictured, CBaseControl);

    CImageFileName picture;
};

inline void CPictured::Register()
{
    RegisterClass<CPictured>(Palette::None, ClassFlag::Control).Property<&Self::picture>("picture", "CImageFileName");
}

namespace
{

class ImageEditors : public DeskTopFormTest
{
protected:
    /// Two pictured controls, both showing "old.tga", and the editor 200 by 20 at (50, 40) over them.
    void SetUp() override
    {
        DeskTopFormTest::SetUp();
        CPictured::Register();
        std::ofstream("wall.tga") << "picture";
        for (CPictured*& object : objects)
        {
            object = Make<CPictured>();
            object->picture = "old.tga";
            object->state_flags.Set(EControlState::Hidden);
        }
        editor = Make<CImageEditorControl>();
        ASSERT_NE(editor, nullptr);
        editor->pos = {50, 40};
        editor->size = {200, 20};
        TPointerList<void> items;
        for (CPictured* object : objects)
            items.AddItem(object);
        editor->SetSelection(&items);
        CClassInfo* info = objects[0]->GetClassInfoA();
        editor->SetBaseTypeInfo(info->FindPropRecByPropNameRecursive("picture")->FindType());
        editor->SetClassDesc(info);
        editor->m_PropPath = "picture";
        ASSERT_EQ(editor->ValueToEditor(), 0);
        Frame();
    }

    std::string Value() const { return editor->GetStringValue().c_str(); }

    std::vector<std::string> Pictures() const { return {objects[0]->picture.c_str(), objects[1]->picture.c_str()}; }

    /// Browses, chooses the file in the dialog's file pane and clicks the button.
    void Choose(const char* name, CButton* (*button)(COpenImageDialog&))
    {
        ClickAt(CentreOf(*editor->browse_button));
        COpenImageDialog* dialog = editor->dialog;
        ASSERT_NE(dialog, nullptr);
        dialog->SetDirectory(folder.Browsed().c_str());
        dialog->pos = {0, 0};
        // The splitter takes its thickness, and each level of the panes its width, a frame after the one above.
        for (int frame = 0; frame < 4; ++frame)
            Frame();
        if (name)
            ClickAt(CentreOf(*CPreparedFolder::Entry(*dialog->sdd_left_client, name)));
        ClickAt(CentreOf(*button(*dialog)));
    }

    static CButton* Ok(COpenImageDialog& dialog) { return dialog.bt_ok; }
    static CButton* Clear(COpenImageDialog& dialog) { return dialog.bt_clear; }
    static CButton* Cancel(COpenImageDialog& dialog) { return dialog.bt_cancel; }
    static CButton* Help(COpenImageDialog& dialog) { return dialog.bt_help; }

    CPreparedFolder folder;
    std::array<CPictured*, 2> objects{};
    CImageEditorControl* editor = nullptr;
};

TEST_F(ImageEditors, ImageNamesGetAReadOnlyFieldABrowseAndAShowButton)
{
    const CRegistredVarEditorControlsIntRec* row =
        g_pRegistredVarEditorControls->FindItem(EBaseKind::String, "CImageFileName");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_ClassName, "CImageEditorControl");

    EXPECT_EQ(Value(), "old.tga");
    const CImageButton& show = *editor->show_button;
    const CImageButton& browse = *editor->browse_button;
    EXPECT_EQ(show.pos.x + show.size.x, 200 - 2 * editor->border_size);
    EXPECT_EQ(browse.pos.x + browse.size.x, show.pos.x);
    EXPECT_EQ(editor->m_pEdit->pos.x + editor->m_pEdit->size.x, browse.pos.x);
    EXPECT_EQ(show.size.x, 18);
    EXPECT_EQ(show.im_default->file_name, "textures/gui/cb_im_drop_down");
    EXPECT_EQ(browse.im_default->file_name, "textures/gui/cb_im_browse");
    EXPECT_EQ(show.im_default->align.horz, TAlign::Client);
    EXPECT_TRUE(editor->m_pEdit->state_flags.Has(EControlState::ReadOnly));

    editor->GetStringValue() = "typed.tga";
    editor->UpdateFromText();
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"old.tga", "old.tga"})) << "typed text never becomes the value";
}

TEST_F(ImageEditors, OkWritesTheChosenFileIntoEveryObjectAndClosesTheDialog)
{
    editor->HandleBrowseClick(nullptr);
    COpenImageDialog* dialog = editor->dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->file_name, "old.tga");
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Modal));
    EXPECT_EQ(dialog->pos, CentredOn(DeskTop(), dialog->size));
    Frame();
    Choose("wall.tga", Ok);
    const std::string path = folder.Browsed("wall.tga");
    EXPECT_EQ(Pictures(), (std::vector<std::string>{path, path}));
    EXPECT_EQ(Value(), path);
    EXPECT_EQ(editor->dialog.Get(), nullptr) << "closing frees it";
}

TEST_F(ImageEditors, ClearEmptiesTheValueAndCancelAndHelpKeepIt)
{
    Choose(nullptr, Cancel);
    EXPECT_EQ(editor->dialog.Get(), nullptr);
    Choose("wall.tga", Help);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"old.tga", "old.tga"}));
    Choose(nullptr, Clear);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Value(), "");
}

TEST_F(ImageEditors, TheShowButtonPopsUpThePictureAtItsTopRightCorner)
{
    ClickAt(CentreOf(*editor->show_button));
    CImagePopUp& popUp = *editor->preview;
    ASSERT_FALSE(popUp.state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(ScreenOrigin(popUp), ScreenOrigin(*editor->show_button) + TPoint2D(18, 0));
    EXPECT_EQ(popUp.size, TPoint2D(200, 200));
    const CImageButton& button = *popUp.image_button;
    EXPECT_EQ(button.im_default->file_name, "old.tga");
    EXPECT_EQ(button.align, TAlign::Client);
    EXPECT_EQ(button.im_default->align.horz, TAlign::Client);
    EXPECT_EQ(button.im_default->align.vert, TAlign::Client);
    EXPECT_TRUE(button.im_default->align.flags.IsEmpty());
    EXPECT_FALSE(button.abilities.Has(EControlAbility::CanClick));
    EXPECT_TRUE(button.state_flags.Has(EControlState::ReadOnly));
    EXPECT_EQ(editor->caption.text, "");
    Frame();
    ASSERT_EQ(Sprites("old.tga").size(), 1u);
    EXPECT_EQ(PlaceOf(Sprites("old.tga")[0]).Size(), TPoint2D(192, 192))
        << "inside the borders of the pop-up and button";

    ClickAt({5, 400});
    editor->GetStringValue() = "";
    ClickAt(CentreOf(*editor->show_button));
    EXPECT_EQ(editor->caption.text, "Invalid Image");
    EXPECT_EQ(button.im_default->file_name, "old.tga") << "the previous picture";
    EXPECT_FALSE(popUp.state_flags.Has(EControlState::Hidden));
}

} // namespace
