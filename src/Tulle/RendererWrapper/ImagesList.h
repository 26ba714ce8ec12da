#pragma once

#include "Tulle/RendererWrapper/Image.h"
#include "shared/system/Memory.h"

#include <memory>

class CRendererWrapper;

/// A library of images by id. Controls copy from it and keep none of its images.
class CImagesList
{
public:
    explicit CImagesList(CRendererWrapper* wrapper) : m_pRendererWrapper(wrapper) {}

    /// An automatic id is replaced by the one drawn. An id of the caller's own that is taken is a run error.
    CImage* RegisterImage(int& id, const char* file);
    CImage* RegisterImage(const char* file, int id) { return RegisterImage(id, file); }

    /// The latest image of that id, or null.
    CImage* FindImage(int id) const;
    void Clear() { m_Images.clear(); }

private:
    int* FindIDCounter(int id);

    TaggedVector<std::unique_ptr<CImage>, EMemoryTag::Toolkit> m_Images;
    CRendererWrapper* m_pRendererWrapper;
    int m_nNextID = AutoImageID + 1;
    int m_nNextID400 = AutoImageID400 + 1;
    int m_nNextID1000 = AutoImageID1000 + 1;
};

/// The images that all forms share.
inline constinit std::unique_ptr<CImagesList> g_pGUISharedImages;

/// Makes the shared library, or empties it, and fills it with the pictures of the system buttons.
void InitializeSharedImagesLib(CRendererWrapper* wrapper);
void FinalizeSharedImagesLib();
/// Null too while there is no library.
CImage* FindSharedImage(int id);
