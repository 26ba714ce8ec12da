/*
 * Registers pointer shapes, chooses the current one and keeps the system's cursor in step with it.
 * A shape is found by id or by normalised name, and is then applied at once or left pending for
 * `Think`, which also settles visibility. `GetPosition` reads the system's position and `Draw`
 * uses the stored one, so the position should be refreshed before drawing. `m_Cursors` owns the
 * shapes, while the applied and pending pointers refer into it.
 */
#include "Tulle/RendererWrapper/MousePointerEx.h"

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/RendererWrapper/MousePointer.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/platform/CodePage.h"

#include <algorithm>

using platform::GetWindowSystem;

namespace
{

constexpr const char* DefaultCursorFile = "cursor.cur";
constexpr const char* FallbackImage = "textures/system/arrow";
constexpr int MaxDisplayCountSteps = 1000;

// Tries two files, then the system's arrow, then whatever cursor is current. The host's flag
// decides whether the common default file or the shape's own file goes first.
bool LoadCursor(TMPCasheStruct& shape)
{
    const char* first = DefaultCursorFile;
    const char* second = shape.m_Name.c_str();
    if (!g_GUIImports.bDefaultCursorFirst)
        std::swap(first, second);

    IWindowSystem& system = GetWindowSystem();
    shape.m_hCursor = system.LoadCursorFile(first);
    if (!shape.m_hCursor)
        shape.m_hCursor = system.LoadCursorFile(second);
    // Must be settled before the fallbacks below, since a cursor from there belongs to the system
    // and must not be freed with the shape.
    shape.m_bOwnsCursor = shape.m_hCursor != nullptr;

    if (!shape.m_hCursor)
        shape.m_hCursor = system.GetArrowCursor();
    if (!shape.m_hCursor)
        shape.m_hCursor = system.GetCurrentCursor();
    return shape.m_hCursor != nullptr;
}

/// The host loads images from files only, so the cursor's pixels go through a bitmap, which later runs find again.
void LoadCursorImage(TMPCasheStruct& shape)
{
    CImage& image = *shape.m_pImage;
    TUncompressedImageInfo pixels;
    if (CMousePointer::GetDataFromHMP(shape.m_hCursor, pixels) != 0)
    {
        // Without pixels there is no measured size or hot spot either, so the image keeps its
        // defaults.
        image.LoadFromFile(FallbackImage);
        return;
    }

    IFSWrapper& files = *g_GUIImports.pFileSystem;
    const XStr picture = Va("cursors/%s", shape.m_Name.GetName(false));
    const XStr bitmap = Va("%s.bmp", picture);
    // A bitmap that is already there is used as it is and not written again, so a changed cursor
    // file shows its new picture only once the old bitmap is gone.
    if (files.FileExists(bitmap.c_str()) || pixels.SaveAsBitMap(bitmap.c_str()) == 0)
        image.LoadFromFile(picture.c_str());
    image.size = {pixels.m_nWidth, pixels.m_nHeight};
    image.hot_spot = pixels.m_HotSpot;
}

template <class Shapes, class Predicate>
TMPCasheStruct* FindShape(const Shapes& shapes, Predicate matches)
{
    const auto found = std::ranges::find_if(shapes, [&](const auto& shape) { return matches(*shape); });
    return found == shapes.end() ? nullptr : found->get();
}

} // namespace

TMPCasheStruct::TMPCasheStruct() : m_pImage(g_GUIImports.CreateImage(nullptr)) {}

TMPCasheStruct::~TMPCasheStruct()
{
    if (m_bOwnsCursor)
        GetWindowSystem().FreeCursor(m_hCursor);
}

// Gives spellings of one path a common form: "Cursors/Hand.CUR" becomes "cursors\hand.cur". Names
// are stored and looked up in this form, so both sides have to pass through here.
CFileName CMousePointerEx::GetCorrectedFileName(const char* name)
{
    CFileName corrected = name;
    corrected.StripChar(' ');
    std::ranges::replace(corrected, '/', '\\');
    platform::LowerAnsi({corrected.begin(), corrected.end()});
    return corrected;
}

TMPCasheStruct* CMousePointerEx::FindInfo(TMousePointerID id) const
{
    return FindShape(m_Cursors, [&](const TMPCasheStruct& shape) { return shape.m_nID == id; });
}

TMPCasheStruct* CMousePointerEx::FindInfo(const char* name) const
{
    const CFileName corrected = GetCorrectedFileName(name);
    return FindShape(m_Cursors, [&](const TMPCasheStruct& shape) { return shape.m_Name == corrected; });
}

TMPCasheStruct* CMousePointerEx::RegisterPointer(const char* file, TMousePointerID id)
{
    // With the default id this finds nothing, because no shape is stored under `None`.
    if (TMPCasheStruct* existing = FindInfo(id))
    {
        ReportRunError(Va("CMousePointerEx::RegisterPointer( \"%s\", %d )\n"
                          "Cursor with this ID already registred\n"
                          "Usin old cursor",
                          file, id));
        return existing;
    }

    auto shape = MakeUnique<TMPCasheStruct>(EMemoryTag::Toolkit);
    shape->m_Name = GetCorrectedFileName(file);
    // Shapes registered without an id all share `Custom`, so they can be told apart by name only;
    // a search for that id yields the first of them.
    shape->m_nID = id == TMousePointerID::None ? TMousePointerID::Custom : id;
    if (!LoadCursor(*shape))
    {
        ReportRunError(Va("Cursor \"%s\" not loaded", shape->m_Name));
        return nullptr;
    }
    // The host may have made no image. The shape is still registered then, but it has no picture
    // for software drawing.
    if (shape->m_pImage)
        LoadCursorImage(*shape);
    // Each shape has its own allocation, so the pointers handed out survive the growth of the
    // list.
    return m_Cursors.emplace_back(std::move(shape)).get();
}

bool CMousePointerEx::SetCursorID(TMousePointerID id, bool applyNow)
{
    return SetCursorInfo(FindInfo(id), applyNow);
}

bool CMousePointerEx::SetCursorName(const char* name, bool applyNow)
{
    const TMPCasheStruct* known = FindInfo(name);
    // An unknown name is registered on the spot, which loads files even if the shape is to be
    // applied later.
    return SetCursorInfo(known ? known : RegisterPointer(name), applyNow);
}

bool CMousePointerEx::SetCursorInfo(const TMPCasheStruct* info, bool applyNow)
{
    if (!info)
        return false;

    if (applyNow)
        ApplyCursor(*info);
    else
        m_pPendingInfo = info;
    return true;
}

void CMousePointerEx::ApplyCursor(const TMPCasheStruct& info)
{
    // Shapes can share a handle, such as the system's arrow. The system call is then skipped, but
    // the shape still changes for its id and picture.
    if (info.m_hCursor != GetAppliedCursor())
        GetWindowSystem().SetCurrentCursor(info.m_hCursor);
    m_pApplied = &info;
}

TPoint2D CMousePointerEx::GetPosition()
{
    const platform::TPointerPosition raw = GetWindowSystem().GetPointerPosition(m_hWnd);
    m_Position = {raw.x, raw.y};

    const CDeskTop* deskTop = g_pDeskTop;
    if (m_bClipToDeskTop && deskTop && g_GUIImports.bClipCursor)
    {
        // With an extent of 800, 805 becomes 799 and -3 becomes 0. Taking the maximum last makes
        // an extent of 0 give 0 and not -1.
        const auto clamp = [](int value, int extent) { return std::max(std::min(value, extent - 1), 0); };
        const TPoint2D inside{clamp(raw.x, deskTop->size.x), clamp(raw.y, deskTop->size.y)};
        // Moves the system's cursor only if it was outside. `SetPosition` also updates
        // `m_Position`, so the value returned is the corrected one.
        if (inside != m_Position)
            SetPosition(inside);
    }
    return m_Position;
}

void CMousePointerEx::SetPosition(const TPoint2D& position)
{
    m_Position = position;
    GetWindowSystem().SetPointerPosition(m_hWnd, {position.x, position.y});
}

void CMousePointerEx::Think()
{
    // Comes first, so that the comparison below already uses the new shape. The exchange empties
    // the pending pointer, and the request is carried out once.
    if (m_pPendingInfo)
        ApplyCursor(*std::exchange(m_pPendingInfo, nullptr));
    UpdateVisibility(m_bVisibleLo);

    IWindowSystem& system = GetWindowSystem();
    // The system's cursor may have been changed elsewhere since the last frame, so it is set again
    // whenever it differs.
    if (m_bHardware && system.GetCurrentCursor() != GetAppliedCursor())
        system.SetCurrentCursor(GetAppliedCursor());
}

void CMousePointerEx::UpdateVisibility(bool visible) const
{
    // In software mode the system's cursor is hidden whatever is asked, or two pointers would
    // show.
    SetHWDCursorVisibility(m_bHardware && visible);
}

bool CMousePointerEx::SetHWDCursorVisibility(bool visible)
{
    IWindowSystem& system = GetWindowSystem();
    if (system.IsCursorShowing() == visible)
        return true;

    // The counter can only be read by changing it, so it takes a step the wrong way first.
    system.CountCursorDisplay(!visible);
    int count = system.CountCursorDisplay(visible);
    // The cursor shows while the counter is 0 or more. Hiding from 0 goes to 1, back to 0, then to
    // -1, where the loop ends. The step limit keeps a counter that never crosses the threshold
    // from hanging the program.
    for (int step = 0; step < MaxDisplayCountSteps && (count >= 0) != visible; ++step)
        count = system.CountCursorDisplay(visible);
    return count == (visible ? 0 : -1);
}

void CMousePointerEx::Draw(CRendererWrapper* wrapper) const
{
    if (!wrapper)
        wrapper = g_pRendererWrapper;
    const CImage* image = m_pApplied ? m_pApplied->m_pImage.get() : nullptr;
    if (m_bHardware || !wrapper || !image)
        return;

    wrapper->Reset();
    // The hot spot, not the corner, lies on the position: at (100, 100) with a hot spot of (16,
    // 16), the picture's top left is (84, 84).
    wrapper->DrawImage(image, TRect2D::At(m_Position - image->hot_spot, image->size), ColorWhite, WholeImage);
}
