/*
 * Loads a toolkit font from a file of fixed layout: a 276-byte header, then 256 glyph rectangles
 * of four floats each, 4096 bytes. LoadFont reads the two blocks in that order from one stream,
 * and each helper takes its whole block into a local buffer before decoding it. The picture with
 * the glyphs is a separate file, which the header names.
 */
#include "cl/Tulle/SpecificFiles/SkarnToolkitFont.h"

#include "cl/Tulle/SpecificFiles/CustomImage.h"
#include "cl/Tulle/SpecificFiles/SkarnAdvIOStream.h"
#include "shared/system/ByteReader.h"
#include "shared/system/Numeric.h"

#include <array>
#include <optional>

namespace
{

constexpr std::string_view EightBitMagic = "!!SkarnFont";
constexpr size_t MagicSize = 12;
constexpr size_t TextureNameSize = 256;
constexpr size_t HeaderSize = MagicSize + 2 * sizeof(float) + TextureNameSize;
constexpr size_t GlyphCount = 256;
constexpr size_t GlyphSize = 4 * sizeof(float);

struct TFontHeader
{
    TPoint2D textureSize;
    XStr textureName;
};

/// A text in a field that it may fill to the end.
std::string_view ReadField(CByteReader& reader, size_t size)
{
    const std::span<const std::byte> bytes = reader.ReadBytes(size);
    const std::string_view field(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Without a terminator find gives npos, and substr then keeps the whole field. The view points
    // into the reader's bytes and must not outlive them.
    return field.substr(0, field.find('\0'));
}

std::optional<TFontHeader> ReadHeader(CAdvIOStream& file)
{
    std::array<std::byte, HeaderSize> bytes{};
    CByteReader reader(bytes);
    // The file is read before the reader is used, and the magic test itself moves the reader on to
    // the two floats. The magic has 11 characters in a field of 12, so the last byte must be zero
    // to match.
    if (file.ReadBuf(bytes.data(), bytes.size()) != StreamResult::Ok || ReadField(reader, MagicSize) != EightBitMagic)
        return std::nullopt;

    const int width = ToInt(reader.Read<float>());
    const int height = ToInt(reader.Read<float>());
    return TFontHeader{{width, height}, XStr(ReadField(reader, TextureNameSize))};
}

bool ReadGlyphs(CAdvIOStream& file, TaggedVector<TRect2Df>& glyphs)
{
    std::array<std::byte, GlyphCount * GlyphSize> bytes{};
    if (file.ReadBuf(bytes.data(), bytes.size()) != StreamResult::Ok)
        return false;

    CByteReader reader(bytes);
    // Resized only once the block is in, so a failed read leaves the old glyphs alone.
    glyphs.resize(GlyphCount);
    for (TRect2Df& glyph : glyphs)
        for (float* edge : {&glyph.left, &glyph.top, &glyph.right, &glyph.bottom})
            *edge = reader.Read<float>();
    return true;
}

/// The texture lies relative to the font's folder, and is loaded without its extension.
CFileName GetTexturePath(const CFileName& fontPath, const XStr& textureName)
{
    CFileName path(fontPath.GetFolder());
    // A folder "ui" with the texture "small.tga" gives "ui\small".
    if (!path.IsEmpty() && !path.GetName(true).empty())
        path.Add('\\');
    path.Add(textureName.View());
    path.CutAtFirstDot();
    return path;
}

} // namespace

int CxSkarnFont::LoadFont()
{
    m_Name.Clear();
    CFileName path = m_FileName;
    if (!path.HasExtension())
        path.Add(".sfn");

    CSkarnAdvIOStream file;
    if (file.OpenStream(path.c_str(), OpenFlag::ForLoading) != StreamResult::Ok)
        return -1;
    const std::optional<TFontHeader> header = ReadHeader(file);
    if (!header || !ReadGlyphs(file, m_CharRects))
        return -1;
    file.CloseStream();

    const CFileName texture = GetTexturePath(path, header->textureName);
    m_pImage = MakeUnique<CCustomImage>(EMemoryTag::General);
    m_pImage->LoadFromFile(texture.c_str());
    // Set after the load, so that the header's size is the one that stands.
    m_pImage->size = header->textureSize;
    m_Name = texture.GetName(false);
    return 0;
}
