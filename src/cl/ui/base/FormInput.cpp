/*
 * Turns the frame's mouse state and typed characters into control states, posted UI events, sounds
 * and script blocks. SetKeys must supply the last and the current key sets before
 * DetectMouseEvents runs, since presses and releases are differences between the two. The mouse
 * pass first settles whether the pointer is on a control, then lets that control handle the left
 * and right buttons. Clicks and characters meet in the focus: a click moves or drops it, and a
 * character goes to the focused control or, without one, is tried as a hotkey.
 */
#include "cl/ui/base/Form.h"

#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Format.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

namespace
{

constexpr uint32_t DoubleClickMilliseconds = 300;

void PostAtCursor(CControl& control, EUIEventCode code)
{
    const CFormManager::TCursor cursor = g_pFM->GetCursor();
    CUIEvent event(code);
    event.m_fX = cursor.x;
    event.m_fY = cursor.y;
    control.Post(event);
}

void PlayControlSound(const CControl& control, const char* property, const char* usualSound)
{
    if (!control.GetBool("sound_enable"))
        return;

    const char* sound = control.GetAnsi(property);
    // An empty property means the usual sound, not silence; silence takes "sound_enable" off.
    gm->pSound->PlayMenuSound(*sound ? sound : usualSound);
}

/// The property that names the block which many controls share for the event; null for an event without one.
const char* SharedBlockProperty(EEvent event)
{
    switch (event)
    {
    case EEvent::LeftClick:
        return "default_on_leftclick";
    case EEvent::MouseOver:
        return "default_on_mouseover";
    case EEvent::MouseOut:
        return "default_on_mouseout";
    default:
        return nullptr;
    }
}

/// Lower case for the two alphabets that the menus are written in.
char16_t ToHotkey(char16_t character)
{
    // The capitals from А to Я and their small letters are two runs in the same order, so one
    // shift serves them all: Б is one past А and becomes б, one past а. Ё stands outside that run
    // and needs its own case below.
    if (character >= u'А' && character <= u'Я')
        return static_cast<char16_t>(character - u'А' + u'а');
    return character == u'Ё' ? u'ё' : ToLower(character);
}

} // namespace

void CForm::SetKeys(TMenuKeys previous, TMenuKeys current)
{
    m_Keys = {previous, current};
}

// Overlapping controls are all served: the loop doesn't stop at the first hit, so one press can
// reach several of them. Inactive and hidden controls are skipped and don't count as a hit, so a
// left release over nothing else takes the focus away.
void CForm::DetectMouseEvents()
{
    if (gm->pInput->IsSuspended())
        return;

    // While the editor has the form the pointer is still followed, but no button counts.
    const TKeyState keys = cl_disable_vkl_ui_execution->IsSet() ? TKeyState{} : m_Keys;

    bool anyHit = false;
    for (CControl* control : m_Controls)
    {
        // Cleared ahead of the test, so that hidden and inactive controls lose the flag too.
        control->m_dwState.Clear(EUIControlState::MissedRows);
        if (control->IsActive() && control->IsVisible() && TrackPointer(*control))
        {
            anyHit = true;
            HandleLeftButton(*control, keys);
            HandleRightButton(*control, keys);
        }
    }

    if (!anyHit && keys.WasReleased(EMenuKey::LeftButton))
        LoseFocus();
}

// Returns whether the control is to handle the buttons in this pass. Blocks and the hover sound
// start only when the answer changes, not in each frame that the pointer rests there.
bool CForm::TrackPointer(CControl& control)
{
    const CFormManager::TCursor cursor = g_pFM->GetCursor();
    // A control that holds the left button keeps the pointer wherever it goes. Without this the
    // control would miss a release outside its bounds and stay in LeftHeld.
    const bool over = control.HasState(EUIControlState::LeftHeld) || control.IsIn(cursor.x, cursor.y);
    if (over == control.HasState(EUIControlState::MouseOver))
        return over;

    if (over)
    {
        control.m_dwState.Set(EUIControlState::MouseOver);
        FindHandlingBlock(EEvent::MouseOver, &control);
        PlayControlSound(control, "over_sound", "waves/ui/hover.xsa");
    }
    else
    {
        FindHandlingBlock(EEvent::MouseOut, &control);
        // RightHeld goes with the pointer, so a right press that is dragged off the control and
        // released elsewhere makes no right click. The left button differs, as LeftHeld keeps the
        // pointer on the control.
        control.m_dwState.Clear({EUIControlState::MouseOver, EUIControlState::RightHeld});
    }
    return over;
}

void CForm::HandleLeftButton(CControl& control, const TKeyState& keys)
{
    const bool held = control.HasState(EUIControlState::LeftHeld);
    if (!held && keys.WasPressed(EMenuKey::LeftButton))
    {
        control.m_dwState.Set(EUIControlState::LeftHeld);
        PostAtCursor(control, UIE_LDOWN);
        FindHandlingBlock(EEvent::LeftDown, &control);
        PlayControlSound(control, "click_sound", "waves/ui/click.xsa");
    }
    else if (held && keys.WasReleased(EMenuKey::LeftButton))
    {
        control.m_dwState.Clear(EUIControlState::LeftHeld);
        PostAtCursor(control, UIE_LUP);
        FindHandlingBlock(EEvent::LeftUp, &control);
        // A focusable control takes the focus on release instead of being clicked, so it gets
        // neither a click event nor a click block from here. If it has the focus already, nothing
        // more happens.
        if (!control.GetBool("focusable"))
            Click(control);
        else if (m_pFocus != &control)
        {
            // SetFocus doesn't tell the former holder, so that one must be let go first.
            LoseFocus();
            SetFocus(&control);
        }
    }
}

void CForm::HandleRightButton(CControl& control, const TKeyState& keys)
{
    if (keys.WasPressed(EMenuKey::RightButton))
    {
        control.m_dwState.Set(EUIControlState::RightHeld);
        FindHandlingBlock(EEvent::RightDown, &control);
    }
    else if (control.HasState(EUIControlState::RightHeld) && keys.WasReleased(EMenuKey::RightButton))
    {
        control.m_dwState.Clear(EUIControlState::RightHeld);
        FindHandlingBlock(EEvent::RightUp, &control);
        PostAtCursor(control, UIE_RCLICK);
        FindHandlingBlock(EEvent::RightClick, &control);
    }
}

void CForm::Click(CControl& control)
{
    const uint32_t now = gm->pTimerSource->m_dwTime;
    // With the second click on a control at 1000, a third at 1200 is 200 ms later and counts as
    // double, while one at 1300 is 300 ms later and is a single click again. The time is forgotten
    // after a double click, so the click that follows it is single.
    const bool isDouble = m_LastClickTime && now - *m_LastClickTime < DoubleClickMilliseconds;
    PostAtCursor(control, isDouble ? UIE_DBLCLICK : UIE_LCLICK);
    FindHandlingBlock(isDouble ? EEvent::DoubleClick : EEvent::LeftClick, &control);

    // The first click on a control only chooses it; a double click begins with a later one.
    m_LastClickTime.reset();
    if (m_pLastClicked == &control && !isDouble)
        m_LastClickTime = now;
    m_pLastClicked = &control;
    LoseFocus();
}

// A block for the control's own name wins; the shared one is tried only if the first start reports
// failure. The parameters are the block's element and then the control's name, so a shared block
// can tell who called: control "ok" gives "ok ok" for its own block and "common ok" for a shared
// block "common".
void CForm::FindHandlingBlock(EEvent event, CControl* control)
{
    const auto start = [&](const char* element) {
        return StartExecutionBlock(event, element, Va("%s %s", element, control->GetName()));
    };
    if (start(control->GetName()))
        return;

    const char* property = SharedBlockProperty(event);
    if (const char* shared = property ? control->GetAnsi(property) : ""; *shared)
        start(shared);
}

// Null only empties the pointer, without an event or a block; LoseFocus is the way to release a
// control with both.
void CForm::SetFocus(CControl* control)
{
    m_pFocus = control;
    if (!control)
        return;

    control->m_dwState.Set(EUIControlState::Focused);
    control->Post(UIE_GETFOCUS);
    StartExecutionBlock(EEvent::GetFocus, control->GetName());
}

void CForm::LoseFocus()
{
    if (!m_pFocus)
        return;

    m_pFocus->m_dwState.Clear(EUIControlState::Focused);
    m_pFocus->Post(UIE_LOSTFOCUS);
    StartExecutionBlock(EEvent::LostFocus, m_pFocus->GetName());
    // Emptied last, because the event and the block's name above still need the control.
    m_pFocus = nullptr;
}

void CForm::SendChar(char16_t character)
{
    if (cl_disable_vkl_ui_execution->IsSet())
        return;
    if (!m_pFocus)
        return PressHotkey(character);

    StartExecutionBlock(EEvent::Input, m_pFocus->GetName());
    m_pFocus->Post({UIE_CHAR, character});
    // Enter reaches the control as a character first, and only then completes the input and ends
    // the focus.
    if (character == u'\r')
    {
        StartExecutionBlock(EEvent::InputComplete, m_pFocus->GetName());
        LoseFocus();
    }
}

/// Only the first control with the key counts, even when it is hidden.
void CForm::PressHotkey(char16_t character)
{
    const char16_t key = ToHotkey(character);
    for (const CControl* control : m_Controls)
    {
        const CProperty* hotkey = control->m_Props.FindProperty("hotkey", true);
        // Only the typed character is put in lower case, so the property must hold exactly one
        // character, and a small one where case exists: "s" answers to both s and S, but "S" to
        // neither.
        if (!hotkey || hotkey->GetWS() != std::u16string_view(&key, 1))
            continue;

        // Only the control's own click block is started. No click event is posted, the shared
        // block isn't tried, and the double click's timing stays as it was.
        if (control->IsVisible() && control->IsActive())
            StartExecutionBlock(EEvent::LeftClick, control->GetName());
        return;
    }
}
