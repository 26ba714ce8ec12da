#pragma once

#include "Tulle/RendererWrapper/Image.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/Memory.h"

#include <memory>

class CRendererWrapper;
struct TUncompressedImageInfo;

/// A plain pointer for a host that moves it itself. It shows a shared image, or the picture of a system cursor.
class CMousePointer
{
public:
    virtual ~CMousePointer() = default;

    /// The flag is for the host: `DrawPointer` does not ask it.
    void Hide() { m_bHidden = true; }
    void Show() { m_bHidden = false; }
    bool IsHidden() const { return m_bHidden; }
    void SetPosition(const TPoint2D& position) { m_Position = position; }
    /// A derived pointer's chance to move or animate, once a frame.
    virtual void Update() {}
    void DrawPointer(CRendererWrapper* wrapper) const;

    /// Shows an image of the shared library; one that it lacks is a run error.
    void SetMousePointer(int id);
    /// False when the cursor's pixels cannot be read.
    bool SetFromHWPointer(platform::THCursor cursor);
    CImage* GetImage() const { return m_pImage; }

    /// Despite its name, whether the shared library holds an image of that id.
    static bool IsInvalidMousePointerHandle(int id);
    /// Reads a cursor as 32-bit pixels, black ones being transparent: 0 or -1.
    static int GetDataFromHMP(platform::THCursor cursor, TUncompressedImageInfo& info);
    /// Always -1: cursor files are read by the system only.
    static int LoadPointerEx(const char* name, TUncompressedImageInfo& info);

private:
    struct TMPCashe
    {
        platform::THCursor m_hCursor;
        std::unique_ptr<CImage> m_pImage;
    };

    CImage* FindInCashe(platform::THCursor cursor) const;
    CImage* AddToCashe(platform::THCursor cursor);

    TPoint2D m_Position;
    CImage* m_pImage = nullptr;
    bool m_bHidden = false;
    int m_nImageID = 1;
    TaggedVector<TMPCashe, EMemoryTag::Toolkit> m_Cashe;
};
