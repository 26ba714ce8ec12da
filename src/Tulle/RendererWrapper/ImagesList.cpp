/*
 * Keeps the images that controls look up by id, and manages the one library shared by all forms.
 * Registration either takes the caller's id or draws one from a counter, then has the renderer
 * wrapper create the image. `InitializeSharedImagesLib` has to run before shared lookups can find
 * anything.
 */
#include "Tulle/RendererWrapper/ImagesList.h"

#include "Tulle/GUIShared/FindLast.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

namespace
{

struct TSharedImage
{
    const char* file;
    TImageListImageID id;
};

constexpr TSharedImage SystemButtonImages[] = {
    {"textures/GUI/sys_bt_close", SysButtonCloseImage},
    {"textures/GUI/sys_bt_minimize", SysButtonMinimizeImage},
    {"textures/GUI/sys_bt_maximize", SysButtonMaximizeImage},
    {"textures/GUI/sys_bt_normalize", SysButtonNormalizeImage},
    {"textures/GUI/sys_bt_qwestion", SysButtonHelpImage},
};

} // namespace

// Null means that the id is the caller's own and not a request for an automatic one.
int* CImagesList::FindIDCounter(int id)
{
    switch (id)
    {
    case AutoImageID:
        return &m_nNextID;
    case AutoImageID400:
        return &m_nNextID400;
    case AutoImageID1000:
        return &m_nNextID1000;
    default:
        return nullptr;
    }
}

CImage* CImagesList::RegisterImage(int& id, const char* file)
{
    int* counter = FindIDCounter(id);
    if (!counter && FindImage(id))
    {
        ReportRunError(Va("Registration of image '%s' aborted, id %d is already defined in the library", file, id));
        return nullptr;
    }
    // Tested before an id is drawn, so a library without a wrapper uses none up.
    if (!m_pRendererWrapper)
        return nullptr;

    // The first request with `AutoImageID` gets 1 and leaves the counter at 2. `Clear` does not
    // turn the counters back.
    if (counter)
        id = (*counter)++;
    return m_Images.emplace_back(m_pRendererWrapper->CreateImage(file, id)).get();
}

CImage* CImagesList::FindImage(int id) const
{
    return FindLastOwned(m_Images, [&](const CImage& image) { return image.m_nImageID == id; });
}

void InitializeSharedImagesLib(CRendererWrapper* wrapper)
{
    // This destroys the images, so pointers found earlier must be looked up again.
    if (g_pGUISharedImages)
        g_pGUISharedImages->Clear();
    else
        g_pGUISharedImages = MakeUnique<CImagesList>(EMemoryTag::Toolkit, wrapper);

    for (const auto& [file, id] : SystemButtonImages)
        g_pGUISharedImages->RegisterImage(file, id);
}

void FinalizeSharedImagesLib()
{
    g_pGUISharedImages.reset();
}

CImage* FindSharedImage(int id)
{
    return g_pGUISharedImages ? g_pGUISharedImages->FindImage(id) : nullptr;
}
