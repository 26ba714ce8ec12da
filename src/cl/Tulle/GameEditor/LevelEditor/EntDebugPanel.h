#pragma once

#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/RefreshThrottle.h"
#include "Tulle/Forms/BaseForm.h"
#include "cl/Tulle/HXControls/CvarCheckBox.h"

#include <array>

/// The engine's debug drawing of entities: a box that switches it on, three buttons that set, clear or invert the
/// whole type filter, and a box for each entity type that flips that type's bits of the filter. The filter is read
/// again every two seconds while the panel is shown, so that changes made elsewhere show. Closing hides the panel.
class CEntDebugPanel : public CBaseForm
{
    REFLECTED_CLASS(CEntDebugPanel, CBaseForm);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CEntDebugPanel;

    static constexpr int MaxTypes = 32;
    static constexpr const char* ShowVariable = "game_debugentities";
    static constexpr const char* FilterVariable = "game_debugentitiesfilter";
    /// While the panel sets its own type boxes.
    static constexpr uint32_t Updating = 0x2;

    enum EFilterButton : int
    {
        SelectAll = 0,
        DeselectAll = 1,
        ToggleAll = 2,
    };

    /// 440 by 240 at (10, 100) with the show box, the buttons and the type boxes; -1 without a world.
    int InitInstance() override;
    /// The timed refresh while shown, then the base's step.
    void Think() override;

    /// The three filter buttons; `NotHandled` for a sender that is no button.
    THandlerResult OnMouseClick(CMouseEvent* event);
    /// A type box was clicked: its type's bits of the filter flip.
    void OnCheckBoxStateChanged(CBaseControl* box);
    /// The type boxes from the entity types and the filter, made on first need.
    void RefreshTypes();

    std::array<TWeakRef<CCheckBox>, MaxTypes> m_aTypeBoxes;
    TWeakRef<CCvarCheckBox> m_pShowBox;
    TWeakRef<CButton> m_pSelAllBtn;
    TWeakRef<CButton> m_pDeSelAllBtn;
    TWeakRef<CButton> m_pToggleAllBtn;
    TRefreshThrottle m_Refresh{2.0f}; ///< On the client clock, in seconds.
    uint32_t m_dwFlags = 0;

private:
    CButton* AddButton(const char* caption, int x, EFilterButton tag);
};
