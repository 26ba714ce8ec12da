/*
 * Ties toolkit images to engine textures, with a handle that frees what it loaded before loading
 * anew and on destruction.
 */
#include "cl/Tulle/EngineBinding/CustomImage.h"

#include "Tulle/Sys/HostServices.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <utility>

void CTextureHandle::Load(const char* name)
{
    Free();
    if (const int texture = gm->pDraw2D->LoadTexture(name); IsHostHandle(texture))
        m_hTexture = texture;
}

void CTextureHandle::Free()
{
    // The handle is reset before the engine is called, so a second Free does nothing.
    if (IsLoaded())
        gm->pDraw2D->FreeTexture(std::exchange(m_hTexture, NoHandle));
}

void CCustomImage::LoadImageA()
{
    UnLoadImage();
    if (file_name.IsEmpty())
        return;

    m_Texture.Load(file_name.c_str());
    if (!Loaded())
        ReportRunError(Va("CImage::LoadFromFile( '%s' ) - load failure", file_name));
}

int CCustomImage::ValidateFile(const char* name)
{
    // The temporary handle loads the file as a trial and frees the texture at once.
    return CTextureHandle(name).IsLoaded() ? 0 : -1;
}
