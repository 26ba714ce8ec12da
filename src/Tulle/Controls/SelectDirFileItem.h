#pragma once

#include "Tulle/Controls/ListItem.h"
#include "Tulle/GUIShared/Str.h"

#include <cstdint>

/// One entry of a directory browser: a folder or a file, as the folder listing reported it. Its caption is the name
/// without its extension, its first column the extension and, for a file, its second the size in bytes.
class CSelectDirFileItem : public CListItem
{
    REFLECTED_CLASS(CSelectDirFileItem, CListItem);

    /// Without a header band.
    CSelectDirFileItem();

    [[nodiscard]] bool IsFolder() const;

    uint32_t m_dwAttributes = 0; ///< The listing's attribute bits; `platform::FolderAttribute` marks a folder.
    XStr m_Name;                 ///< The whole name, without its folder.
};
