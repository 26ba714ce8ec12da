/*
 * Shows either a shared library image or a copy of a system cursor, and paints it at the stored
 * position. A system cursor is read as pixels, written to a bitmap and loaded back through the
 * host, then kept under its handle so that this happens once per cursor. `m_pImage` owns nothing:
 * it points into the shared library or into `m_Cashe`.
 */
#include "Tulle/RendererWrapper/MousePointer.h"

#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/ByteReader.h"

#include <algorithm>

namespace
{

constexpr int HalfImageSize = 32;
constexpr int CrossArm = 20;
constexpr int BytesPerPixel = sizeof(TColor32);

} // namespace

void CMousePointer::DrawPointer(CRendererWrapper* wrapper) const
{
    wrapper->Reset();
    // The rectangle reaches 32 pixels from the position to each side, whatever the image's own
    // size and hot spot are.
    if (m_pImage)
        wrapper->DrawImage(m_pImage, TRect2D::At(m_Position, {}).Expand(HalfImageSize), ColorWhite, WholeImage);

    if (!g_dwDeskTopStateFlags.Has(EDeskTopState::PointerCross))
        return;
    const TColor32 color = wrapper->GetSelectionColor();
    // At (100, 100) the lines run from (80, 100) to (120, 100) and from (100, 80) to (100, 120).
    for (const TPoint2D arm : {TPoint2D(CrossArm, 0), TPoint2D(0, CrossArm)})
    {
        wrapper->MoveTo(m_Position - arm);
        wrapper->LineTo(m_Position + arm, color);
    }
}

void CMousePointer::SetMousePointer(int id)
{
    // The id alone is not enough to skip the lookup: it starts as 1 while there is no image yet,
    // and it is also kept after a failed lookup, which a later call may repeat.
    if (!g_pGUISharedImages || (id == m_nImageID && m_pImage))
        return;

    m_nImageID = id;
    m_pImage = FindSharedImage(id);
    if (!m_pImage)
        ReportRunError("(Tulle) failure to set mouse pointer, invalid shared GUI image hendle passed.");
}

bool CMousePointer::SetFromHWPointer(platform::THCursor cursor)
{
    // Forgets the shared id, so that asking for the same shared image afterwards is not mistaken
    // for no change.
    m_nImageID = InvalidImageID;
    CImage* image = FindInCashe(cursor);
    if (!image)
        image = AddToCashe(cursor);
    // On failure the former image stays on show.
    if (image)
        m_pImage = image;
    return image != nullptr;
}

CImage* CMousePointer::FindInCashe(platform::THCursor cursor) const
{
    const auto found = std::ranges::find(m_Cashe, cursor, &TMPCashe::m_hCursor);
    return found == m_Cashe.end() ? nullptr : found->m_pImage.get();
}

CImage* CMousePointer::AddToCashe(platform::THCursor cursor)
{
    TUncompressedImageInfo pixels;
    if (GetDataFromHMP(cursor, pixels) != 0 || pixels.SaveAsBitMap("cursors/tmp.bmp") != 0)
        return nullptr;

    std::unique_ptr<CImage> image = g_GUIImports.CreateImage(nullptr);
    if (!image)
        return nullptr;
    // The next new cursor overwrites this same file, so the picture has to be loaded now.
    image->LoadFromFile("cursors/tmp");
    // Set after loading, from the cursor itself, in place of the defaults of 32 x 32 and (16, 16).
    image->size = {pixels.m_nWidth, pixels.m_nHeight};
    image->hot_spot = pixels.m_HotSpot;
    // The vector may move its entries as it grows, but the images stay where they are, so
    // `m_pImage` remains valid.
    m_Cashe.push_back({cursor, std::move(image)});
    return m_Cashe.back().m_pImage.get();
}

bool CMousePointer::IsInvalidMousePointerHandle(int id)
{
    return FindSharedImage(id) != nullptr;
}

int CMousePointer::GetDataFromHMP(platform::THCursor cursor, TUncompressedImageInfo& info)
{
    info = {};
    IWindowSystem& system = platform::GetWindowSystem();
    const std::optional<platform::TCursorShape> shape = system.GetCursorShape(cursor);
    if (!shape)
        return -1;

    TaggedVector<TColor32, EMemoryTag::Toolkit> colors(shape->width * shape->height);
    if (!system.ReadCursorPixels(cursor, colors))
        return -1;

    // The pixel data is left empty here and sized below: 32 x 32 pixels give rows of 128 bytes and
    // 4096 bytes in all.
    info = {.m_nBitsPerPixel = 8 * BytesPerPixel,
            .m_nRowSize = shape->width * BytesPerPixel,
            .m_nWidth = shape->width,
            .m_nHeight = shape->height,
            .m_HotSpot = {shape->hotSpot.x, shape->hotSpot.y}};
    info.m_Data.resize(colors.size() * BytesPerPixel);
    // Just the value 0 stays transparent; any other colour gets the alpha bits set. Little-endian
    // order puts blue first, as BMP expects.
    for (size_t i = 0; i < colors.size(); ++i)
        StoreLittleEndian<TColor32>(&info.m_Data[i * BytesPerPixel], colors[i] == 0 ? 0 : colors[i] | ColorAlphaMask);
    return 0;
}

int CMousePointer::LoadPointerEx(const char*, TUncompressedImageInfo&)
{
    return -1;
}
