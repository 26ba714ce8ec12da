#include "shared/system/FileContents.h"

#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"

#include <algorithm>

CFileContents::CFileContents(const char* path, EMemoryTag tag)
{
    IArdexFileSystem& files = *gm->pFileSystem;
    int file = files.Open(path, "rb");
    if (!file)
        return;
    const auto close = [&files](int* handle) { files.Close(handle); };
    const std::unique_ptr<int, decltype(close)> closer(&file, close);

    const int length = std::max(files.Length(file), 0);
    m_pText = MakeUniqueArray<char>(tag, static_cast<size_t>(length) + 1);
    m_nSize = std::clamp(files.Read(m_pText.get(), length, file), 0, length);
}
