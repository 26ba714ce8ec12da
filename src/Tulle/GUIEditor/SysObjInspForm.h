#pragma once

#include "Tulle/Controls/RefreshThrottle.h"
#include "Tulle/Forms/BaseForm.h"

class CAdvEdit;
class CComboBox;
class CEdit;
class CLabel;
class CRollUpControl;
class CSpinEdit64;

/// The toolkit's registries at a glance: how many objects live and how many data types are registered, refreshed
/// while the window shows, and a description of one type, chosen by its index or found by its name.
class CCSysObjInspForm : public CBaseForm
{
    REFLECTED_CLASS(CCSysObjInspForm, CBaseForm);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CCSysObjInspForm;

    /// Then the two sections and their rows, 260 by 300; -1 when a control cannot be made.
    int InitInstance() override;
    /// Refreshes the counts on the first frame and whenever more than 2 ms have passed, while shown; then the base.
    void Think() override;

    /// Bound on the object index: it stands for nothing yet.
    void OnCurrObjectChanged(CBaseControl* spin);
    /// Bound on the type index: describes the type.
    void OnCurrTypeChanged(CBaseControl* spin);
    /// Bound on the search box: Enter looks the type up by name. `NotHandled`, so that the box edits as ever.
    THandlerResult OnSearchTypeKeyPress(CKeyboardEvent* event);

    /// The counts, and the indices' upper limits.
    void UpdateData();
    /// The description of the type at the type index.
    void UpdateTypeInformation();

    TRefreshThrottle m_Refresh{2.0f}; ///< On host time, in milliseconds.
    TWeakRef<CRollUpControl> m_pObjectsRollUp;
    TWeakRef<CLabel> m_pObjectsCountLabel;
    TWeakRef<CEdit> m_pObjectsCount;
    TWeakRef<CLabel> m_pObjectIndexLabel;
    TWeakRef<CSpinEdit64> m_pObjectIndex;
    TWeakRef<CRollUpControl> m_pTypesRollUp;
    TWeakRef<CBaseControl> m_pTypesPanel;
    TWeakRef<CLabel> m_pTypesCountLabel;
    TWeakRef<CEdit> m_pTypesCount;
    TWeakRef<CLabel> m_pTypeIndexLabel;
    TWeakRef<CSpinEdit64> m_pTypeIndex;
    TWeakRef<CAdvEdit> m_pTypeDescription;
    TWeakRef<CLabel> m_pSearchLabel;
    TWeakRef<CComboBox> m_pSearchBox;
};
