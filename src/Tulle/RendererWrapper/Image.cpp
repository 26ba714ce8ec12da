/*
 * Describes images to the property system and gives them their picture by file name, by shared id
 * or from another image. All three ways end in `LoadFromFile`, which leaves the actual loading to
 * the host's override of `LoadImageA`.
 */
#include "Tulle/RendererWrapper/Image.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/ImagesList.h"
#include "shared/system/Text.h"

void CImage::Register()
{
    // `file_name` is written through `LoadFromFile`, so setting that property also loads the
    // picture.
    RegisterStruct<CImage>()
        .Property<&CImage::size>("size")
        .Property<&CImage::hot_spot>("hot_spot")
        .Property<&CImage::align>("align")
        .Property<&CImage::color>("color", "TColor32")
        .Property<&CImage::angle>("angle")
        .Property<&CImage::file_name, &CImage::LoadFromFile>("file_name", "CImageFileName");
    RegisterEnum<TImageListImageID>({{"invalid", InvalidImageID},
                                     {"sys_bt_close", SysButtonCloseImage},
                                     {"sys_bt_minimize", SysButtonMinimizeImage},
                                     {"sys_bt_maximize", SysButtonMaximizeImage},
                                     {"sys_bt_normalize", SysButtonNormalizeImage},
                                     {"sys_bt_help", SysButtonHelpImage}});
}

void CImage::LoadFromFile(const char* name)
{
    // The name must be stored first, because `LoadImageA` takes no argument and finds it in
    // `file_name`.
    file_name = ViewOf(name);
    LoadImageA();
}

void CImage::LoadFromID(int id)
{
    if (id == InvalidImageID)
        return;
    if (const CImage* shared = FindSharedImage(id))
        Assign(*shared);
}

void CImage::Assign(const CImage& other)
{
    size = other.size;
    hot_spot = other.hot_spot;
    align = other.align;
    color = other.color;
    angle = other.angle;
    LoadFromFile(other.file_name.c_str());
}

void CImage::Clear()
{
    // The name is already empty when the host's `UnLoadImage` runs, so an override cannot look it
    // up there.
    file_name.Clear();
    UnLoadImage();
}
