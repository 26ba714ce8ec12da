#include "Tulle/RendererWrapper/Image.h"

#include "Tulle/RendererWrapper/ImagesList.h"
#include "shared/system/Text.h"

void CImage::LoadFromFile(const char* name)
{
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
    file_name.Clear();
    UnLoadImage();
}
