/*
 * Edits the playback values of one sound sample through a local record that stands between the
 * property tree and the engine. Selecting a sample or pressing Reset fills the record from the
 * engine, Apply sends it back, and Save writes it as text to the sample's file. Each of these
 * first passes the same check of the sample number, which reports an invalid one and ends the
 * action. The record's type has to be registered before the tree can show it, which the dialog's
 * creation sees to.
 */
#include "cl/Tulle/GameEditor/LevelEditor/XSAEditorForm.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAFile.h"
#include "cl/game/ClEntManager.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

namespace
{

constexpr TPoint2D ButtonSize{60, 20};
constexpr int ButtonsTop = 44;

// Gives null when the button cannot be made; the caller stores all three results and tests them
// together.
CImageButton* AddButton(CBaseControl& panel, const char* caption, int x)
{
    auto* button = CreateChild<CImageButton>(&panel);
    if (button)
    {
        button->caption.text = caption;
        button->SetWindowPosition({x, ButtonsTop});
        button->SetWindowSize(ButtonSize);
    }
    return button;
}

void ReportReadOnly(const XStr& fileName)
{
    ReportRunError(Va("Failure to save File \"%s\"\nReason : File Is read only", fileName));
}

/// Puts the text in the file's place through a draft, or leaves the file as it was and tells why: as a text source
/// tells of a file that it could not write, then that the sample's file is not saved. A read-only file is told only as
/// such.
void SaveSampleFile(const XStr& fileName, std::string_view text)
{
    const EFileReplacement result = ReplaceFileThroughEngine(fileName.c_str(), text);
    // The cases that return have told all there is to tell. Those that break have told only the
    // first half, and go on to the closing message, which names the file and the reason.
    switch (result)
    {
    case EFileReplacement::Replaced:
        return;
    case EFileReplacement::ReadOnly:
        ReportReadOnly(fileName);
        return;
    case EFileReplacement::Unreadable:
        ReportRunError(UnreadableFileMessage(fileName.c_str()));
        return;
    case EFileReplacement::NotOpened:
        ReportRunError(Va("Failure to save text source from file '%s', code %d", fileName, StreamResult::OpenFailure));
        break;
    case EFileReplacement::NotWritten:
    case EFileReplacement::NotPlaced:
    case EFileReplacement::NotKept:
        ReportRunError(Va("Failure to save text source from stream, code %d", StreamResult::WriteFailure));
        break;
    }
    ReportRunError(Va("Failure to save File \"%s\"\nReason : %s", fileName, FileReplacementReason(result)));
}

} // namespace

void CXSAEditorForm::Register()
{
    RegisterClass<CXSAEditorForm>();
}

// Registers the type only while the types list lacks it, so further dialogs may call this again.
// The 3D and looped marks of the record are not registered here: they pass from reset to apply
// without a row from this list. Three of the values are written through setter functions, the
// other two directly into their fields.
void CXSAEditorForm::RegisterIntData()
{
    if (!g_pTypesList || g_pTypesList->FindVariableType(RecordType))
        return;
    RegisterStruct<TXSA_InfoStruct>(RecordType)
        .Property<&TXSA_InfoStruct::MaxDist, &SetSampleMaxDist>("MaxDist")
        .Property<&TXSA_InfoStruct::MinDist, &SetSampleMinDist>("MinDist")
        .Property<&TXSA_InfoStruct::MonoDist>("MonoDist")
        .Property<&TXSA_InfoStruct::Volume, &SetSampleVolume>("Volume")
        .Property<&TXSA_InfoStruct::EAXFactor>("EAXFactor");
}

int CXSAEditorForm::InitInstance()
{
    // Any result but 0 from the base is a failure and is handed on before a control is made.
    if (const int result = CBaseDialog::InitInstance())
        return result;
    // Must come before the tree is given the record below, since the type is looked up by name
    // there.
    RegisterIntData();

    close_action = TBaseFormCloseAction::Hide;
    SetWindowPosition({pos.x, 100});
    SetWindowSize({200, 300});
    caption.text = "XSA Editor";
    abilities.Clear({EControlAbility::HorzSize, EControlAbility::VertSize});

    CBaseControl* panel = CreateChild<CBaseControl>(this);
    if (!panel)
        return -1;
    m_pTopPanel = panel;
    panel->SetWindowAlign(TAlign::Top);
    panel->SetWindowSize({panel->size.x, 70});
    panel->draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});

    CLabel* label = CreateChild<CLabel>(panel);
    if (!label)
        return -1;
    m_pLabel = label;
    label->SetWindowPosition({4, 4});
    label->caption.text = "XSA File Name";

    auto* fileName = CreateChild<CFileNameVarEditorControl>(panel);
    if (!fileName)
        return -1;
    m_pFileName = fileName;
    fileName->SetWindowPosition({4, 18});
    fileName->SetWindowSize({186, fileName->size.y + 4});
    // With the edit read-only and the browse button disabled, the box serves to show the name.
    if (CEdit* edit = fileName->m_pEdit)
        edit->state_flags.Set(EControlState::ReadOnly);
    if (CImageButton* browse = fileName->m_pBrowseButton)
        browse->Disable(true);

    // Buttons 60 wide with gaps of 4 stand at 4, 68 and 132 and end at 192, inside the form's 200.
    // Their bottom, 44 + 20 = 64, stays inside the panel's 70.
    m_pApplyBtn = AddButton(*panel, "Apply", 4);
    m_pResetBtn = AddButton(*panel, "Reset", 68);
    m_pSaveBtn = AddButton(*panel, "Save", 132);
    if (!m_pApplyBtn || !m_pResetBtn || !m_pSaveBtn)
        return -1;
    m_pApplyBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CXSAEditorForm::OnApplyClick>(this, "OnApplyClick");
    m_pResetBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CXSAEditorForm::OnResetClick>(this, "OnResetClick");
    m_pSaveBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CXSAEditorForm::OnSaveClick>(this, "OnSaveClick");

    auto* tree = CreateChild<CPropsTreeView>(this);
    if (!tree)
        return -1;
    m_pPropsTree = tree;
    tree->SetWindowAlign(TAlign::Client);
    // The record is a plain structure, no object that the toolkit keeps alive.
    tree->m_dwSafeCheckFlags = 0;
    tree->SelectObject(&m_Record, g_pTypesList ? g_pTypesList->FindVariableType(RecordType) : nullptr);
    if (CTreeNode* root = tree->root)
        root->Expand();
    return 0;
}

// The tree lets go of the record first and takes it up again last, so that it builds its rows from
// the values just read and shows none of the former sample meanwhile.
void CXSAEditorForm::SelectObject(CEntObj* entity, int sample)
{
    if (CPropsTreeView* tree = m_pPropsTree)
        tree->SelectObject(nullptr, nullptr);
    m_pEntity = entity;
    m_nSample = sample;
    IArdexWorld* world = EditorWorld();
    // A number given by the caller is kept as it is; only -1 together with an entity and a world
    // asks for the entity's own sample.
    if (m_nSample == -1 && entity && world)
    {
        m_nSample = world->GetEntitySampleID(entity);
        const char* name = world->GetEntitySampleName(entity);
        if (CFileNameVarEditorControl* fileName = m_pFileName; fileName && name)
            fileName->GetStringValue() = name;
    }
    ResetData();
    if (CPropsTreeView* tree = m_pPropsTree)
        tree->SelectObject(&m_Record, g_pTypesList ? g_pTypesList->FindVariableType(RecordType) : nullptr);
}

// Null without a sound engine, silently, or for an invalid sample, with a message. The number is
// checked anew at every action, because the dialog keeps it between them. A result that is not
// null also proves that `gm` is set.
IArdexSoundInfo* CXSAEditorForm::CheckedInfo()
{
    IArdexSound* sound = gm ? gm->pSound : nullptr;
    if (!sound)
        return nullptr;
    if (!sound->IsValidSample(m_nSample))
    {
        ReportRunError(InvalidSample);
        return nullptr;
    }
    return sound->GetSoundInfo(m_nSample);
}

// Overwrites values edited in the tree and not yet applied. When the check fails, the record and
// the shown name stay as they were.
void CXSAEditorForm::ResetData()
{
    IArdexSoundInfo* info = CheckedInfo();
    if (!info)
        return;
    m_Record.m_b3D = info->Is3D();
    m_Record.m_bLooped = info->IsLooped();
    m_Record.EAXFactor = info->GetEAXFactor();
    m_Record.MaxDist = info->GetMaxDist();
    m_Record.MinDist = info->GetMinDistance();
    m_Record.MonoDist = info->GetMonoDist();
    m_Record.Volume = info->GetSampleVolume();

    IArdexWorld* world = EditorWorld();
    CFileNameVarEditorControl* fileName = m_pFileName;
    if (fileName && m_pEntity && world)
    {
        // An entity without a sample name leaves the box's text alone.
        if (const char* name = world->GetEntitySampleName(m_pEntity))
            fileName->GetStringValue() = name;
    }
}

void CXSAEditorForm::ApplyData()
{
    IArdexSoundInfo* info = CheckedInfo();
    if (!info)
        return;
    // The flags are built anew from the two marks: both set gives the sum of the two constants,
    // neither gives 0.
    int flags = m_Record.m_b3D ? IArdexSoundInfo::PositionalFlag : 0;
    if (m_Record.m_bLooped)
        flags += IArdexSoundInfo::LoopedFlag;
    info->SetParams(&m_Record.MaxDist, &m_Record.MinDist, &m_Record.MonoDist, &m_Record.EAXFactor, &m_Record.Volume,
                    &flags);
    // Asks the entities' sound code to start its loops again, so that looping sounds take up the
    // new values.
    if (g_pCEM)
        g_pCEM->m_Sound.m_bRestartLoops = true;
}

THandlerResult CXSAEditorForm::OnResetClick(CMouseEvent*)
{
    ResetData();
    return THandlerResult::Handled;
}

THandlerResult CXSAEditorForm::OnApplyClick(CMouseEvent*)
{
    ApplyData();
    return THandlerResult::Handled;
}

// Writes the record as it stands in the tree, so values can be saved without being applied first.
// The name, readability and read-only checks run before the file is touched, and each ends the
// action with its own message.
THandlerResult CXSAEditorForm::OnSaveClick(CMouseEvent*)
{
    IArdexSoundInfo* info = CheckedInfo();
    if (!info)
        return THandlerResult::Handled;
    // The file of the sample that the engine holds under this id, which the values above belong to; the editor's
    // text may name a file chosen since and not yet taken up.
    IArdexWorld* world = EditorWorld();
    const char* sampleName = world ? world->GetSampleName(m_nSample) : nullptr;
    CFileNameVarEditorControl* fileNameEditor = m_pFileName;
    // The engine's name comes first, then the box's text, then an empty name when there is
    // neither.
    const XStr fileName = sampleName ? XStr(sampleName) : fileNameEditor ? fileNameEditor->GetStringValue() : XStr();
    if (!IsSampleFileName(fileName.View()))
    {
        ReportRunError(Va("Failure to save File \"%s\"\nReason : no file can have this name", fileName));
        return THandlerResult::Handled;
    }
    // A file that cannot be read is told as such, though it may not be written either.
    if (IsUnreadableFile(fileName.c_str()))
    {
        ReportRunError(UnreadableFileMessage(fileName.c_str()));
        return THandlerResult::Handled;
    }
    // `gm` needs no test of its own here, as the check at the top has passed.
    const int32_t attributes = gm->pFileSystem->GetAttributes(fileName.c_str());
    // Missing is ruled out before the bit is tested, since that value stands for no file and not
    // for a set of attributes. A missing file is not refused here and goes on to be written.
    if (attributes != FileAttribute::Missing && (attributes & FileAttribute::ReadOnly))
    {
        ReportReadOnly(fileName);
        return THandlerResult::Handled;
    }
    SaveSampleFile(fileName, XSAText(m_Record, *info));
    return THandlerResult::Handled;
}
