#pragma once

#include "Tulle/GUIShared/Str.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "shared/system/Color.h"

#include <cstdint>

/// An image's id in the shared library.
enum TImageListImageID : int32_t
{
    InvalidImageID = -1,

    // Each of these asks the library for the next id of the range that it opens.
    AutoImageID = 0,
    AutoImageID400 = 0x400,
    AutoImageID1000 = 0x1000,

    SysButtonCloseImage = 0x1001,
    SysButtonMinimizeImage = 0x1002,
    SysButtonMaximizeImage = 0x1003,
    SysButtonNormalizeImage = 0x1004,
    SysButtonHelpImage = 0x1005,
};

/// A picture and how it is shown. The host's derived class holds the pixels; this one never has any.
class CImage
{
public:
    explicit CImage(int id = InvalidImageID) : m_nImageID(id) {}
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    virtual ~CImage() = default;

    static void Register();

    void LoadFromFile(const char* name);
    /// Copies the shared library's image of that id, if there is one.
    void LoadFromID(int id);
    /// Takes over all but the id, and loads its own copy of the picture.
    void Assign(const CImage& other);
    void Clear();

    virtual bool Loaded() const { return false; }
    /// 0 if the host can load that picture, else -1.
    virtual int ValidateFile(const char* /*name*/) { return -1; }
    virtual int GetHandle() const { return -1; }
    virtual void SetHandle(int /*handle*/) {}

    int m_nImageID;

    TPoint2D size{32, 32};
    TPoint2D hot_spot{16, 16}; ///< The point that a pointer holds on its position.
    TStdAlign align;
    TColor32 color = ColorWhite;
    float angle = 0;
    CImageFileName file_name; ///< Set it through `LoadFromFile`.

protected:
    /// The host loads the picture that `file_name` names, and releases it.
    virtual void LoadImageA() {}
    virtual void UnLoadImage() {}
};

TYPE_NAME(CImage, "CImage");
TYPE_NAME(TImageListImageID, "TImageListImageID");
