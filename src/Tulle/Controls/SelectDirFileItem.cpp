/*
 * Registers the directory browser's entry under no palette, and tells a folder from a file by the
 * listing's attribute bits alone.
 */
#include "Tulle/Controls/SelectDirFileItem.h"

#include "Tulle/PropSystem/Reflection.h"
#include "shared/platform/Folders.h"

void CSelectDirFileItem::Register()
{
    RegisterClass<CSelectDirFileItem>(Palette::None, ClassFlag::Control);
}

CSelectDirFileItem::CSelectDirFileItem()
{
    draw_flags.Clear(EControlDraw::Header);
}

bool CSelectDirFileItem::IsFolder() const
{
    return (m_dwAttributes & platform::FolderAttribute) != 0;
}
