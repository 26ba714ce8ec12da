/*
 * Owns the forms of the user interface and settles which one is current, thinks and is drawn. The
 * permanent forms come first in one list and the temporary ones after them; the current form and
 * the stack are indexes into it, so a removal has to correct them. A form removed while a form
 * thinks is set aside until the outermost think ends, since its own code may still be running. The
 * developer tools, when installed, are told as forms and controls come and go.
 */
#include "cl/ui/FormManager.h"

#include "cl/sys/DevTools.h"
#include "cl/ui/StandardForms.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/MsgBox.h"
#include "cl/ui/base/ScriptWords.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Memory.h"
#include "shared/system/Print.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <utility>

constinit CFormManager* g_pFM = nullptr;

namespace
{

// One factory can serve several forms, told apart by the name it is given: `CreateCOptions` makes
// three. The checkpoint's name only labels the memory checkpoint and need not match the form's.
struct TPermanentForm
{
    const char* m_pName;
    std::unique_ptr<CForm> (*m_pCreate)(const char* name);
    const char* m_pCheckpoint;
};

constexpr TPermanentForm PermanentForms[] = {
    {MainMenuForm, CreateCMainMenu, "mainmenu"},
    {InGameMenuForm, CreateCInGameMenu, "ingamemenu"},
    {LoadGameForm, CreateCLoadGame, "loadgame"},
    {"savegame", CreateCLoadGame, "savegame"},
    {"mp_create", CreateCMapBrowser, "mapbrowser"},
    {"mp_main", CreateCNetworkBrowser, "networkbrowser"},
    {"options_controls", CreateCOptions, "options_controls"},
    {"options_video", CreateCOptions, "options_video"},
    {"options_audio", CreateCOptions, "options_audio"},
    {BriefingForm, CreateCBriefing, "briefing"},
    {"tutorial", CreateCTutorial, "tutorial"},
    {"skills", CreateCSkillsForm, "skills"},
};

} // namespace

CFormManager::CFormManager()
{
    // Set before the forms are built, since they may reach the manager through the global while
    // this constructor still runs.
    g_pFM = this;
    im->Checkpoint("CFormManager::CFormManager begin");
    for (const TPermanentForm& form : PermanentForms)
    {
        AddForm(form.m_pCreate(form.m_pName));
        im->Checkpoint(Va("------after init '%s'", form.m_pCheckpoint));
    }
    // The border between the two kinds: with the table's twelve forms, indexes 0 to 11 are
    // permanent and 12 is the first temporary one.
    m_nPermanentForms = static_cast<int>(m_Forms.size());
}

CFormManager::~CFormManager()
{
    // No form is current while the forms are destroyed, but `g_pFM` still leads here until they
    // are gone.
    m_nCurrentForm = NoForm;
    m_Forms.clear();
    if (g_pFM == this)
        g_pFM = nullptr;
}

CForm* CFormManager::GetForm(int index) const
{
    return index >= 0 && index < std::ssize(m_Forms) ? m_Forms[static_cast<size_t>(index)].get() : nullptr;
}

int CFormManager::FindFormIndex(const char* name) const
{
    if (!name)
        return NoForm;

    const auto form = std::ranges::find(m_Forms, ViewOf(name), &CForm::GetName);
    return form != m_Forms.end() ? static_cast<int>(form - m_Forms.begin()) : NoForm;
}

CForm* CFormManager::FindForm(const char* name) const
{
    // Relies on `GetForm` to turn `NoForm`, like any index out of range, into null.
    return GetForm(FindFormIndex(name));
}

// Neither looks for a duplicate name nor tells the tools; `LoadForm` does both. The reference is
// to the form itself, not to its place in the list, so it survives the list's growth.
CForm& CFormManager::AddForm(std::unique_ptr<CForm> form)
{
    return *m_Forms.emplace_back(std::move(form));
}

CForm& CFormManager::LoadForm(const char* name, const char* file)
{
    // A name already in the list wins: the form is returned as it is and the file is not read.
    if (CForm* existing = FindForm(name))
        return *existing;

    auto form = MakeUnique<CForm>(EMemoryTag::General, name);
    form->ReadScript(file);
    CForm& added = AddForm(std::move(form));
    if (g_pDevTools)
        g_pDevTools->OnFormAdded(added);
    return added;
}

void CFormManager::RemoveTemporaryForms()
{
    const auto isTemporary = [this](int index) { return index >= m_nPermanentForms; };
    if (isTemporary(m_nCurrentForm))
        m_nCurrentForm = NoForm;
    std::erase_if(m_Stack, isTemporary);

    // Removing from the back leaves the permanent forms' indexes as they are, so nothing needs
    // shifting as in `RemoveForm`. A form that was set aside leaves a null entry, which `pop_back`
    // then drops.
    for (; std::ssize(m_Forms) > m_nPermanentForms; m_Forms.pop_back())
    {
        m_Forms.back()->StopExecution();
        if (m_bFormThinking)
        {
            // It lives on until the form manager's think ends, out of the list: its destruction tells the tools of
            // nothing they still show.
            if (g_pDevTools)
                g_pDevTools->OnFormRemoving(*m_Forms.back());
            m_RemovedForms.push_back(std::move(m_Forms.back()));
        }
    }
}

bool CFormManager::RemoveForm(const CForm* form)
{
    // Compares addresses only; `form` itself is not dereferenced.
    const auto found = std::ranges::find_if(m_Forms, [form](const auto& held) { return held.get() == form; });
    if (!form || found == m_Forms.end())
        return false;
    const int index = static_cast<int>(found - m_Forms.begin());
    // Indexes above the removed one move down by one. Removing index 3 while 5 is current and the
    // stack holds 1, 3, 4 makes 4 current and leaves 1, 3 on the stack, where 3 is the former 4.
    if (m_nCurrentForm == index)
        m_nCurrentForm = NoForm;
    else if (m_nCurrentForm > index)
        --m_nCurrentForm;
    std::erase(m_Stack, index);
    for (int& entry : m_Stack)
        entry -= entry > index ? 1 : 0;
    // Without this the first temporary form would slip below the border and count as permanent.
    if (index < m_nPermanentForms)
        --m_nPermanentForms;

    (*found)->StopExecution();
    if (m_bFormThinking)
    {
        // As in `RemoveTemporaryForms`: the tools hear of it now, not at its destruction.
        if (g_pDevTools)
            g_pDevTools->OnFormRemoving(**found);
        m_RemovedForms.push_back(std::move(*found));
    }
    m_Forms.erase(found);
    return true;
}

bool CFormManager::IsFormCurrent(const char* name) const
{
    const CForm* current = GetCurrentForm();
    return current && !ViewOf(name).empty() && current->m_Name == name;
}

// Having no current form counts as an overlay too.
bool CFormManager::Overlay() const
{
    const CForm* current = GetCurrentForm();
    return !current || current->IsOverlay();
}

void CFormManager::PushForm(int index)
{
    if (m_Stack.size() < MaxStackDepth)
        m_Stack.push_back(index);
    else
        ConPrintf("CFormManager::PushForm : stack overflow");
}

// Puts the form at the bottom of the stack, so that it is popped after those already there. A full
// stack drops the index with a message, as in `PushForm`.
void CFormManager::InsertForm(int index)
{
    if (m_Stack.size() < MaxStackDepth)
        m_Stack.insert(m_Stack.begin(), index);
    else
        ConPrintf("CFormManager::InsertForm : stack overflow");
}

int CFormManager::PopForm()
{
    if (m_Stack.empty())
        return NoForm;

    const int index = m_Stack.back();
    m_Stack.pop_back();
    return index;
}

void CFormManager::Draw()
{
    CheckSystemKeys();
    if (!HasCurrentForm())
        return;

    // An open message box thinks in place of the form, which stands still until the box is gone.
    if (CMsgBox* box = GetTopMessageBox())
        box->Think();
    else if (!ThinkCurrentForm())
        return Activate(nullptr);

    // Thinking may have changed the form, or closed the last one.
    CForm* form = GetCurrentForm();
    if (!form)
        return;

    form->Draw();
    form->DrawMousePointer();
    if (CMsgBox* box = GetTopMessageBox())
        box->Draw();
    // Once more, so that the pointer lies over the box as well.
    form->DrawMousePointer();
}

// Needs a current form, which `Draw` has checked. Calls may nest: the inner one finds the flag
// already true, restores it to true and leaves the removed forms alone; only the outermost one
// destroys them.
bool CFormManager::ThinkCurrentForm()
{
    const bool nested = std::exchange(m_bFormThinking, true);
    const bool open = GetCurrentForm()->Think();
    m_bFormThinking = nested;
    if (!nested)
        m_RemovedForms.clear();
    return open;
}

CControl* CFormManager::CreateControl(const char* type, const char* name, CForm* form)
{
    form = form ? form : GetCurrentForm();
    if (!form)
        return nullptr;

    CStaticString<128, char> controlName = name;
    // A control without a name gets a free one based on its type.
    if (controlName.IsEmpty())
        controlName = form->GetFreeControlName(type);

    CControl* control = CControl::Create(*form, type, controlName.c_str());
    if (!control)
        ReportRunError(Va("control '%s' type not found\n", type));
    else if (g_pDevTools && control->m_nType != EControlType::KeyPair) // which was announced as a key slot
        g_pDevTools->OnControlCreated(*control);
    return control;
}

void CFormManager::DestroyControl(CControl* control, CForm* form)
{
    form = form ? form : GetCurrentForm();
    if (!form)
        return;
    // Checked before the control is used, so one that belongs to another form is neither announced
    // nor removed.
    if (!form->HasControl(control))
        return ReportRunError("control not a child of form\n");

    if (g_pDevTools)
        g_pDevTools->OnControlDestroying(*control);
    form->RemoveControl(*control);
}

// Runs the operation on the forms named in the command, in the order of the list and not of the
// arguments. A name given twice runs it twice on its form.
void CFormManager::ModifyFormData(const CEvCommand& command, void (CForm::*operation)())
{
    const CScriptWords names(command.m_Arguments.c_str());
    int remaining = names.Count();
    for (int index = 0; remaining > 0 && GetForm(index); ++index)
    {
        CForm& form = *GetForm(index);
        for (int i = 0; remaining > 0 && i < names.Count(); ++i)
        {
            if (form.m_Name == names[i])
            {
                (form.*operation)();
                // Ends the search once each word has found its form; a word that matches none
                // keeps it going to the end of the list.
                --remaining;
            }
        }
    }
}
