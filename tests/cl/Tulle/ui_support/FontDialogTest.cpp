#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "cl/Tulle/SpecificFiles/SkarnToolkitFont.h"
#include "cl/Tulle/ui_support/OpenUIFontDialog.h"
#include "cl/Tulle/ui_support/UIFontPreviewPanel.h"
#include "shared/system/Text.h"
#include "tests/cl/Tulle/ui_support/NodesTest.h"

namespace
{

class FontDialog : public NodesTest
{
protected:
    void SetUp() override
    {
        NodesTest::SetUp();
        dialog = CreateChild<COpenUIFontDialog>(deskTop);
        ASSERT_NE(dialog, nullptr);
        preview = dialog->preview;
        ASSERT_NE(preview, nullptr);
        dialog->ShowModal(nullptr);
        dialog->DeskTopCenter();
    }

    /// The preview's line after a drawing.
    std::string Shown()
    {
        Draw();
        return std::string(preview->text.text.View());
    }

    COpenUIFontDialog* dialog = nullptr;
    CUIFontPreviewPanel* preview = nullptr;
};

TEST_F(FontDialog, OffersFontFilesFirstAndPreviewsAlongTheBottom)
{
    const CFileMaskComboBox* masks = dialog->sdd_left_client->cb_files_mask;
    EXPECT_EQ(std::string(masks->current_mask.View()), "*.sfn");
    EXPECT_EQ(std::string(masks->caption.text.View()),
              std::string(Str_WideCharToMBCS(u"Шрифты Скарна (*.sfn)|*.sfn|")) + "Any File ( *.* )|*.*");
    EXPECT_EQ(preview->align, TAlign::Bottom);
    EXPECT_EQ(preview->size.y, 150);
    EXPECT_EQ(dialog->bt_clear.Get(), nullptr);
}

TEST_F(FontDialog, PreviewSaysWhatLoaded)
{
    EXPECT_EQ(Shown(), Str_WideCharToMBCS(u"Шрифт '' не загружен."));

    dialog->file_name = "ui/design.form";
    dialog->UpdateImage();
    EXPECT_EQ(Shown(), Str_WideCharToMBCS(u"Шрифт 'ui/design.form' не загружен."));

    dialog->file_name = "font/sys.sfn";
    dialog->UpdateImage();
    ASSERT_TRUE(preview->m_pFont->Loaded());
    const std::string name(preview->m_pFont->GetFontName().View());
    EXPECT_EQ(Shown(), Va(Str_WideCharToMBCS(u"Шрифт 'font/sys.sfn' загружен, имя '%s'."), name.c_str()));
}

} // namespace
