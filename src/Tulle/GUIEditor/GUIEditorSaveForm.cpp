/*
 * Turns the controls of a form into a form script, a class header and a class source, previews the
 * three texts in a modal dialog and writes the ticked ones as one set. ShowSaveDialog gathers the
 * controls and gives them to SetData, which keeps weak references, so that later steps work
 * through LiveControls on what still exists. The preview editors also store the texts: an empty
 * one counts as not built yet, and WriteFiles saves what the editors hold. Saving checks the names
 * first, then makes sure of the script, writes the files, and closes last, since closing destroys
 * the dialog.
 */
#include "Tulle/GUIEditor/GUIEditorSaveForm.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Controls/Splitter.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/GUIEditor/FormScript.h"
#include "Tulle/GUIEditor/FormScriptFiles.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/FileNames.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

/// A labelled field of the General page, `width` wide.
CEdit* AddField(CBaseControl* page, int y, const char* label, int width)
{
    // The label comes first, and its failure returns null too, so the caller's one test of the
    // field covers both controls.
    if (!PlaceChild<CLabel>(page, {.pos = {10, y}, .caption = label}))
        return nullptr;
    return PlaceChild<CEdit>(page, {.pos = {110, y}, .size = {width, 0}});
}

CCheckBox* AddTickedBox(CBaseControl* page, int y, const char* caption)
{
    CCheckBox* box = PlaceChild<CCheckBox>(page, {.pos = {10, y}, .caption = caption});
    if (box)
        box->SetCheckState(static_cast<uint8_t>(TCheckBoxState::Checked));
    return box;
}

/// A page of the page control that an editor fills.
CPageControlPage* AddTextPage(CPageControl& pages, const char* caption, TWeakRef<CAdvEdit>& editor)
{
    CPageControlPage* page = pages.AddItem(caption, false);
    editor = PlaceChild<CAdvEdit>(page, {.align = TAlign::Client});
    // A page without its editor is reported as null, so InitInstance needs to test only the pages.
    return editor ? page : nullptr;
}

// The view points into the edit's own text: it holds only while the edit lives and its text is not
// replaced. A lost edit reads as empty.
std::string_view TextOf(const TWeakRef<CEdit>& edit)
{
    return edit ? edit->text.text.View() : std::string_view();
}

// A box that is gone counts as not ticked, so its file is not written.
bool IsTicked(const TWeakRef<CCheckBox>& box)
{
    return box && box->check_box_state == TCheckBoxState::Checked;
}

/// The class name proposed for a class derived from `parent`: CBaseForm gives CCustomBaseForm, Panel gives
/// CCustomPanel.
XStr ProposedClassName(std::string_view parent)
{
    XStr name("CCustom");
    // An empty parent adds nothing and leaves just CCustom.
    name.Add(parent.starts_with('C') ? parent.substr(1) : parent);
    return name;
}

/// The name that files are saved under: a class name whose second letter is 'C' loses its first, so that
/// CCustomBaseForm is saved as CustomBaseForm while CMyForm stays.
XStr BaseNameOf(std::string_view className)
{
    const size_t second = className.size() > 1 ? 1 : 0;
    return XStr(second < className.size() && className[second] == 'C' ? className.substr(1) : className);
}

/// The path with its extension, everything from the last dot of its name on, replaced.
XStr WithExtension(const CFileName& path, std::string_view extension)
{
    const std::string_view whole = path.View();
    // Where the name begins, so that a dot in a folder is not taken for an extension. In
    // "a.b\Form" the name starts at 4 and the last dot is at 1, so the whole path is kept and ".h"
    // gives "a.b\Form.h". In "editor\MyForm.cff" the dot at 13 lies past the start at 7, and the
    // path is cut there.
    const size_t nameStart = whole.size() - path.GetName(true).size();
    const size_t dot = whole.rfind('.');
    XStr changed(dot == std::string_view::npos || dot < nameStart ? whole : whole.substr(0, dot));
    changed.Add(extension);
    return changed;
}

/// One file of the save: its report before it is written, and the two of its failures.
struct TSavedFile
{
    // Formatted with the path and then the length of the text; the two below take the path alone.
    // A new kind of file must keep these arguments and their order.
    const char* m_pSaving;
    const char* m_pNotOpened;
    const char* m_pNotWritten;
};

constexpr TSavedFile FormFile{"Saving Form File \"%s\", %d bytes.",
                              "Failure to open file %s for \".cff\" script file writing",
                              "Failure to write file %s, the \".cff\" script file is not saved"};
constexpr TSavedFile HeaderFile{"Saving Header File \"%s\", %d bytes.",
                                "Failure to open file %s for \".h\" header file writing",
                                "Failure to write file %s, the \".h\" header file is not saved"};
constexpr TSavedFile SourceFile{"Saving Source File \"%s\", %d bytes.",
                                "Failure to open file %s for \".cpp\" file writing",
                                "Failure to write file %s, the \".cpp\" file is not saved"};

/// Why the file was not saved, as its kind says it.
XStr FailureOf(const TSavedFile& file, const XStr& path, EFileReplacement result, const std::string& why)
{
    // A reason given in words wins over the result code and is appended to the message after a
    // colon.
    if (!why.empty())
    {
        XStr failure(Va(file.m_pNotWritten, path));
        failure.Add(": ");
        failure.Add(why.c_str());
        return failure;
    }
    if (result == EFileReplacement::Unreadable)
        return XStr(UnreadableFileMessage(path.c_str()));
    // A read-only file is one that cannot be opened for writing.
    const bool opened = result == EFileReplacement::NotWritten || result == EFileReplacement::NotPlaced ||
                        result == EFileReplacement::NotKept;
    return XStr(Va(opened ? file.m_pNotWritten : file.m_pNotOpened, path));
}

/// The failures of one save, a line each, each printed as it comes.
void AddFailure(XStr& failures, const XStr& failure)
{
    TulleConsolePrint("%s", failure);
    // The line break goes in front of each failure but the first, so the text for the message box
    // does not end in an empty line.
    if (!failures.IsEmpty())
        failures.Add('\n');
    failures.Add(failure);
}

THandlerResult Refuse(const char* message)
{
    // The message is passed as an argument and not as the format, since it can contain a name the
    // user typed, with a percent sign in it.
    TulleConsolePrint("%s", message);
    return THandlerResult::NotHandled;
}

/// Whether `ancestor` holds `control`, or is it.
bool Holds(const CBaseControl* ancestor, const CBaseControl* control)
{
    // The equality matters to FindRootItem, which tests the root candidate against a list that
    // contains the candidate itself. Any other control must not be null, as it is asked for its
    // parents.
    return control == ancestor || control->HasParentWindow(ancestor);
}

} // namespace

void CGUIEditorSaveForm::Register()
{
    RegisterClass<CGUIEditorSaveForm>(Palette::None, ClassFlag::Control);
}

CGUIEditorSaveForm::CGUIEditorSaveForm()
{
    size = {640, 480};
    caption.text = "Saving Edited Data";
    // Sets the top eight bits only; the colour in the lower 24 stays as the base left it.
    window_color |= 0xFF000000;
    abilities.Set(EControlAbility::SystemControl);
}

int CGUIEditorSaveForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;

    CBaseControl* bottom = PlaceChild<CBaseControl>(this, {.size = {0, 40}, .align = TAlign::Bottom});
    m_pBottomPanel = bottom;
    if (!bottom)
        return -1;
    bottom->draw_flags.Clear(EControlDraw::Header);
    m_pSaveButton = PlaceChild<CButton>(bottom, {.pos = {400, 4}, .caption = "Save"});
    m_pCancelButton = PlaceChild<CButton>(bottom, {.pos = {500, 4}, .caption = "Cancel"});
    if (!m_pSaveButton || !m_pCancelButton)
        return -1;
    m_pSaveButton->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::HandleSaveClick>(this, "HandleSaveClick");
    m_pCancelButton->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::HandleCancelClick>(this, "HandleCancelClick");

    CPageControl* pages = PlaceChild<CPageControl>(this, {.align = TAlign::Client});
    m_pPageControl = pages;
    if (!pages || CreateGeneralPage(*pages) != 0)
        return -1;
    m_pTextPage = AddTextPage(*pages, Str_WideCharToMBCS(u"Текст"), m_pScriptText);
    pages->Bind<EV_THIS_CONTROL_SELECT_ITEM, &Self::OnActivatePage>(this, "OnActivatePage");
    m_pHeaderPage = AddTextPage(*pages, "CPP Header", m_pHeaderText);
    m_pSourcePage = AddTextPage(*pages, "CPP Source", m_pSourceText);
    if (!m_pTextPage || !m_pHeaderPage || !m_pSourcePage)
        return -1;
    // The dialog opens on the general page because SetData has not run yet: a preview built now
    // would lack the controls, and a page that has text is not built again when it is shown.
    pages->SetActivePage(m_pGeneralPage.Get());
    return 0;
}

int CGUIEditorSaveForm::CreateGeneralPage(CPageControl& pages)
{
    CPageControlPage* page = pages.AddItem(Str_WideCharToMBCS(u"Общие"), true);
    m_pGeneralPage = page;
    m_pObjectsCount = AddField(page, 20, "Objects Count", 40);
    m_pClassName = AddField(page, 40, "New Class Name", 200);
    m_pParentClass = AddField(page, 80, "Parent Class", 200);
    if (!m_pObjectsCount || !m_pClassName || !m_pParentClass)
        return -1;
    // The count only informs: SetData fills it, and the saved list does not depend on it.
    m_pObjectsCount->state_flags.Set(EControlState::ReadOnly);

    m_pFolder = PlaceChild<CSelectDir>(page, {.size = {200, 0}, .align = TAlign::Right});
    // The splitter is not kept in a member; only its making is checked.
    if (!m_pFolder || !PlaceChild<CSplitter>(page, {.align = TAlign::Right}))
        return -1;
    m_pFolder->SetDirectory("editor");

    // All three boxes start ticked, so a save with nothing changed here writes the script, the
    // header and the source.
    m_pFormFile = AddTickedBox(page, 110, "Form File");
    m_pHeaderFile = AddTickedBox(page, 140, "Header File");
    m_pSourceFile = AddTickedBox(page, 170, "Source File");
    return m_pFormFile && m_pHeaderFile && m_pSourceFile ? 0 : -1;
}

void CGUIEditorSaveForm::SetData(const TControlsPtrList& controls, CEventsInfo* events, const char* name)
{
    // A bare pointer, unlike the controls: the bindings must outlive the dialog, as nothing here
    // would notice their end.
    m_pEventsInfo = events;
    m_SaveList.assign(controls.begin(), controls.end());
    // The same controls in the same order as m_SaveList, but as plain addresses that do not turn
    // null when a control dies. They may be compared, never followed.
    m_Chosen.assign(controls.begin(), controls.end());
    if (m_pObjectsCount)
        m_pObjectsCount->text.text = Va("%d", static_cast<int>(controls.size()));
    if (m_pParentClass && !controls.empty() && controls.front())
        m_pParentClass->text.text = ClassNameOf(*controls.front());
    if (m_pClassName && name)
        m_pClassName->text.text = name;
    // Comes after both fields are filled: a null or empty name leaves the class name empty, and
    // the proposal is made from the parent just set. A first control of class CBaseForm then gives
    // CCustomBaseForm.
    if (m_pClassName && m_pParentClass && m_pClassName->text.text.IsEmpty())
        m_pClassName->text.text = ProposedClassName(m_pParentClass->text.text);
    FindRootItem();
}

void CGUIEditorSaveForm::FindRootItem()
{
    // A control that holds every other holds the first too: it is the outermost of the first's saved ancestors, or
    // the first itself, whatever the order of the others.
    m_pRoot = nullptr;
    const TControlsPtrList controls = LiveControls();
    if (controls.empty())
        return;
    CBaseControl* root = controls.front();
    // The climb goes on to the top and does not stop at an ancestor that is not saved. If A holds
    // B, B holds C, and only A and C are saved, it starts at C, passes B and ends with A.
    for (CBaseControl* above = root->parent; above; above = above->parent)
    {
        if (std::ranges::find(controls, above) != controls.end())
            root = above;
    }
    // One control outside the candidate's tree is enough to leave the root null.
    if (std::ranges::all_of(controls, [&](const CBaseControl* control) { return Holds(root, control); }))
        m_pRoot = root;
}

void CGUIEditorSaveForm::OnActivatePage(CPageControlPage* page)
{
    if (!page)
        return;
    // Only an empty page is built, so text typed on a preview survives switching pages. A failed
    // script leaves its page empty and is tried again at the next showing, which is why the result
    // can be ignored here.
    if (page == m_pTextPage && m_pScriptText && m_pScriptText->text.text.IsEmpty())
        (void)BuildScript();
    else if (page == m_pHeaderPage && m_pHeaderText && m_pHeaderText->text.text.IsEmpty())
        BuildCPPHeaderFile();
    else if (page == m_pSourcePage && m_pSourceText && m_pSourceText->text.text.IsEmpty())
        BuildCPPSourceFile();
}

THandlerResult CGUIEditorSaveForm::HandleSaveClick(CMouseEvent*)
{
    // One control without a name refuses the whole save, before the bindings, the pages or the
    // files are touched.
    for (const CBaseControl* control : LiveControls())
    {
        if (control->GetObjectIDs().IsEmpty())
        {
            TulleConsolePrint("Invalid (empty) Object Name, class %s", ClassNameOf(*control));
            return THandlerResult::NotHandled;
        }
    }
    // Has to precede the building below, which hands the bindings on through Design.
    if (m_pEventsInfo)
        m_pEventsInfo->RemoveStale();
    if (const THandlerResult refused = CheckClassNames(); !IsHandled(refused))
        return refused;

    // Showing the page builds its script; a script that could not be built then is not tried again.
    const bool shown = m_pPageControl && m_pPageControl->GetActivePage() == m_pTextPage.Get();
    // Switching the page runs handlers that may destroy this dialog. The watch lives on the stack,
    // so it can be asked before any member is used again.
    const TControlWatch self(this);
    if (m_pPageControl)
        m_pPageControl->SetActivePage(m_pTextPage.Get());
    if (self.Lost())
        return THandlerResult::NotHandled;
    // Text already on the page is saved as it stands, typed changes included. If the page is empty
    // and was in front before the click, the switch built nothing, so the script is built here; if
    // it was not in front, the attempt has just failed and the save is refused.
    if (!m_pScriptText || (m_pScriptText->text.text.IsEmpty() && (!shown || BuildScript() != 0)))
        return THandlerResult::NotHandled;

    if (!WriteFiles())
        return THandlerResult::NotHandled;
    CloseHandler(); // The dialog is gone.
    return THandlerResult::Handled;
}

THandlerResult CGUIEditorSaveForm::HandleCancelClick(CMouseEvent*)
{
    CloseHandler(); // The dialog is gone.
    return THandlerResult::Handled;
}

// The first rule that fails is printed and ends the check. The device test looks at the name of
// the files and not of the class: CCON is an identifier, but its files would be called CON, so it
// is refused with the message that shows both names.
THandlerResult CGUIEditorSaveForm::CheckClassNames() const
{
    const std::string_view name = TextOf(m_pClassName);
    // The empty name and the name with a space are tested ahead of the general rule, so that each
    // gets a message of its own.
    if (name.empty())
        return Refuse(Str_WideCharToMBCS(u"Имя класса не должно быть пустым"));
    if (name.find(' ') != std::string_view::npos)
        return Refuse(Str_WideCharToMBCS(u"В имени класса не должно быть пробелов."));
    // Either would make a path of the file name, or text that the form script cannot read back.
    if (!IsIdentifier(name))
        return Refuse(Va("The class name \"%s\" is not an identifier", name));
    // Its files are named after it, and Windows would write them to a device.
    if (const XStr base = BaseNameOf(name); IsDeviceName(base.View()))
        return Refuse(base.View() == name
                          ? Va("The class name \"%s\" is a device's name, which no file can have", name)
                          : Va("The class name \"%s\" names its files \"%s\", a device's name, which no file can have",
                               name, base));
    // No file is named after the parent, so it needs no device test.
    if (const std::string_view parent = TextOf(m_pParentClass); !IsIdentifier(parent))
        return Refuse(Va("The parent class name \"%s\" is not an identifier", parent));
    return THandlerResult::Handled;
}

bool CGUIEditorSaveForm::WriteFiles()
{
    CFileName path(m_pFolder ? m_pFolder->GetDirectory() : "");
    // "editor" becomes "editor\" before the name is added. An empty folder gets no separator,
    // which would turn a relative name into one at the root of the drive.
    if (!path.IsEmpty() && !path.View().ends_with('\\') && !path.View().ends_with('/'))
        path.Add('\\');
    path.Add(BaseNameOf(TextOf(m_pClassName)));
    path.Add(".cff");

    // The header and the source are built anew, without what was typed on their pages.
    if (IsTicked(m_pHeaderFile) && m_pHeaderText)
        BuildCPPHeaderFile();
    if (IsTicked(m_pSourceFile) && m_pSourceText)
        BuildCPPSourceFile();
    struct TTicked
    {
        const TSavedFile& m_Kind;
        XStr m_Path;
        // Refers to the editor's own text, so the pages must not be rebuilt or cleared until the
        // set is written and reported. That is why both rebuilds come before this list.
        const XStr& m_Text;
    };
    TaggedVector<TTicked, EMemoryTag::Toolkit> ticked;
    // The script's editor is used without a test: HandleSaveClick has made sure of it before
    // calling.
    if (IsTicked(m_pFormFile))
        ticked.push_back({FormFile, path, m_pScriptText->text.text});
    if (IsTicked(m_pHeaderFile) && m_pHeaderText)
        ticked.push_back({HeaderFile, WithExtension(path, ".h"), m_pHeaderText->text.text});
    if (IsTicked(m_pSourceFile) && m_pSourceText)
        ticked.push_back({SourceFile, WithExtension(path, ".cpp"), m_pSourceText->text.text});

    // The script, the class's header and its source are one: each is saved only with the others.
    TaggedVector<TFileOfSet, EMemoryTag::Toolkit> set;
    // Keeps the order of `ticked`, because the failures come back as indexes that are looked up in
    // `ticked` below.
    for (const TTicked& file : ticked)
        set.push_back({std::string(file.m_Path.View()), file.m_Text.View()});
    // New files that an earlier save left waiting are dealt with before this save writes its own.
    // It goes by the script's path even when the form file is not ticked.
    FinishCutFormScriptSave(path.View());
    const TFileSetReplacement result = ReplaceFileSet(set);
    if (result.m_Failures.empty())
    {
        // Printed only once the whole set has succeeded, though the words say "Saving".
        for (const TTicked& file : ticked)
            TulleConsolePrint(file.m_Kind.m_pSaving, file.m_Path, file.m_Text.Length());
        return true;
    }

    XStr failures;
    for (const TSetFailure& failure : result.m_Failures)
    {
        const TTicked& file = ticked[failure.m_nFile];
        AddFailure(failures, FailureOf(file.m_Kind, file.m_Path, failure.m_eResult, failure.m_Why));
    }
    for (const size_t notBack : result.m_NotBack)
        AddFailure(failures, XStr(Va("What \"%s\" held before could not get back, and waits in \"%s%s\"",
                                     ticked[notBack].m_Path, ticked[notBack].m_Path, SetAsideEnd)));
    // Files that still wait to be put in place rule out the message that nothing is saved. With a
    // single file that message is left out as well, since the file's own failure already says it.
    if (result.m_bLeftToFinish)
        AddFailure(failures, XStr("The new files wait beside their places: the next Open or Save of the script puts "
                                  "them in place"));
    else if (ticked.size() > 1)
        AddFailure(failures, XStr("None of the files is saved: each is left as it was"));
    xMessageBox(this, failures.c_str(), "Error");
    return false;
}

int CGUIEditorSaveForm::BuildScript()
{
    const TControlsPtrList controls = LiveControls();
    XStr text;
    const int result = BuildFormScript(Design(controls), text);
    if (result)
        TulleConsolePrint("Failure to write the state of a control, the form script is not built");
    // Clearing the page on failure is what marks the script as not built, both for OnActivatePage
    // and for the test in HandleSaveClick.
    if (m_pScriptText)
        m_pScriptText->text.text = result ? XStr() : text;
    return result ? -1 : 0;
}

void CGUIEditorSaveForm::BuildCPPHeaderFile()
{
    const TControlsPtrList controls = LiveControls();
    if (m_pHeaderText)
        m_pHeaderText->text.text = BuildClassHeader(Design(controls));
}

void CGUIEditorSaveForm::BuildCPPSourceFile()
{
    const TControlsPtrList controls = LiveControls();
    if (m_pSourceText)
        m_pSourceText->text.text = BuildClassSource(Design(controls));
}

// A destroyed control is left out without notice, so the list can be shorter than the count shown
// on the general page. The pointers are bare and good only until something destroys a control, so
// callers ask for a new list each time.
TControlsPtrList CGUIEditorSaveForm::LiveControls() const
{
    TControlsPtrList controls;
    for (const TWeakRef<CBaseControl>& control : m_SaveList)
    {
        if (control)
            controls.push_back(control.Get());
    }
    return controls;
}

TSavedDesign CGUIEditorSaveForm::Design(const TControlsPtrList& controls)
{
    // Held in a member and not in a local, so that the name still exists when the returned design
    // is read. The class names come from views of the edits' text, so a design is made for each
    // build and used at once.
    m_sBaseName = BaseNameOf(TextOf(m_pClassName));
    return {.m_Controls = controls,
            .m_Chosen = m_Chosen,
            .m_pRoot = m_pRoot.Get(),
            .m_pEvents = m_pEventsInfo,
            .m_ClassName = TextOf(m_pClassName),
            .m_ParentName = TextOf(m_pParentClass),
            .m_ScriptName = m_sBaseName};
}

CGUIEditorSaveForm* ShowSaveDialog(CBaseForm& mainForm, CTreeView* eventsTree, CEventsInfo* events,
                                   const char* scriptName)
{
    TControlsPtrList controls;
    int topObjects = 0;
    // Fills the list and counts the top objects in one go; only a count of exactly one goes on to
    // the dialog.
    CControlsHelperTool::BuildSaveList(&controls, &mainForm, &topObjects);
    if (topObjects == 0)
    {
        xMessageBox(&mainForm, Str_WideCharToMBCS(u"Нечего сохранять"), "No Selection");
        return nullptr;
    }
    if (topObjects > 1)
    {
        xMessageBox(&mainForm,
                    Str_WideCharToMBCS(u"Только один объект может находиться на ребочем столе\nВ противном случае "
                                       u"сохранение невозможно"),
                    "Unable To Save");
        return nullptr;
    }

    // Clearing the selection below can run handlers that destroy the main form; in that case no
    // dialog is made and null is returned.
    const TControlWatch form(&mainForm);
    if (eventsTree)
        eventsTree->SelectNode(nullptr, false);
    auto* dialog = form.Lost() ? nullptr : CreateChild<CGUIEditorSaveForm>(&mainForm);
    if (!dialog)
        return nullptr;
    dialog->DeskTopCenter();
    // Runs before the dialog is shown, so that the fields, the lists and the root are in place for
    // the first click.
    dialog->SetData(controls, events, scriptName);
    dialog->ShowModal(&mainForm);
    return dialog;
}
