/*
 * Puts a stored selection back on the desk top. Undo and redo share one routine, which checks the
 * stored addresses against the controls that the forms hold now, replaces the selection and has
 * the desk top update its state.
 */
#include "cl/Tulle/SpecificFiles/ControlSelectionUndoItem.h"

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

#include <memory>

bool CControlSelectionUndoItem::DoUndo()
{
    return Select(m_Before);
}

bool CControlSelectionUndoItem::DoRedo()
{
    return Select(m_After);
}

bool CControlSelectionUndoItem::IsLive(const CControl* control)
{
    if (!control || !g_pFM)
        return false;
    for (const std::unique_ptr<CForm>& form : g_pFM->GetForms())
    {
        if (form->HasControl(control))
            return true;
    }
    return false;
}

bool CControlSelectionUndoItem::Select(const TPointerList<CControl>& controls)
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return false;
    TPointerList<CControl> live;
    for (CControl* control : controls)
    {
        if (IsLive(control))
            live.AddItem(control);
    }
    // With no stored control left the selection becomes empty, and the step still succeeds.
    deskTop->m_SelectedControls.Assign(live);
    deskTop->UpdateSelState(false);
    return true;
}
