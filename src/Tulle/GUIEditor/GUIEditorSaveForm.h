#pragma once

#include "Tulle/Forms/BaseForm.h"

class CAdvEdit;
class CButton;
class CCheckBox;
class CEdit;
class CEventsInfo;
class CPageControl;
class CPageControlPage;
class CSelectDir;
class CTreeView;
struct TSavedDesign;

/// The form editor's save dialog: the class to generate and its base, which of the form script, class header and
/// class source to write into which folder, and a page that shows each text before it is written. The texts are
/// made by `FormScript.h`.
class CGUIEditorSaveForm : public CBaseForm
{
    REFLECTED_CLASS(CGUIEditorSaveForm, CBaseForm);

    /// 640 by 480, captioned "Saving Edited Data", opaque.
    CGUIEditorSaveForm();

    /// The pages, the fields and the buttons; the base's failure, or -1 when a part cannot be made.
    int InitInstance() override;

    /// The controls to save, in saving order and never none; the editor's bindings; the proposed class name, or null.
    void SetData(const TControlsPtrList& controls, CEventsInfo* events, const char* name);
    /// The saved control that holds all the others, or null when they form more than one tree.
    void FindRootItem();

    /// Fills a preview page when it is first shown.
    void OnActivatePage(CPageControlPage* page);
    /// Writes the ticked files and closes; `NotHandled`, with the dialog kept as it was, when a check or a file fails.
    THandlerResult HandleSaveClick(CMouseEvent* event);
    THandlerResult HandleCancelClick(CMouseEvent* event);

    /// Each replaces its page's text. `BuildScript` gives 0, or -1 when a control could not be written: its page is
    /// left empty then.
    int BuildScript();
    void BuildCPPHeaderFile();
    void BuildCPPSourceFile();

    /// The root found by `FindRootItem`, while it lives.
    CBaseControl* GetRootItem() const { return m_pRoot.Get(); }

    TWeakRef<CPageControl> m_pPageControl;
    TWeakRef<CBaseControl> m_pBottomPanel;
    TWeakRef<CButton> m_pSaveButton;
    TWeakRef<CButton> m_pCancelButton;
    TWeakRef<CPageControlPage> m_pGeneralPage;
    TWeakRef<CEdit> m_pObjectsCount;
    TWeakRef<CEdit> m_pClassName;
    TWeakRef<CEdit> m_pParentClass;
    TWeakRef<CCheckBox> m_pFormFile;
    TWeakRef<CCheckBox> m_pHeaderFile;
    TWeakRef<CCheckBox> m_pSourceFile;
    TWeakRef<CSelectDir> m_pFolder;
    TWeakRef<CPageControlPage> m_pTextPage;
    TWeakRef<CAdvEdit> m_pScriptText;
    TWeakRef<CPageControlPage> m_pHeaderPage;
    TWeakRef<CAdvEdit> m_pHeaderText;
    TWeakRef<CPageControlPage> m_pSourcePage;
    TWeakRef<CAdvEdit> m_pSourceText;

private:
    int CreateGeneralPage(CPageControl& pages);
    /// Handled when the class and parent names can be saved; otherwise the refusal has been printed.
    THandlerResult CheckClassNames() const;
    /// Replaces the ticked files together, and says so once they are in place; false when one of them failed and none
    /// is saved, all failures told in one message box over the dialog.
    bool WriteFiles();
    /// The saved controls that still live, in saving order.
    TControlsPtrList LiveControls() const;
    /// What the texts are built from, with these controls.
    TSavedDesign Design(const TControlsPtrList& controls);

    TaggedVector<TWeakRef<CBaseControl>, EMemoryTag::Toolkit> m_SaveList; ///< Not owned.
    TaggedVector<const void*, EMemoryTag::Toolkit> m_Chosen;              ///< Where the saved controls were.
    CEventsInfo* m_pEventsInfo = nullptr;                                 ///< The editor's; not owned.
    TWeakRef<CBaseControl> m_pRoot;
    XStr m_sBaseName; ///< The file name that the texts were last built for, without folder and extension.
};

/// Save Script of the form editor's main form: unless its design holds exactly one top control, a message box says why
/// nothing is saved and null is returned. Otherwise the events tree's selection is cleared and the dialog is made over
/// the form, centred, handed the design, the bindings and the proposed name, and shown modal. An earlier dialog is the
/// caller's to destroy first.
CGUIEditorSaveForm* ShowSaveDialog(CBaseForm& mainForm, CTreeView* eventsTree, CEventsInfo* events,
                                   const char* scriptName);
