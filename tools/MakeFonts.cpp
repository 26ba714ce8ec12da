// Draws the demo's bitmap fonts from DejaVu: font/NAME.sfn and font/NAME.png.

#include "shared/system/ByteReader.h"
#include "tools/Canvas.h"

#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <stb_truetype.h>
#include <string>
#include <string_view>

namespace
{
namespace fs = std::filesystem;

constexpr const char* TypefaceFolder = "/usr/share/fonts/truetype/dejavu";
constexpr int AtlasWidth = 512;
/// Empty texels between cells, so that filtering takes nothing from a neighbour.
constexpr int Gutter = 2;

enum class EKind
{
    EightBit,
    Wide
};

enum class EInk
{
    White,
    Black,   ///< A shadow, whatever colour it is printed in.
    Outlined ///< White with a dark rim, for text over the world.
};

struct TFont
{
    const char* name;
    const char* typeface;
    EKind kind;
    float em; ///< Like the line height, in the units that the font is printed in.
    int height;
    int density; ///< Texels to a unit: 1 for fonts printed pixel for pixel, else about twice what 720 lines need.
    EInk ink = EInk::White;
};

constexpr TFont Fonts[] = {
    {"small", "DejaVuSans", EKind::EightBit, 11, 13, 1},
    {"sys", "DejaVuSansMono", EKind::EightBit, 12.8f, 15, 1},
    {"sysprop", "DejaVuSans", EKind::EightBit, 12.8f, 15, 1},
    {"consolea", "DejaVuSansMono-Bold", EKind::Wide, 13.3f, 16, 2},
    {"consoleb", "DejaVuSansMono-Bold", EKind::Wide, 13.3f, 16, 2, EInk::Black},
    {"kbfsmf", "DejaVuSans-Bold", EKind::Wide, 19, 24, 2, EInk::Outlined},
    {"credits", "DejaVuSerif", EKind::Wide, 16, 20, 3, EInk::Outlined},
    {"dsmonst", "DejaVuSansMono-Bold", EKind::Wide, 16, 20, 3, EInk::Outlined},
    {"regular", "DejaVuSans", EKind::Wide, 12.8f, 16, 3},
    {"bold", "DejaVuSans-Bold", EKind::Wide, 12.8f, 16, 3},
    {"hud", "DejaVuSans-Bold", EKind::Wide, 19, 24, 3, EInk::Outlined},
    {"hud_text", "DejaVuSans-Bold", EKind::Wide, 10.5f, 14, 4, EInk::Outlined},
    {"hud_small", "DejaVuSans-Bold", EKind::Wide, 9, 12, 4, EInk::Outlined},
    {"title", "DejaVuSans-Bold", EKind::Wide, 33, 40, 2},
    {"menu_caption", "DejaVuSans-Bold", EKind::Wide, 9, 12, 4},
    {"menu_small", "DejaVuSans", EKind::Wide, 11, 14, 3},
    {"menu_item", "DejaVuSans", EKind::Wide, 17.5f, 22, 3},
    {"menu_title", "DejaVuSans-Bold", EKind::Wide, 27, 34, 2},
    {"serif", "DejaVuSerif", EKind::EightBit, 14, 17, 1},
};

/// The codes 128 to 191 of code page 1251; the Russian alphabet follows them.
constexpr std::u16string_view CodePageSigns =
    u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—?™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї";
static_assert(CodePageSigns.size() == 64);

/// What a wide font has beyond the code page and Latin-1.
constexpr std::u16string_view ExtraSigns = u"←↑→↓−■▲►▼◄●✓";

char16_t FromAnsi(int code)
{
    return static_cast<char16_t>(code < 128 ? code : code < 192 ? CodePageSigns[code - 128] : u'А' + code - 192);
}

[[noreturn]] void Fail(const char* problem, const fs::path& file)
{
    std::fprintf(stderr, "cannot %s %s\n", problem, file.c_str());
    std::exit(EXIT_FAILURE);
}

/// One glyph's cell: how much of each texel is inked, and where the cell lies in the atlas.
struct TCell
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    int left = 0;
    int top = 0;

    float At(int x, int y) const
    {
        return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * width + x] / 255.0f : 0;
    }

    /// Greatest when the stems fall on whole texels.
    int64_t Contrast() const
    {
        return std::inner_product(coverage.begin(), coverage.end(), coverage.begin(), int64_t{0});
    }
};

using TCells = std::map<char16_t, TCell>;

class CTypeface
{
public:
    explicit CTypeface(const TFont& font) : m_Font(font)
    {
        const fs::path path = fs::path(TypefaceFolder) / (std::string(font.typeface) + ".ttf");
        std::ifstream file(path, std::ios::binary);
        m_File.assign(std::istreambuf_iterator<char>(file), {});
        if (m_File.empty() || !stbtt_InitFont(&m_Info, m_File.data(), 0))
            Fail("read", path);
        m_fScale = stbtt_ScaleForMappingEmToPixels(&m_Info, font.em * font.density);
    }

    /// The sharpest of a few placements around the middle of the cell.
    TCell Draw(char16_t code) const
    {
        TCell best = DrawShifted(code, 0);
        for (const float shift : {-0.5f, -0.375f, -0.25f, -0.125f, 0.125f, 0.25f, 0.375f})
            if (TCell cell = DrawShifted(code, shift); cell.Contrast() > best.Contrast())
                best = std::move(cell);
        return best;
    }

private:
    TCell DrawShifted(char16_t code, float shift) const
    {
        int advance = 0, inkLeft = 0, inkRight = 0;
        stbtt_GetCodepointHMetrics(&m_Info, code, &advance, nullptr);
        stbtt_GetCodepointBox(&m_Info, code, &inkLeft, nullptr, &inkRight, nullptr);

        // A glyph advances by its width, which printing may cut to whole units: so the ink must fit a whole number.
        const float toUnits = m_fScale / m_Font.density;
        const float margin = m_Font.ink == EInk::Outlined ? 1 : 0;
        const float units = std::max(std::round(advance * toUnits), std::ceil((inkRight - inkLeft) * toUnits));
        TCell cell{static_cast<int>(units + margin) * m_Font.density, m_Font.height * m_Font.density, {}};
        cell.coverage.resize(static_cast<size_t>(cell.width) * cell.height);

        const float centred = (cell.width - advance * m_fScale) / 2 + shift;
        const float pen = std::max(std::min(centred, cell.width - inkRight * m_fScale), -inkLeft * m_fScale);
        const int baseline = static_cast<int>(std::lround(cell.height * 0.79f));

        int width = 0, height = 0, left = 0, top = 0;
        uint8_t* ink =
            stbtt_GetCodepointBitmapSubpixel(&m_Info, m_fScale, m_fScale, pen, 0, code, &width, &height, &left, &top);
        top += baseline;
        for (int y = std::max(top, 0); y < std::min(top + height, cell.height); ++y)
            for (int x = std::max(left, 0); x < std::min(left + width, cell.width); ++x)
                cell.coverage[y * cell.width + x] = ink[(y - top) * width + x - left];
        stbtt_FreeBitmap(ink, nullptr);
        return cell;
    }

    const TFont& m_Font;
    std::vector<uint8_t> m_File;
    stbtt_fontinfo m_Info{};
    float m_fScale = 1;
};

TCells DrawCells(const TFont& font)
{
    TCells cells;
    for (int code = ' '; code < 256; ++code)
        cells[FromAnsi(code)];
    if (font.kind == EKind::Wide)
    {
        for (char16_t code = 0xA0; code < 0x100; ++code)
            cells[code];
        for (const char16_t code : ExtraSigns)
            cells[code];
    }

    const CTypeface typeface(font);
    for (auto& [code, cell] : cells)
        cell = typeface.Draw(code);

    // The toolkit moves down by the height of the line break's own glyph.
    if (font.kind == EKind::EightBit)
        cells['\n'].height = cells['\r'].height = font.height * font.density;
    return cells;
}

/// Lays the cells out in rows and returns the height of the atlas.
int Pack(TCells& cells)
{
    int x = Gutter, y = Gutter, bottom = 0;
    for (auto& [code, cell] : cells)
    {
        if (x + cell.width + Gutter > AtlasWidth)
        {
            x = Gutter;
            y = bottom;
        }
        cell.left = x;
        cell.top = y;
        x += cell.width + Gutter;
        bottom = y + cell.height + Gutter;
    }
    return (bottom + 63) / 64 * 64;
}

art::TColor Texel(const TFont& font, const TCell& cell, int x, int y)
{
    const float ink = cell.At(x, y);
    if (font.ink == EInk::White)
        return {1, 1, 1, ink};
    if (font.ink == EInk::Black)
        return {0, 0, 0, ink};

    float rim = 0;
    for (int dy = -font.density; dy <= font.density; ++dy)
        for (int dx = -font.density; dx <= font.density; ++dx)
            if (dx * dx + dy * dy <= font.density * font.density)
                rim = std::max(rim, 0.7f * cell.At(x + dx, y + dy));

    const float alpha = ink + rim * (1 - ink);
    const float grey = alpha > 0 ? ink / alpha : 0;
    return {grey, grey, grey, alpha};
}

void SaveAtlas(const TFont& font, const TCells& cells, int height, const fs::path& file)
{
    std::vector<const TCell*> owners(static_cast<size_t>(AtlasWidth) * height);
    for (const auto& [code, cell] : cells)
        for (int y = cell.top; y < cell.top + cell.height; ++y)
            std::fill_n(&owners[y * AtlasWidth + cell.left], cell.width, &cell);

    const art::TColor clear = Texel(font, {}, 0, 0);
    art::CCanvas atlas(AtlasWidth, height, clear);
    atlas.Paint([&](art::TPoint p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const TCell* cell = owners[y * AtlasWidth + x];
        return cell ? Texel(font, *cell, x - cell->left, y - cell->top) : clear;
    });
    atlas.Save(file);
}

void SaveTable(const TFont& font, const TCells& cells, int height, const fs::path& path)
{
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](auto value) {
        std::byte bytes[sizeof value];
        StoreLittleEndian(bytes, value);
        file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    };
    const auto putText = [&](std::string text, size_t size) {
        text.resize(size);
        file << text;
    };
    const auto putGlyph = [&](char16_t code) {
        const TCell missing;
        const TCell& cell = cells.contains(code) ? cells.at(code) : missing;
        put(static_cast<float>(cell.left) / AtlasWidth);
        put(static_cast<float>(cell.top) / height);
        put(static_cast<float>(cell.left + cell.width) / AtlasWidth);
        put(static_cast<float>(cell.top + cell.height) / height);
    };

    // The texture's size is given in units; a hair too large, so that a whole width is never cut to the one below.
    const float unitsPerTexel = 1.00001f / font.density;
    putText(font.kind == EKind::EightBit ? "!!SkarnFont" : "!!HXUniFont", 12);
    put(AtlasWidth * unitsPerTexel);
    put(height * unitsPerTexel);
    putText(font.name, 256);

    if (font.kind == EKind::EightBit)
    {
        for (int code = 0; code < 256; ++code)
            putGlyph(FromAnsi(code));
    }
    else
    {
        put(int32_t{1});
        for (char16_t code = 0; code < 128; ++code)
            putGlyph(code);

        const auto beyondAscii = cells.lower_bound(128);
        put(static_cast<int32_t>(std::distance(beyondAscii, cells.end())));
        std::for_each(beyondAscii, cells.end(), [&](const auto& entry) {
            put(entry.first);
            putGlyph(entry.first);
        });
    }

    if (!file.flush())
        Fail("write", path);
}
} // namespace

int main(int argc, char** argv)
{
    const fs::path data = art::GetDataFolder(argc, argv);
    for (const TFont& font : Fonts)
    {
        const fs::path stem = data / "font" / font.name;
        TCells cells = DrawCells(font);
        const int height = Pack(cells);
        SaveAtlas(font, cells, height, stem.string() + ".png");
        SaveTable(font, cells, height, stem.string() + ".sfn");
    }
}
