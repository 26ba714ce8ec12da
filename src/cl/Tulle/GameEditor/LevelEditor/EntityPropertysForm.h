#pragma once

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Forms/BaseForm.h"

class CBaseDialog;
class CEntObj;
class IArdexWorld;

/// Edits the engine's current entity: its name, property text, model, animation and effect, and starts and stops the
/// chosen effect on it for a test. The form keeps no entity: each step asks the world for the current one again. Its
/// layout is a file; the form shows the game desk top while it lives.
class CEntityPropertysForm : public CBaseForm
{
    REFLECTED_CLASS(CEntityPropertysForm, CBaseForm);

    static constexpr const char* LayoutFile = "scripts/gui/EntityPropertysForm.cff";
    static constexpr const char* ModelMask = "*.mif";
    static constexpr const char* ModelMaskDescription = "Model File (*.mif)";

    /// Turns the game desk top off again when it is on.
    void ThisControlGoing() override;

    /// The layout, its ten controls and their handlers, the world's caption and sorted drop-down lists. The base's or
    /// the layout's code, or -1 for a control that is missing or of the wrong class.
    int InitInstance() override;

    /// Shows the form filled from the current entity; closes it when there is none.
    void Activate();

    THandlerResult OnBrowseButtonClick(CMouseEvent* event);
    /// The model file dialog's answer: Ok 0, Cancel 1, Help 2.
    void OnOpenDialogCommand(CBaseDialog* dialog, int result);
    void OnSelectAnimationName(CBaseControl* control);
    THandlerResult OkButtonOnMouseClick(CMouseEvent* event);
    THandlerResult CancelButtonOnMouseClick(CMouseEvent* event);
    THandlerResult TestEffectBtnOnMouseClick(CMouseEvent* event);
    THandlerResult StopEffectBtnOnMouseClick(CMouseEvent* event);

    void SetEntProp(const char* text);
    /// The animation list from the current entity, its current animation chosen again.
    void UpdateAnimList();

    IArdexWorld* m_pWorld = nullptr;
    TWeakRef<CBaseControl> m_pContainer;
    TWeakRef<CButton> m_pOkButton;
    TWeakRef<CButton> m_pCancelButton;
    TWeakRef<CImageButton> m_pBrowseButton;
    TWeakRef<CAdvEdit> m_pTextEdit;
    TWeakRef<CEdit> m_pNameEdit;
    TWeakRef<CComboBox> m_pAnimBox;
    TWeakRef<CComboBox> m_pEffectBox;
    TWeakRef<CButton> m_pTestEffectBtn;
    TWeakRef<CButton> m_pStopEffectBtn;

private:
    /// How the world hands over the names of a list: the count, an array of the engine's heap and the current name.
    using TNamesQuery = int (IArdexWorld::*)(CEntObj*, const char***, const char**);
    /// Fills the box with the entity's names and chooses the current one, or the first without one.
    void FillList(CComboBox* box, TNamesQuery query);
    /// The current entity; null without a world or an entity.
    [[nodiscard]] CEntObj* Entity() const;
};
