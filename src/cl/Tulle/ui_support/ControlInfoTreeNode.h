#pragma once

#include "cl/Tulle/ui_support/ProperyGroupInfoTreeNode.h"

class CControl;
class CForm;
class CImageButton;

/// One control of a menu form: its type as the caption, its name as the value, green while the game desk top has it
/// selected, and its properties on expansion. Its row destroys it, selects it, and moves it in the drawing order.
class CControlInfoTreeNode : public CProperyGroupInfoTreeNode
{
    REFLECTED_CLASS(CControlInfoTreeNode, CProperyGroupInfoTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CControlInfoTreeNode;

    /// Then the row's green and the destroy, select and order buttons; -1 when one cannot be made.
    int InitInstance() override;
    /// Then, unless hidden or minimized, the selection colour, the name, and the select and order buttons at the right
    /// end of the caption column.
    void Think() override;

    /// Bound on the three buttons. Handled, also for what it does not know.
    virtual THandlerResult OnClick(CMouseEvent* event);

    TWeakRef<CImageButton> m_pDestroyButton;
    TWeakRef<CImageButton> m_pSelectButton;
    TWeakRef<CImageButton> m_pOrderButton;
    /// Owned by the form.
    CControl* m_pControl = nullptr;
    /// The form that holds the control; owned by the form manager.
    CForm* m_pForm = nullptr;
};
