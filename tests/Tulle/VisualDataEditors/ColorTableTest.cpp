#include "Tulle/VisualDataEditors/ColorTable.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "tests/support/ToolkitTest.h"

#include <string>

namespace
{

class ColorTable : public ToolkitTest
{
protected:
    /// A true-colour table whose header gives the size; its pixels are the given bytes, bottom row first.
    CImageInfo& Load(int width, int height, const std::string& pixels)
    {
        std::string header(18, '\0');
        header[12] = static_cast<char>(width & 0xFF);
        header[13] = static_cast<char>(width >> 8);
        header[14] = static_cast<char>(height & 0xFF);
        header[15] = static_cast<char>(height >> 8);
        header[16] = 24;
        WriteFile(ColorTableFile, header + pixels);
        EXPECT_EQ(LoadColorTablePixels(table), 0);
        return table;
    }

    CImageInfo table;
};

} // namespace

TEST_F(ColorTable, OnlyTheShownPixelsAreSearched)
{
    // One row of 300: black, then grey at 200, and white at 280, beyond what is shown.
    std::string row(300 * 3, '\0');
    row.replace(200 * 3, 3, "\x80\x80\x80");
    row.replace(280 * 3, 3, "\xFF\xFF\xFF");
    Load(300, 1, row);
    EXPECT_EQ(FindColorInTable(table, 0xFF808080), TPoint2D(200, 0)) << "alpha is not compared";
    EXPECT_EQ(FindColorInTable(table, 0x00FFFFFF), std::nullopt);
}

TEST_F(ColorTable, AHeaderThatClaimsMoreThanTheFileHoldsIsSearchedOnlyWhereShown)
{
    Load(60000, 60000, "\x10\x20\x30");
    EXPECT_EQ(FindColorInTable(table, 0x00123456), std::nullopt);
    EXPECT_EQ(FindColorInTable(table, 0x00000000), TPoint2D(0, 0)) << "what the file lacks reads as black";
}
