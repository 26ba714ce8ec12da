// A font file, little-endian:
//   header      magic[12], the texture's width and height as floats, its name[256]
//   8-bit body  256 glyphs of four floats
//   wide body   the version, 128 glyphs, a count, and that many pairs of a UTF-16 code and a glyph, by ascending code

#include "cl/hud/SkarnFontFile.h"

#include "shared/engine/FileSystem.h"
#include "shared/system/ByteReader.h"
#include "shared/system/FileContents.h"
#include "shared/system/Print.h"
#include "shared/templates/JoinedText.h"

namespace
{
constexpr size_t MagicSize = 12;
constexpr size_t TextureNameSize = 256;
constexpr std::string_view EightBitMagic = "!!SkarnFont";
constexpr std::string_view WideMagic = "!!HXUniFont";
constexpr int32_t WideVersion = 1;
constexpr size_t WideCellCount = 128;
constexpr size_t WideRecordSize = 18;

/// A field of fixed size, up to its terminator if it has one.
std::string_view ReadText(CByteReader& reader, size_t size)
{
    const std::span<const std::byte> bytes = reader.ReadBytes(size);
    // The view points into the reader's bytes and lasts only as long as they do. Without a
    // terminator, `find` gives `npos` and `substr` keeps the whole field.
    const std::string_view field(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return field.substr(0, field.find('\0'));
}

} // namespace

std::optional<TSkarnFontHeader> ReadFontHeader(CByteReader& reader)
{
    const std::string_view magic = ReadText(reader, MagicSize);
    // Braced initialisers run from left to right, so the reads follow the order of the fields in
    // the file; `ReadGlyph` relies on the same rule.
    const TSkarnFontHeader header{magic == EightBitMagic, reader.Read<float>(), reader.Read<float>(),
                                  ReadText(reader, TextureNameSize)};
    if (reader.Failed() || (magic != EightBitMagic && magic != WideMagic))
        return std::nullopt;
    return header;
}

CSkarnFont::TGlyph ReadGlyph(CByteReader& reader)
{
    return {reader.Read<float>(), reader.Read<float>(), reader.Read<float>(), reader.Read<float>()};
}

// Clears what an earlier load left, so that one object can load again; the name, scale and sprite
// flags stay. A missing file or a refused header leaves `NotLoaded` set. `ReadBody` is followed by
// clearing that bit whatever it found, but other bits remain: a font that lacks only its texture
// ends with status 8, and `IsLoaded` is false.
void CSkarnFont::FontLoad(const char* fileName)
{
    m_FileName = fileName;
    m_nStatus = NotLoaded;
    m_hTexture = NoHandle;
    m_Cells = {};
    m_WideGlyphs = TaggedVector<TGlyph>();
    m_WideIndex = TaggedVector<uint16_t>();

    const CFileContents file(WithSuffix<TShortText>(m_FileName, ".sfn").c_str(), EMemoryTag::Temporary);
    if (!file)
        return Error(NoFile, "BRAMBLE: Cant load font '%s'");

    CByteReader reader(file.c_str(), file.Size());
    if (!ReadHeader(reader))
        return Error(BadHeader, "BRAMBLE: Font '%s' header is bad");

    ReadBody(reader);
    m_nStatus &= ~NotLoaded;
}

bool CSkarnFont::ReadHeader(CByteReader& reader)
{
    const std::optional<TSkarnFontHeader> header = ReadFontHeader(reader);
    if (!header)
        return false;

    m_bEightBit = header->eightBit;
    m_fTextureWidth = header->textureWidth;
    m_fTextureHeight = header->textureHeight;
    // A texture that fails to load sets its own bit but does not fail the header, so the glyphs
    // are still read.
    LoadTexture(header->textureName);
    return true;
}

void CSkarnFont::LoadTexture(std::string_view name)
{
    const auto path = Joined<TShortText>({"font\\", name});
    gm->pFileSystem->Announce(path.c_str());
    m_hTexture = gm->pDraw2D->LoadTexture(path.c_str());
    if (m_hTexture == NoHandle)
        Error(NoTexture, "BRAMBLE: Cant load font '%s' texture");
}

void CSkarnFont::ReadBody(CByteReader& reader)
{
    // The 8-bit body has no version. The test of `m_bEightBit` must come first, or the read would
    // swallow the first glyph's left edge.
    if (!m_bEightBit && reader.Read<int32_t>() != WideVersion)
        return Error(BadHeader, "BRAMBLE: Font '%s' has unknown version");

    const bool whole =
        m_bEightBit ? ReadCells(reader, m_Cells.size()) : ReadCells(reader, WideCellCount) && ReadWideGlyphs(reader);
    if (!whole)
        Error(BadBody, "BRAMBLE: Font '%s' body is bad");
}

bool CSkarnFont::ReadCells(CByteReader& reader, size_t count)
{
    for (TGlyph& cell : std::span(m_Cells).first(count))
        cell = ReadGlyph(reader);
    return !reader.Failed();
}

bool CSkarnFont::ReadWideGlyphs(CByteReader& reader)
{
    const uint32_t count = reader.Read<uint32_t>();
    // Checked before memory is reserved for the count. A record takes 2 + 4 * 4 = 18 bytes, so 40
    // bytes left allow two records and a count of 3 is refused. Dividing avoids the overflow that
    // multiplying the count could bring.
    if (reader.Failed() || count > reader.Remaining() / WideRecordSize)
        return false;

    m_WideGlyphs.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const size_t code = reader.Read<char16_t>();
        const TGlyph glyph = ReadGlyph(reader);
        if (code >= m_WideIndex.size())
            m_WideIndex.resize(code + 1);
        // Codes below 128 belong to `m_Cells`, and a repeated code keeps its first glyph. The
        // record has been read by now, so the reader stands at the next one.
        if (code < WideCellCount || m_WideIndex[code])
            continue;

        m_WideGlyphs.push_back(glyph);
        // The size after the push is the place plus one: the first glyph stores 1, which leaves 0
        // for codes without a glyph.
        m_WideIndex[code] = static_cast<uint16_t>(m_WideGlyphs.size());
    }
    return true;
}

/// Sets a status bit and reports it; the format takes the font's file name.
void CSkarnFont::Error(int status, const char* format)
{
    m_nStatus |= status;
    Errorf(EErrorLevel::Script, format, m_FileName);
}
