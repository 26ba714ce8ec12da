/*
 * Decodes a cursor file into pixels and a hot spot by reading fixed offsets, and paints an arrow
 * when that fails.
 */
#include "host/services/CursorPicture.h"

#include "host/services/Files.h"
#include "shared/system/ByteReader.h"
#include "shared/system/Color.h"

namespace host
{
namespace
{

TCursorPicture PaintArrow()
{
    constexpr int Size = 32;
    TCursorPicture arrow{{Size, Size}};
    for (int y = 0; y < Size; ++y)
    {
        // Row 5 gets 6 pixels, row 12 gets 12 and row 17 the last 2, so the shape widens, then
        // narrows along a flatter edge.
        for (int x = 0; x < Size; ++x)
            arrow.pixels.push_back(x <= y && x + 2 * y < 36 ? ColorWhite : 0);
    }
    return arrow;
}

} // namespace

TCursorPicture LoadCursorPicture(const CFiles& files, const std::string& path)
{
    constexpr size_t WidthAt = 6, HeightAt = 7, HotXAt = 10, HotYAt = 12, DepthAt = 36, PixelsAt = 62;
    const std::string file = path.empty() ? "" : files.ReadWhole(path).value_or("");
    // A byte past the end reads as 0, so a missing file has a depth of 0 and ends as the arrow.
    const auto byteAt = [&](size_t at) { return at < file.size() ? static_cast<uint8_t>(file[at]) : 0; };
    const int width = byteAt(WidthAt);
    const int height = byteAt(HeightAt);

    TCursorPicture picture{{width, height, {byteAt(HotXAt), byteAt(HotYAt)}}, std::vector<uint32_t>(width * height)};
    CByteReader reader(file.data(), file.size());
    reader.Skip(PixelsAt);
    // The file holds the bottom row first, so filling starts at the last row.
    for (int row = height - 1; row >= 0; --row)
    {
        for (uint32_t& pixel : std::span(picture.pixels).subspan(row * width, width))
            reader.Read(pixel);
    }
    return byteAt(DepthAt) == 32 && !reader.Failed() ? picture : PaintArrow();
}

} // namespace host
