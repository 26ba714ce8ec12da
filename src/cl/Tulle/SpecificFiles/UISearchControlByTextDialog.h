#pragma once

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Dialogs/BaseDialog.h"

/// The design mode's question: a text, and where among the current menu's controls to look for it. The dialog only
/// asks; "Поиск" or Enter tells its parent, the game desk top, which searches and closes it. Closing frees it.
class CUISearchControlByTextDialog : public CBaseDialog
{
    REFLECTED_CLASS(CUISearchControlByTextDialog, CBaseDialog);

    /// Where the search looks, as the scope box offers it; the first is where it starts.
    static constexpr const char16_t* TextPropertiesScope = u"текстовые свойства";
    static constexpr const char16_t* AllPropertiesScope = u"все свойства";
    static constexpr const char16_t* NamesScope = u"названия элементов";
    static constexpr const char16_t* TypesScope = u"тип элементов";

    /// 325 by 110, its text centred both ways, on top, of the tools, neither sized by the user nor scrolled.
    CUISearchControlByTextDialog();

    /// Then the text box, the scope label and box, and the two buttons; -1 when one of them cannot be made.
    int InitInstance() override;

    /// `HandleMouseEvent`, and the base's click when that leaves it.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// `HandleKeyboardEvent`, and the base's handling when that leaves it.
    THandlerResult SomeControlKeyPress(CKeyboardEvent* event) override;

    /// Enter from a control inside the dialog searches, Escape closes it; anything else is not handled.
    THandlerResult HandleKeyboardEvent(CKeyboardEvent* event);
    /// A click on the search button searches, one on the cancel button closes; anything else is not handled. The two
    /// buttons are bound to it.
    THandlerResult HandleMouseEvent(CMouseEvent* event);
    /// Asks the parent to search: the search event from the dialog, climbing its parents.
    void SendSearchEvent();

    /// What was typed, and where to look for it; empty while the box is missing.
    [[nodiscard]] const char* GetSearchText() const;
    [[nodiscard]] const char* GetScope() const;

    TWeakRef<CImageButton> m_pSearchButton;
    TWeakRef<CImageButton> m_pCancelButton;
    TWeakRef<CComboBox> m_pTextBox;
    TWeakRef<CBaseControl> m_pScopeLabel;
    TWeakRef<CComboBox> m_pScopeBox;
};
