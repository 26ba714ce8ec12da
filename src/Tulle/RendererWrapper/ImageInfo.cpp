/*
 * Reads TGA files for looking up single pixels, and writes raw pixels out as BMP files. Loading
 * takes the whole file into memory and picks the size and depth from its header; `GetPixel` then
 * computes a byte offset for each request and unpacks nothing beforehand. Saving builds header and
 * rows in one string, and replaces the target in a single call.
 */
#include "Tulle/RendererWrapper/ImageInfo.h"

#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/ByteReader.h"
#include "shared/system/Color.h"
#include "shared/system/FileReplacement.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{

constexpr size_t TgaSizeOffset = 12;
constexpr size_t TgaHeaderSize = 18;

/// The file header, the bitmap header and four bytes of padding.
using TBitmapHeader = std::array<std::byte, 58>;

// Writes 38 bytes: 14 of file header and the first 24 of the bitmap header. The other 20 keep the
// zeros from the initialisation.
TBitmapHeader MakeBitmapHeader(const TUncompressedImageInfo& image)
{
    TBitmapHeader header{};
    std::byte* next = header.data();
    // Advances by the size of the value's type, so the type of each constant below fixes its
    // field's width, and the order of the calls is the file layout.
    const auto put = [&](auto value) {
        StoreLittleEndian(next, value);
        next += sizeof value;
    };

    constexpr uint16_t Signature = 0x4D42, Planes = 1;
    constexpr uint32_t Reserved = 0, PixelsOffset = sizeof header, InfoSize = 40, Uncompressed = 0;
    const auto imageSize = static_cast<uint32_t>(image.m_Data.size());

    put(Signature);
    // The size of the whole file: 32 x 32 pixels of 4 bytes give 58 + 4096 = 4154.
    put(PixelsOffset + imageSize);
    put(Reserved);
    put(PixelsOffset);

    put(InfoSize);
    put(int32_t{image.m_nWidth});
    put(int32_t{image.m_nHeight});
    put(Planes);
    put(static_cast<uint16_t>(image.m_nBitsPerPixel));
    put(Uncompressed);
    put(imageSize);
    return header;
}

} // namespace

int CImageInfo::LoadFromFile(const char* file)
{
    if (!file)
        return StreamResult::Failed;

    const THostStream stream = AllocateHostStream();
    if (const int result = stream->OpenStream(file, OpenFlag::ForLoading))
    {
        ReportRunError(Va("Image Load Failure \"%s\", code %d", file, result));
        return result;
    }

    const int readResult = Read(*stream, file);
    // Closed before either result is looked at, so a failed read closes the stream too. The read's
    // error takes precedence over the close's.
    const int closeResult = stream->CloseStream();
    if (readResult != StreamResult::Ok)
        return readResult;
    if (closeResult != StreamResult::Ok)
        ReportRunError(Va("Failure to load text source from file '%s', code %d", file, closeResult));
    return closeResult;
}

int CImageInfo::Read(CAdvIOStream& stream, const char* file)
{
    *this = {};
    m_Name = file;
    if (const int result = stream.ReadWhole(m_Data))
    {
        ReportRunError(Va("Failure to load text source from stream, code %d", result));
        return result;
    }
    if (m_Data.size() < TgaHeaderSize)
    {
        ReportRunError(Va("Image Load Failure \"%s\", %s", file, m_Data.empty() ? "zero size" : "short header"));
        return StreamResult::Failed;
    }

    CByteReader header(m_Data);
    header.Skip(TgaSizeOffset);
    m_nWidth = header.Read<uint16_t>();
    m_nHeight = header.Read<uint16_t>();
    m_nBitsPerPixel = header.Read<uint8_t>();
    // Rows have no padding: 100 pixels of 24 bits take 300 bytes.
    m_nRowSize = m_nWidth * m_nBitsPerPixel / 8;
    return StreamResult::Ok;
}

TColor32 CImageInfo::GetPixel(const TPoint2D& p) const
{
    if (p.x < 0 || p.x >= m_nWidth || p.y < 0 || p.y >= m_nHeight)
        return 0;

    const uint64_t rowFromBottom = m_nHeight - 1 - p.y;
    // Counts on the pixels starting right behind the header, bottom row first. With 4 x 2 pixels
    // of 24 bits, (1, 0) lies one row up from the bottom: 18 + 1 * 12 + 3 = 33.
    const uint64_t offset = TgaHeaderSize + rowFromBottom * m_nRowSize + m_nBitsPerPixel * p.x / 8;
    // The header may promise more rows than the file holds.
    if (offset >= m_Data.size())
        return 0;

    CByteReader pixel(m_Data);
    pixel.Skip(static_cast<size_t>(offset));
    const int blue = pixel.Read<uint8_t>();
    const int green = pixel.Read<uint8_t>();
    const int red = pixel.Read<uint8_t>();
    return PackARGB(0, red, green, blue);
}

int TUncompressedImageInfo::SaveAsBitMap(const char* file) const
{
    const TBitmapHeader header = MakeBitmapHeader(*this);
    std::string bytes(reinterpret_cast<const char*>(header.data()), header.size());
    // A negative size would turn into a huge unsigned one, hence the clamping to 0.
    bytes.reserve(header.size() + static_cast<size_t>(std::max(m_nHeight, 0)) * std::max(m_nRowSize, 0));
    // A positive height in a BMP header means that the bottom row comes first, so the rows are
    // turned over.
    for (int row = m_nHeight - 1; row >= 0; --row)
        bytes.append(reinterpret_cast<const char*>(m_Data.data() + row * m_nRowSize), m_nRowSize);
    const EFileReplacement result = ReplaceFileThroughEngine(file, bytes);
    if (result == EFileReplacement::Unreadable)
        TulleConsolePrint("%s", UnreadableFileMessage(file));
    return result == EFileReplacement::Replaced ? 0 : -1;
}
