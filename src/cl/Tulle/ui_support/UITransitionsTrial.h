#pragma once

#include "Tulle/EventSystem/EventCodes.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/system/SysTimer.h"
#include "shared/templates/AdvList.h"

class CBaseControl;
class CControl;
class CForm;
class CFormsInfoTreeNode;
class CImageButton;
class CMouseEvent;
class CPageControl;
class CPageControlPage;
class CScrollBar;
class CStatusBar;
class CTransition;
class CTreeView;

/// The inspector's player of chosen transitions of the current game form. It drives the controls from the actions'
/// from values to their to values on a clock of its own, which the bottom bar's buttons start, pause and stop and
/// the slider scrubs. Every chosen transition stretches over the longest chosen duration. A run is armed while
/// `EDeskTopState::TransitionsTest` is set; the form is backed up when a run is armed and restored when it ends.
class CUITransitionsTrial
{
public:
    /// The inspector panel's controls that the test reads and drives; any of them may go at any time.
    struct TParts
    {
        TWeakRef<CFormsInfoTreeNode> formsRoot; ///< The root of `formsTree`.
        TWeakRef<CTreeView> formsTree;
        TWeakRef<CTreeView> selectedTree;
        TWeakRef<CPageControl> pages;
        TWeakRef<CPageControlPage> formsPage;
        TWeakRef<CPageControlPage> selectedPage;
        TWeakRef<CBaseControl> bottomBar;
        TWeakRef<CScrollBar> slider;
        TWeakRef<CStatusBar> statusBar;
        TWeakRef<CImageButton> play;
        TWeakRef<CImageButton> pause;
        TWeakRef<CImageButton> stop;
        TWeakRef<CImageButton> restore;   ///< Puts the backed-up values back.
        TWeakRef<CImageButton> drawOrder; ///< Held down: the test draws after the desk top's frame.
    };

    /// The clock reads the system counter.
    CUITransitionsTrial();
    /// A run armed when the panel goes ends with it, so that the desk top's flag does not outlive the test.
    ~CUITransitionsTrial();
    CUITransitionsTrial(const CUITransitionsTrial&) = delete;
    CUITransitionsTrial& operator=(const CUITransitionsTrial&) = delete;

    /// Called by the panel once its bottom bar and pages are made.
    void Attach(const TParts& parts) { m_Parts = parts; }
    /// Lets the clock run on another clock instead of the system counter, as tests step it; null goes back.
    void RunOn(CSysTimer* source) { m_Timer.m_pParent = source; }

    /// Rebuilds the chosen transitions from the check boxes of the current form's transition rows, or else from the
    /// selected row, and arms a new run or ends the old one. `code` -1 only ends the run.
    void UpdateSelectedTransitions(CBaseControl* sender, int code);
    /// A transition row's check box changed: the run ends.
    void OnTreeNodeCheckStateChanged(CBaseControl* node);
    /// The transport buttons: play from 0, pause or resume, stop at 0, restore the form.
    THandlerResult HandleMouseClick(CMouseEvent* event);
    /// The slider moved: while its thumb is dragged the clock pauses and the time follows the thumb.
    void HandleSliderChange();
    void UpdateTransitionsTestMaxTime();
    /// The panel's per-frame step: shows the bottom bar, advances the clock, writes the values, moves the slider.
    void Think();
    /// Draws the controls that the chosen actions name, once a frame, from the desk top.
    void DrawTransitionsTest();

    /// Ends a run before the model changes under it: the form it was armed on gets its values back and nothing
    /// stays chosen. Nothing happens while no run is armed.
    void End();

    [[nodiscard]] bool IsArmed() const;
    /// Whether the test draws after the desk top's own frame rather than before it.
    [[nodiscard]] bool DrawsAfterFrame() const;
    [[nodiscard]] const TPointerList<CTransition>& GetSelection() const { return m_Selected; }
    /// Seconds.
    [[nodiscard]] float GetTime() const { return m_fTime; }
    [[nodiscard]] float GetLength() const { return m_fLength; }
    [[nodiscard]] const CSysTimer& GetTimer() const { return m_Timer; }

private:
    /// Starts the clock from 0; `paused` holds it there.
    void Rewind(bool paused);
    /// The form that the run was armed on, while the form manager still has it.
    [[nodiscard]] CForm* ArmedForm() const;
    void Restore(bool wasArmed, CForm* form);
    /// The transitions whose rows are checked, or else the one whose row or a row inside it is selected.
    void Collect(CForm& form);
    [[nodiscard]] CTreeView* ActiveTree() const;
    [[nodiscard]] bool ScrollerHeld() const;
    void Apply(const CForm& form, float factor);
    void ShowStatus();

    TParts m_Parts;
    /// Pointers into the current form's transition list, which owns them.
    TPointerList<CTransition> m_Selected;
    CSysTimer m_Timer;
    float m_fTime = 0;   ///< Seconds shown and applied.
    float m_fLength = 0; ///< The longest chosen duration, in seconds.
    CForm* m_pArmedOn = nullptr;
    /// The controls that one transition draws; emptied before and after each use.
    TPointerList<CControl> m_DrawList;
};
