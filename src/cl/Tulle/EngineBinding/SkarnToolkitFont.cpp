/*
 * Loads a toolkit font from a game font file: it reads the header and 256 glyph rectangles, then
 * loads the texture that the header names. The file is checked in full before glyphs or image are
 * replaced, so a rejected file returns -1 and changes only `m_Name`.
 */
#include "cl/Tulle/EngineBinding/SkarnToolkitFont.h"

#include "cl/Tulle/EngineBinding/CustomImage.h"
#include "cl/Tulle/EngineBinding/SkarnSurfaceFont.h"
#include "cl/hud/SkarnFontFile.h"
#include "shared/system/ByteReader.h"
#include "shared/system/FileContents.h"
#include "shared/system/Numeric.h"

#include <array>

namespace
{

constexpr size_t GlyphCount = 256;

/// The texture lies relative to the font's folder, and is loaded without its extension.
CFileName GetTexturePath(const CFileName& fontPath, std::string_view textureName)
{
    // A separator is added only when the folder is not empty and does not already end in one.
    CFileName path(fontPath.GetFolder());
    if (!path.IsEmpty() && !path.GetName(true).empty())
        path.Add('\\');
    path.Add(textureName);
    path.CutAtFirstDot();
    return path;
}

} // namespace

int CxSkarnFont::LoadFont()
{
    // Cleared first, so a load that fails leaves the font without a name.
    m_Name.Clear();
    CFileName path = m_FileName;
    if (!path.HasExtension())
        path.Add(".sfn");

    const CFileContents file(path.c_str(), EMemoryTag::Temporary);
    if (!file)
        return -1;

    CByteReader reader(file.c_str(), file.Size());
    const std::optional<TSkarnFontHeader> header = ReadFontHeader(reader);
    std::array<TRect2Df, GlyphCount> glyphs;
    // Glyphs are read before the header is checked; one test of the reader afterwards covers a
    // file that ends too early anywhere.
    for (TRect2Df& glyph : glyphs)
        glyph = ToTextureRect(ReadGlyph(reader));
    if (!header || !header->eightBit || reader.Failed())
        return -1;
    m_CharRects.assign(glyphs.begin(), glyphs.end());

    const CFileName texture = GetTexturePath(path, header->textureName);
    m_pImage = MakeUnique<CCustomImage>(EMemoryTag::General);
    m_pImage->LoadFromFile(texture.c_str());
    // The size comes from the font file's header, not from the loaded image.
    m_pImage->size = {ToInt(header->textureWidth), ToInt(header->textureHeight)};
    m_Name = texture.GetName(false);
    return 0;
}
