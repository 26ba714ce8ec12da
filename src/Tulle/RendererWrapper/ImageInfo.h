#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "shared/system/Memory.h"

#include <cstddef>

class CAdvIOStream;

/// An uncompressed true-colour TGA file, held whole so that its pixels can be read.
class CImageInfo
{
public:
    /// 0, or after a run error the stream's result or -1.
    int LoadFromFile(const char* file);

    /// 0x00RRGGBB, counted from (0, 0) at the top left; 0 outside the picture.
    TColor32 GetPixel(const TPoint2D& p) const;
    TPoint2D GetSize() const { return {m_nWidth, m_nHeight}; }
    const XStr& GetName() const { return m_Name; }

private:
    int Read(CAdvIOStream& stream, const char* file);

    TaggedVector<std::byte, EMemoryTag::Toolkit> m_Data;
    int m_nBitsPerPixel = 0;
    int m_nRowSize = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    XStr m_Name;
};

/// Raw pixels, the top row first.
struct TUncompressedImageInfo
{
    TaggedVector<std::byte, EMemoryTag::Toolkit> m_Data; ///< `m_nHeight` rows of `m_nRowSize` bytes.
    int m_nBitsPerPixel = 0;
    int m_nRowSize = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    TPoint2D m_HotSpot; ///< Of a cursor.

    /// Puts a BMP file in the file's place through the engine's files: 0, or -1 when it cannot be made or filled, and
    /// then a file that was there is left as it was.
    int SaveAsBitMap(const char* file) const;
};
