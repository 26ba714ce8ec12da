#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/PropSystem/WeakRef.h"

#include <cstdint>

class CControlToolBarButton;
class CFlatButton;
class CPageControl;
class CToolBar;

/// What a press on the form editor's design surface does, as the palette's mode buttons say.
enum class ECTMode : int32_t
{
    None = 0,
    Select = 1,
    Create = 2, ///< Makes a control of the class chosen on the palette.
    Move = 3,
    Size = 4,
    Auto = 5, ///< Selects, moves or sizes by where the press lands.
};

/// The form editor's control palette: five mode buttons at the left and, beside them, a page for each palette page of
/// the registered classes with a button for each class on it, in the order of registration. A click on a class button
/// chooses the class and switches to the create mode. Built once: classes registered later do not appear.
class CControlToolBar : public CBaseControl
{
    REFLECTED_CLASS(CControlToolBar, CBaseControl);

    /// 56 high, without a header band.
    CControlToolBar();

    /// The mode buttons and the pages of class buttons; a part that cannot be made is left out. 0.
    int InitInstance() override;

    /// The mode of the first selected mode button, tested in the order create, select, move, size, auto.
    [[nodiscard]] ECTMode GetMode() const;
    /// Selects the mode's button and clears the others; nothing for another value or a missing button.
    void SetMode(ECTMode mode);
    /// The class last chosen on the palette; empty before any was.
    [[nodiscard]] const char* GetSelectedControlName() const;

    /// The class button's choice: the create button takes its picture and class, the create mode is selected, and
    /// the handler bound for `EV_THIS_CONTROL_GOT_FOCUS` hears of the palette.
    void ControlButtonMouseClick(CControlToolBarButton* button);

    TWeakRef<CToolBar> m_pModes;
    TWeakRef<CFlatButton> m_pCurrentClass;
    TWeakRef<CFlatButton> m_pSelect;
    TWeakRef<CFlatButton> m_pMove;
    TWeakRef<CFlatButton> m_pSize;
    TWeakRef<CFlatButton> m_pAuto;
    TWeakRef<CPageControl> m_pPages;

private:
    /// A button for each registered class that names a palette page, on that page, in the order of registration.
    void BuildControls();
    /// A button on the class's palette page, made with the page when it is the first.
    void AddClassButton(const char* className, const char* pageName);
};
