#pragma once

#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Dialogs/BaseDialog.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAFile.h"

class CEntObj;
class CFileNameVarEditorControl;
class CPropsTreeView;
class IArdexSoundInfo;

/// One sound sample of the running game: its playback parameters in a property tree, Apply sends them to the engine
/// and restarts the looping sounds, Reset reads them again, and Save writes the sample file that the top panel names.
/// Closing hides the dialog for its next use.
class CXSAEditorForm : public CBaseDialog
{
    REFLECTED_CLASS(CXSAEditorForm, CBaseDialog);

    static constexpr const char* RecordType = "TXSA_InfoStruct";
    static constexpr const char* InvalidSample = "An Invalid Sample";

    /// The record's type, once.
    static void RegisterIntData();

    /// The panel with the file name and the three buttons, and the property tree; -1 when a part cannot be made.
    int InitInstance() override;

    /// Puts a sample into the dialog: by its id, or with -1 the entity's own.
    void SelectObject(CEntObj* entity, int sample);
    void ResetData();
    void ApplyData();

    THandlerResult OnResetClick(CMouseEvent* event);
    THandlerResult OnApplyClick(CMouseEvent* event);
    THandlerResult OnSaveClick(CMouseEvent* event);

    int m_nSample = -1;
    CEntObj* m_pEntity = nullptr; ///< The engine answers for a stale one as for none.
    TXSA_InfoStruct m_Record;
    TWeakRef<CBaseControl> m_pTopPanel;
    TWeakRef<CLabel> m_pLabel;
    TWeakRef<CFileNameVarEditorControl> m_pFileName;
    TWeakRef<CImageButton> m_pResetBtn;
    TWeakRef<CImageButton> m_pApplyBtn;
    TWeakRef<CImageButton> m_pSaveBtn;
    TWeakRef<CPropsTreeView> m_pPropsTree;

private:
    /// The sample's information, after the validity check and its message; null ends the action.
    IArdexSoundInfo* CheckedInfo();
};
