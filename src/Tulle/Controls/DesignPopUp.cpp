/*
 * Builds the design-mode menu from a table whose rows tie a caption and a command code to the
 * field that keeps the item. After the base menu is ready, InitInstance walks the rows in order
 * and stores each new item in a weak reference. Rows further down read those same references to
 * find the item they lie under, so the table is both the menu's layout and its order of creation.
 */
#include "Tulle/Controls/DesignPopUp.h"

#include "Tulle/PropSystem/Reflection.h"

namespace
{

using namespace DesignCommand;

/// An item, the item it lies under when it is not the menu's own, and the field that keeps it.
struct TDesignItem
{
    TWeakRef<CMenuItem> CDesignPopUp::*kept;
    TWeakRef<CMenuItem> CDesignPopUp::*under;
    const char* caption;
    ECode code;
};

// A parent's row must stand above the rows under it: "Selection" has to be kept before "Select
// All" looks it up.
constexpr TDesignItem DesignItems[] = {
    {&CDesignPopUp::cut, nullptr, "Cut", Cut},
    {&CDesignPopUp::copy, nullptr, "Copy", Copy},
    {&CDesignPopUp::clear, nullptr, "Clear", Clear},
    {&CDesignPopUp::paste, nullptr, "Paste", Paste},
    {&CDesignPopUp::divider, nullptr, "-", None},
    {&CDesignPopUp::copy_to_desk_top, nullptr, "Copy To DeskTop", CopyToDeskTop},
    {&CDesignPopUp::selection, nullptr, "Selection", None},
    {&CDesignPopUp::select_all, &CDesignPopUp::selection, "Select All", SelectAll},
    {&CDesignPopUp::deselect, &CDesignPopUp::selection, "Deselect", Deselect},
    {&CDesignPopUp::selection_invert, &CDesignPopUp::selection, "Selection Invert", SelectionInvert},
    {&CDesignPopUp::z_order, nullptr, "Z Order", ZOrder},
    {&CDesignPopUp::bring_to_front, &CDesignPopUp::z_order, "Bring To Front", BringToFront},
    {&CDesignPopUp::send_to_back, &CDesignPopUp::z_order, "Send To Back", SendToBack},
    {&CDesignPopUp::custom, nullptr, "Custom", None},
};

} // namespace

void CDesignPopUp::Register()
{
    RegisterClass<CDesignPopUp>(Palette::None, ClassFlag::Control);
}

int CDesignPopUp::InitInstance()
{
    if (const int result = CPopUpMenu::InitInstance())
        return result;
    for (const TDesignItem& row : DesignItems)
    {
        // A null `under` puts the item in the menu itself. When the field that `under` names is
        // empty, the row is passed over and its own field is left unset.
        if (!row.under)
            this->*row.kept = AddItem(row.caption, row.code);
        else if (CMenuItem* under = this->*row.under)
            this->*row.kept = under->AddItem(row.caption, row.code);
    }
    if (CMenuItem* commands = custom)
        commands->CreateSubMenu();
    return 0;
}
