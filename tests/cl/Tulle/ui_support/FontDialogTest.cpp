#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "cl/Tulle/EngineBinding/SkarnToolkitFont.h"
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

// A panel three and a bit glyphs wide: the sample goes on below the loaded line, each glyph after the one before, and
// a line ends with the glyph that crosses the right edge, which the clip cuts; the next line begins at the left, one
// line's height lower.
TEST_F(FontDialog, TheSampleWrapsAtThePanelsRightEdge)
{
    auto* panel = CreateChild<CUIFontPreviewPanel>(deskTop);
    ASSERT_NE(panel, nullptr);
    panel->SetWindowPosition({0, 0});
    panel->SetWindowSize({30, 590});
    panel->SetFontName("font/sys.sfn");
    Draw();

    TPoint2D origin{0, 0};
    panel->ClientToScreen(origin);
    TRect2D client;
    panel->GetWindowClientRect(client, ClientRect::Client);
    const float width = static_cast<float>(client.Size().x);
    std::vector<host::TSprite> glyphs = Sprites("font\\sys");
    ASSERT_EQ(glyphs.size(), 53u) << "every byte of the sample has a glyph";

    // Where the sample begins: as far below the content's corner as the loaded line's room, 20.
    const float start = glyphs[0].x - glyphs[0].width / 2;
    float top = glyphs[0].y - glyphs[0].height / 2;
    EXPECT_FLOAT_EQ(top - static_cast<float>(origin.y) - 20, start - static_cast<float>(origin.x));
    float pen = 0;
    float lineHeight = 0;
    int lines = 1;
    for (const host::TSprite& glyph : glyphs)
    {
        EXPECT_FLOAT_EQ(glyph.x - glyph.width / 2, start + pen);
        EXPECT_FLOAT_EQ(glyph.y - glyph.height / 2, top);
        EXPECT_LE(glyph.x + glyph.width / 2, start + width) << "cut at the edge";
        lineHeight = std::max(lineHeight, glyph.height);
        pen += glyph.width;
        if (pen >= width) // the glyph that crosses the edge, cut there
        {
            pen = 0;
            top += lineHeight;
            lineHeight = 0;
            ++lines;
        }
    }
    EXPECT_GT(lines, 10);
}

} // namespace
