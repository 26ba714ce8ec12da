/*
 * Plays chosen transitions over the current menu form, so that they can be watched, paused and
 * scrubbed from the inspector. Arming collects the transitions, backs up the form's control values
 * and sets a desk top flag, which is the only record that a run is on. Each frame then turns the
 * time, from the timer or the slider, into a factor and blends the controls' properties by it. The
 * run ends when another form becomes current, and the backed-up values return if the armed form
 * still exists. Whoever changes the selection must keep backup and restore in pairs.
 */
#include "cl/Tulle/ui_support/UITransitionsTrial.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/EventSystem/Events.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/Transition.h"
#include "cl/ui/controls/Control.h"
#include "cl/ui/controls/UIEvent.h"
#include "shared/system/Numeric.h"
#include "shared/templates/StaticString.h"

#include <algorithm>

namespace
{
// The slider's steps for a whole run. `HandleSliderChange` turns them back with its 0.01, so the
// two must change together.
constexpr int SliderRange = 100;

CForm* CurrentForm()
{
    return g_pFM ? g_pFM->GetCurrentForm() : nullptr;
}

bool HasForm(const CForm* form)
{
    // Only addresses are compared and `form` is never read, so a pointer to a form already
    // destroyed may be asked about.
    return form && g_pFM &&
           std::ranges::any_of(g_pFM->GetForms(), [form](const auto& held) { return held.get() == form; });
}

bool IsPressed(const CBaseControl* control)
{
    return control && control->state_flags.Has(EControlState::MousePressed);
}

/// Whether `node` is `ancestor` or lies under it.
bool IsWithin(const CBaseControl* node, const CBaseControl* ancestor)
{
    for (const CBaseControl* up = node; up; up = up->parent)
    {
        if (up == ancestor)
            return true;
    }
    return false;
}

/// The transition row that holds the selected row of the tree, the selected row itself left out.
CTransitionInfoTreeNode* TransitionAbove(const CTreeView& tree)
{
    const CTreeNode* selected = tree.GetSelectedNode();
    for (CBaseControl* up = selected ? selected->parent : nullptr; up; up = up->parent)
    {
        // The climb ends at the tree or at the first parent that is no tree node, so controls
        // around the tree are never taken for rows.
        if (Cast<CTreeView>(up) || !Cast<CTreeNode>(up))
            return nullptr;
        if (auto* transition = Cast<CTransitionInfoTreeNode>(up))
            return transition;
    }
    return nullptr;
}
} // namespace

CUITransitionsTrial::CUITransitionsTrial()
{
    m_Timer.Init();
}

CUITransitionsTrial::~CUITransitionsTrial()
{
    // A trial destroyed during a run would otherwise leave the form with blended values and the
    // desk top flag set.
    End();
}

bool CUITransitionsTrial::IsArmed() const
{
    return g_dwDeskTopStateFlags.Has(EDeskTopState::TransitionsTest);
}

bool CUITransitionsTrial::DrawsAfterFrame() const
{
    const CImageButton* button = m_Parts.drawOrder.Get();
    return button && button->state_flags.Has(EControlState::Down);
}

CForm* CUITransitionsTrial::ArmedForm() const
{
    // `m_pArmedOn` can outlive its form, so code that means to use the form asks here and gets
    // null once the form manager no longer lists it.
    return HasForm(m_pArmedOn) ? m_pArmedOn : nullptr;
}

void CUITransitionsTrial::Rewind(bool paused)
{
    m_Timer.Init();
    if (paused)
        m_Timer.Pause();
}

void CUITransitionsTrial::Restore(bool wasArmed, CForm* form)
{
    // The reset relies on the backup made at arming, so it is done only for a form that was armed.
    if (wasArmed && form)
        form->ResetControlsPropertys();
}

void CUITransitionsTrial::End()
{
    if (!IsArmed())
        return;
    g_dwDeskTopStateFlags.Clear(EDeskTopState::TransitionsTest);
    // Must come before `m_pArmedOn` is cleared, since `ArmedForm` finds the form through it.
    Restore(true, ArmedForm());
    m_pArmedOn = nullptr;
    m_Selected.Clear();
    m_fLength = 0;
    Rewind(true);
    m_fTime = 0;
    ShowStatus();
}

void CUITransitionsTrial::UpdateSelectedTransitions(CBaseControl* sender, int code)
{
    // This and the armed form are read first, because the flag is cleared right below and
    // `m_pArmedOn` is overwritten at the end. The choice between restoring and backing up depends
    // on the old state.
    const bool wasArmed = IsArmed();
    CForm* const armedOn = ArmedForm();
    g_dwDeskTopStateFlags.Clear(EDeskTopState::TransitionsTest);

    CForm* const form = CurrentForm();
    if (!form || !sender || code == -1)
    {
        // The chosen transitions may belong to a form that is going: none stays chosen while no run is armed.
        m_Selected.Clear();
        Restore(wasArmed, armedOn);
        m_pArmedOn = nullptr;
        return;
    }

    m_Selected.Clear();
    Collect(*form);
    ShowStatus();

    const bool armed = !m_Selected.IsEmpty();
    // When the same form stays armed, its values are neither restored nor backed up again. A
    // second backup would store the blended values in place of those from before the run.
    if (wasArmed && (!armed || armedOn != form))
        Restore(true, armedOn);
    if (armed)
    {
        g_dwDeskTopStateFlags.Set(EDeskTopState::TransitionsTest);
        if (!wasArmed || armedOn != form)
            form->BackUpControlsPropertys();
    }
    m_pArmedOn = armed ? form : nullptr;

    // Comes after `Collect`, as the length is that of the transitions just chosen.
    UpdateTransitionsTestMaxTime();
    // A changed choice starts paused at time 0, so the next frame shows the start of the
    // transitions and waits for Play.
    Rewind(true);
    m_fTime = 0;
}

void CUITransitionsTrial::Collect(CForm& form)
{
    const CFormsInfoTreeNode* root = m_Parts.formsRoot.Get();
    const CFormInfoTreeNode* formNode = root ? root->Get_FormNode(&form) : nullptr;
    if (!formNode || formNode->m_pForm != &form)
        return;
    const CTreeView* formsTree = m_Parts.formsTree.Get();
    const CTreeNode* selected = formsTree ? formsTree->GetSelectedNode() : nullptr;
    // A selected row outside the current form's node chooses nothing, even if that form has ticked
    // transitions. With no row selected the ticks still count.
    if (selected && !IsWithin(selected, formNode))
        return;

    const CBaseControl* transitions = formNode->FindWindowByCaption("Transitions", nullptr);
    if (!transitions || CountChildsOf<CTreeNode>(*transitions) == 0)
        return;

    CTransitionInfoTreeNode* chosen = nullptr;
    // The walk's order is also the order in which `Apply` runs: where two transitions set the same
    // property, the one added later wins.
    for (CTransitionInfoTreeNode& node : TChildsOf<CTransitionInfoTreeNode>(*transitions, EChildOrder::LastToFirst))
    {
        if (&node == selected)
            chosen = &node;
        if (node.check_state == TCheckBoxState::Checked && node.m_pTransition)
            m_Selected.AddItem(node.m_pTransition);
    }
    // Ticks go before the selected row: with two rows ticked and a third selected, the two are
    // played. The selected transition, and after it the one enclosing the active tree's selected
    // row, serve only when nothing is ticked.
    if (!m_Selected.IsEmpty())
        return;

    if (!chosen)
    {
        const CTreeView* tree = ActiveTree();
        if (!tree)
            return;
        chosen = TransitionAbove(*tree);
    }
    if (chosen && chosen->m_pTransition)
        m_Selected.AddItem(chosen->m_pTransition);
}

CTreeView* CUITransitionsTrial::ActiveTree() const
{
    const CPageControl* pages = m_Parts.pages.Get();
    const CPageControlPage* active = pages ? pages->GetActivePage() : nullptr;
    if (active && active == m_Parts.formsPage.Get())
        return m_Parts.formsTree.Get();
    if (active && active == m_Parts.selectedPage.Get())
        return m_Parts.selectedTree.Get();
    // Null on any other page, which also makes `Think` hide the bottom bar.
    return nullptr;
}

void CUITransitionsTrial::ShowStatus()
{
    CStatusBar* status = m_Parts.statusBar.Get();
    if (!status)
        return;
    CStaticString<64> text;
    text.Format("Selected [%d] Transitions", m_Selected.Count());
    status->text.text = text.c_str();
}

void CUITransitionsTrial::OnTreeNodeCheckStateChanged(CBaseControl* node)
{
    if (Cast<CTransitionInfoTreeNode>(node))
        UpdateSelectedTransitions(node, -1);
}

void CUITransitionsTrial::UpdateTransitionsTestMaxTime()
{
    // The length is stored, not worked out each frame, so a change to a duration takes effect only
    // when this is called again.
    m_fLength = inspector::LongestDuration(m_Selected);
}

THandlerResult CUITransitionsTrial::HandleMouseClick(CMouseEvent* event)
{
    if (!event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return THandlerResult::Handled;

    const CBaseControl* clicked = event->cn_mouse_clicked_at;
    if (!clicked)
        return THandlerResult::Handled;
    // Play starts from the beginning each time. `m_fTime` needs no reset here, because a running
    // timer overwrites it in `Think`.
    if (clicked == m_Parts.play.Get())
        Rewind(false);
    else if (clicked == m_Parts.pause.Get())
    {
        if (m_Timer.m_bPaused)
            m_Timer.Resume();
        else
            m_Timer.Pause();
    }
    else if (clicked == m_Parts.stop.Get())
    {
        // Stop ends the playing but not the run: the flag stays set and `Think` goes on holding
        // the controls at their start values.
        Rewind(true);
        m_fTime = 0;
    }
    else if (clicked == m_Parts.restore.Get())
    {
        if (CForm* form = CurrentForm())
            form->ResetControlsPropertys();
    }
    return THandlerResult::Handled;
}

bool CUITransitionsTrial::ScrollerHeld() const
{
    const CScrollBar* slider = m_Parts.slider.Get();
    return slider && IsPressed(slider->scroller.Get());
}

void CUITransitionsTrial::HandleSliderChange()
{
    const CScrollBar* slider = m_Parts.slider.Get();
    // Only a scroller held by the mouse counts. `Think` moves the slider itself while playing, and
    // taking that for a user's drag would pause the run.
    if (!slider || !ScrollerHeld())
        return;
    m_Timer.Pause();
    // With a length of 2, a maximum of 100 and a value of 25 this gives 2 - 75 * 0.01 * 2 = 0.5.
    // The paused timer keeps `Think` from overwriting it.
    m_fTime = m_fLength - static_cast<float>(slider->max - slider->value) * 0.01f * m_fLength;
}

void CUITransitionsTrial::Think()
{
    const bool armed = IsArmed();
    if (CBaseControl* bar = m_Parts.bottomBar.Get())
    {
        // The bar is settled before the return for an unarmed trial, or it would stay visible
        // after a run ends.
        const bool onPage = ActiveTree() != nullptr;
        bar->ChangeState(EControlState::Hidden, !(armed && onPage));
    }
    if (!armed)
        return;
    // The chosen transitions are the armed form's: another current form ends the run, which gives that form its
    // values back, rather than playing them over the other form's controls of the same names.
    if (CurrentForm() != m_pArmedOn)
    {
        End();
        return;
    }

    // While paused, `m_fTime` keeps what Stop or the slider gave it.
    if (!m_Timer.m_bPaused)
    {
        m_Timer.Poll(0);
        m_fTime = m_Timer.m_fTime;
    }
    // The last frame mostly overshoots: at a length of 2 a time of 2.03 becomes 2, so the factor
    // ends at exactly 1 and the end values stay shown.
    if (m_fTime > m_fLength)
    {
        m_fTime = m_fLength;
        m_Timer.Pause();
    }

    // Guards the division for transitions without a duration. The time was already cut to 0 above,
    // so the factor is 0 too.
    const float factor = m_fLength == 0 ? m_fTime : m_fTime / m_fLength;
    if (const CForm* form = CurrentForm())
        Apply(*form, factor);

    CScrollBar* slider = m_Parts.slider.Get();
    // A scroller in the user's hand is left alone, or it would be pulled back under the pointer at
    // each frame.
    if (slider && !ScrollerHeld())
    {
        slider->min = 0;
        slider->max = SliderRange;
        slider->value = ToInt(factor * SliderRange);
    }
}

void CUITransitionsTrial::Apply(const CForm& form, float factor)
{
    for (const CTransition* transition : m_Selected)
    {
        for (const CAction* action : transition->m_Actions)
        {
            if (!action || action->m_ElementAsRead.IsEmpty())
                continue;
            // Controls are looked up by name each frame and no pointer to them is kept, so one
            // removed during a run is simply skipped.
            CControl* control = form.FindControl(true, action->m_ElementAsRead.c_str());
            if (!control)
                continue;
            for (int i = 0; i < action->m_From.Count(); ++i)
            {
                const CProperty& from = action->m_From[i];
                const CProperty* to = action->m_To.FindProperty(from.GetName(), true);
                // A property moves only if the start values, the end values and the control itself
                // all have it under the same name.
                if (CProperty* property = to ? control->m_Props.FindProperty(from.GetName(), true) : nullptr)
                    property->Lerp(factor, from, *to);
            }
        }
    }
}

void CUITransitionsTrial::DrawTransitionsTest()
{
    const CForm* form = CurrentForm();
    // The chosen transitions belong to the armed form, so they are not touched while another form
    // is current. This can run before `Think` has ended such a run.
    if (!IsArmed() || !form || form != m_pArmedOn)
        return;

    const CUIEvent draw(UIE_DRAW);
    for (const CTransition* transition : m_Selected)
    {
        // The list is per transition: a control named by two actions of one transition is drawn
        // once, but a second transition that names it draws it again.
        m_DrawList.Clear();
        for (const CAction* action : transition->m_Actions)
        {
            if (!action || action->m_ElementAsRead.IsEmpty())
                continue;
            CControl* control = form->FindControl(true, action->m_ElementAsRead.c_str());
            if (control && !m_DrawList.Contains(control))
                m_DrawList.AddItem(control);
        }
        for (CControl* control : m_DrawList)
            control->Post(draw);
        // Emptied at once, so that no pointer to a control is left in the member between frames.
        m_DrawList.Clear();
    }
}
