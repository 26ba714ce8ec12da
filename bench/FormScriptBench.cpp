// The form editor saves a design as a form script and opens it again: each control is written once with its bindings,
// and each is read, given its bindings and placed by its parent's index. The cost per control should not depend on
// how many controls the design holds, neither for the reading nor for the editor's idle frame once they are on its
// surface.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/FormScript.h"
#include "Tulle/GUIEditor/FormScriptReader.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/GUIEditor/GUIEditorSaveForm.h"
#include "Tulle/GUIEditor/HerrarhyTreeView.h"
#include "bench/BenchEngine.h"
#include "bench/Measure.h"
#include "bench/Toolkit.h"

#include <filesystem>
#include <string>

namespace
{

/// Which controls of a design have a binding.
enum class EBound
{
    EveryThirdButton,
    Every, ///< The form, each panel and each button.
};

/// A form of panels, each with nine named buttons, every third button's click bound or every control's, on a surface
/// of its own.
class CDesign
{
public:
    explicit CDesign(int count, EBound bound = EBound::EveryThirdButton)
    {
        form = g_pGUIManager->CreateControl("CBaseForm", surface.get());
        form->size = {800, 600};
        form->SetObjectIDs("BenchForm");
        controls.push_back(form);
        if (bound == EBound::Every)
            events.FindInfo(form, "OnMouseClick", true)->m_sHandlerName = "OnFormClick";
        for (int group = 0; group < count / 10; ++group)
        {
            CBaseControl* panel = g_pGUIManager->CreateControl("CPanel", form);
            panel->pos = {0, 20 * group};
            panel->SetObjectIDs(Va("Panel%d", group));
            controls.push_back(panel);
            if (bound == EBound::Every)
                events.FindInfo(panel, "OnMouseClick", true)->m_sHandlerName = Va("OnPanel%d", group);
            for (int member = 0; member < 9; ++member)
            {
                CBaseControl* button = g_pGUIManager->CreateControl("CButton", panel);
                button->pos = {10 * member, 2};
                button->caption.text = Va("Button %d", member);
                button->SetObjectIDs(Va("Button%d_%d", group, member));
                controls.push_back(button);
                if (bound == EBound::Every || member % 3 == 0)
                    events.FindInfo(button, "OnMouseClick", true)->m_sHandlerName = Va("OnButton%d_%d", group, member);
            }
        }
    }

    ~CDesign() { events.Clear(); }

    TSavedDesign Saved() const
    {
        return {.m_Controls = controls,
                .m_pRoot = form,
                .m_pEvents = &events,
                .m_ClassName = "CBenchForm",
                .m_ParentName = "CBaseForm",
                .m_ScriptName = "BenchForm"};
    }

    TControlPtr surface = g_pGUIManager->CreateControl("CBaseControl");
    CBaseControl* form = nullptr;
    TControlsPtrList controls;
    CEventsInfo events;
};

void SaveFormScript(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    {
        const CDesign design(count);
        XStr script;
        for (auto _ : state)
        {
            if (BuildFormScript(design.Saved(), script) != 0)
                state.SkipWithError("a record could not be written");
            benchmark::DoNotOptimize(script.Length());
        }
    }
    ReportCostOfEach(state, count);
}

void OpenFormScript(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    {
        std::string text;
        {
            const CDesign design(count);
            XStr script;
            if (BuildFormScript(design.Saved(), script) != 0)
                state.SkipWithError("a record could not be written");
            text = script.View();
        }
        TControlPtr surface = g_pGUIManager->CreateControl("CBaseControl");
        CEventsInfo events;
        for (auto _ : state)
        {
            CFormScriptRead read("bench");
            read.SetText(text);
            if (read.Read() != 0)
                state.SkipWithError("the script was not read whole");
            read.Place(*surface, events);
            const CUntimed untimed(state);
            if (events.Count() != count / 10 * 3)
                state.SkipWithError("the bindings were not read whole");
            events.Clear();
            while (CBaseControl* child = surface->GetChilds()->GetItem(0))
                g_pGUIManager->DestroyControl(child);
        }
    }
    ReportCostOfEach(state, count);
}

/// The design of `count` controls as a form script.
std::string DesignScript(int count, EBound bound = EBound::EveryThirdButton)
{
    const CDesign design(count, bound);
    XStr script;
    return BuildFormScript(design.Saved(), script) == 0 ? std::string(script.View()) : std::string();
}

/// Whether the editor's design holds the form and its `count` controls.
bool IsWhole(CGUIEditorMainForm& editor, int count)
{
    TControlsPtrList design;
    CControlsHelperTool::BuildSaveList(&design, &editor, nullptr);
    return static_cast<int>(design.size()) == count + 1;
}

/// What Open Script does once its dialog has named the file: the design is emptied, the script read, and its
/// controls placed on the surface with their bindings. False when the script could not be read.
bool OpenInEditor(CGUIEditorMainForm& editor, const char* fileName)
{
    CGUIEditorObjectInspectorForm* inspector = editor.GetInspector();
    CEventsTreeView* events = inspector ? inspector->GetEventsTree() : nullptr;
    if (!events)
        return false;
    CFormScriptRead script(fileName);
    if (script.LoadFromFile(fileName) != 0 || script.Read() != 0)
        return false;
    editor.MainMenuFileNewMenuItemClick(nullptr);
    script.Place(editor, events->GetEventsInfo());
    return true;
}

/// The form editor shown over the desk top, as design mode shows it.
CGUIEditorMainForm* ShowEditor()
{
    g_pDeskTop->SetWindowSize({1024, 768});
    g_pDeskTop->HandleGUIEditorToggle(nullptr);
    return Cast<CGUIEditorMainForm>(g_pDeskTop->m_Menu.gui_editor.Get());
}

/// The editor shown, and the design of `count` controls written as "editor/bench.cff"; null, and the run marked failed,
/// when either cannot be made.
CGUIEditorMainForm* ShowEditorWithScript(benchmark::State& state, CBenchEngine& engine, int count,
                                         EBound bound = EBound::EveryThirdButton)
{
    CGUIEditorMainForm* editor = ShowEditor();
    if (editor && engine.files.WriteWhole("editor/bench.cff", DesignScript(count, bound)))
        return editor;
    state.SkipWithError("the editor or its script could not be made");
    return nullptr;
}

/// The same, the script opened in the editor.
CGUIEditorMainForm* ShowEditorWithDesign(benchmark::State& state, CBenchEngine& engine, int count)
{
    CGUIEditorMainForm* editor = ShowEditorWithScript(state, engine, count);
    if (!editor || (OpenInEditor(*editor, "editor/bench.cff") && IsWhole(*editor, count)))
        return editor;
    state.SkipWithError("the design could not be opened");
    return nullptr;
}

void OpenScriptInEditor(benchmark::State& state, int count)
{
    CBenchEngine engine;
    {
        const CToolkitHost toolkit(engine);
        CGUIEditorMainForm* editor = ShowEditorWithScript(state, engine, count);
        bool whole = editor != nullptr;
        for (auto _ : state)
        {
            if (!whole)
                break;
            whole = OpenInEditor(*editor, "editor/bench.cff");
            const CUntimed untimed(state);
            whole = whole && IsWhole(*editor, count);
            editor->MainMenuFileNewMenuItemClick(nullptr);
        }
        if (!whole)
            state.SkipWithError("the script was not read whole");
    }
    ReportCostOfEach(state, count);
}

/// The save dialog that Save Script has shown over the editor, or null.
CGUIEditorSaveForm* SaveDialogOf(CGUIEditorMainForm& editor)
{
    for (CGUIEditorSaveForm& dialog : TChildsOf<CGUIEditorSaveForm>(editor))
        return &dialog;
    return nullptr;
}

/// The working folder is the engine's user folder for as long as it lives, as the game's is, so that the save dialog
/// finds "editor" there.
class CInUserFolder
{
public:
    explicit CInUserFolder(const CBenchEngine& engine)
    {
        std::filesystem::create_directories(engine.files.GetUserFolder() / "editor");
        std::filesystem::current_path(engine.files.GetUserFolder());
    }
    ~CInUserFolder() { std::filesystem::current_path(m_Previous); }
    CInUserFolder(const CInUserFolder&) = delete;
    CInUserFolder& operator=(const CInUserFolder&) = delete;

private:
    std::filesystem::path m_Previous = std::filesystem::current_path();
};

/// Save Script over a design opened in the editor, its dialog's Save pressed at once: the script, the class header and
/// the class source are built and written.
void SaveScriptInEditor(benchmark::State& state, int count)
{
    CBenchEngine engine;
    {
        const CInUserFolder folder(engine);
        const CToolkitHost toolkit(engine);
        CGUIEditorMainForm* editor = ShowEditorWithDesign(state, engine, count);
        bool saved = editor != nullptr;
        for (auto _ : state)
        {
            if (!saved)
                break;
            editor->MainMenuFileSaveScriptMenuItemClick(nullptr);
            CGUIEditorSaveForm* dialog = SaveDialogOf(*editor);
            saved = dialog && IsHandled(dialog->HandleSaveClick(nullptr));
            const CUntimed untimed(state);
            saved = saved && !SaveDialogOf(*editor) && engine.files.Exists("editor/CustomBaseForm.cpp");
        }
        if (!saved)
            state.SkipWithError("the design was not saved");
    }
    ReportCostOfEach(state, count);
}

/// The bindings of the design in the editor's inspector; null without them.
const CEventsInfo* BindingsOf(CGUIEditorMainForm& editor)
{
    CGUIEditorObjectInspectorForm* inspector = editor.GetInspector();
    const CEventsTreeView* events = inspector ? inspector->GetEventsTree() : nullptr;
    return events ? &events->GetEventsInfo() : nullptr;
}

/// New over a design opened in the editor: every designed control is destroyed, and the bindings go with them.
void ClearDesignInEditor(benchmark::State& state, int count, EBound bound)
{
    const int bindings = bound == EBound::Every ? count + 1 : count / 10 * 3;
    CBenchEngine engine;
    {
        const CToolkitHost toolkit(engine);
        CGUIEditorMainForm* editor = ShowEditorWithScript(state, engine, count, bound);
        const CEventsInfo* events = editor ? BindingsOf(*editor) : nullptr;
        bool cleared = events != nullptr;
        for (auto _ : state)
        {
            if (!cleared)
                break;
            {
                const CUntimed untimed(state);
                cleared =
                    OpenInEditor(*editor, "editor/bench.cff") && IsWhole(*editor, count) && events->Count() == bindings;
            }
            editor->MainMenuFileNewMenuItemClick(nullptr);
            const CUntimed untimed(state);
            cleared = cleared && IsWhole(*editor, -1) && events->IsEmpty();
        }
        if (!cleared)
            state.SkipWithError("the design was not cleared");
    }
    ReportCostOfEach(state, count);
}

/// The form of a design opened in the editor selected, and Select All used twice: first its panels join the selection,
/// then their buttons.
void SelectAllInEditor(benchmark::State& state, int count)
{
    CBenchEngine engine;
    {
        const CToolkitHost toolkit(engine);
        CGUIEditorMainForm* editor = ShowEditorWithDesign(state, engine, count);
        bool whole = editor != nullptr;
        TControlsPtrList design;
        if (whole)
            CControlsHelperTool::BuildSaveList(&design, editor, nullptr);
        for (auto _ : state)
        {
            if (!whole)
                break;
            {
                const CUntimed untimed(state);
                editor->SelectObject(design.front());
            }
            editor->HandleCtrlA();
            editor->HandleCtrlA();
            const CUntimed untimed(state);
            whole = static_cast<int>(editor->GetSelection().size()) == count + 1;
        }
        if (!whole)
            state.SkipWithError("Select All did not select the whole design");
    }
    ReportCostOfEach(state, count);
}

/// What a command does with the controls that it is given.
enum class ERemoval
{
    Cut,   ///< Copied to the clipboard, then destroyed.
    Clear, ///< Destroyed.
};

/// Every control of a design opened in the editor selected, as Select All selects them from the form down, and then
/// cut or cleared: each goes, and leaves the selection, its records and the inspector.
void RemoveSelectionInEditor(benchmark::State& state, int count, ERemoval removal)
{
    CBenchEngine engine;
    {
        const CToolkitHost toolkit(engine);
        CGUIEditorMainForm* editor = ShowEditorWithScript(state, engine, count);
        bool removed = editor != nullptr;
        for (auto _ : state)
        {
            if (!removed)
                break;
            {
                const CUntimed untimed(state);
                removed = OpenInEditor(*editor, "editor/bench.cff") && IsWhole(*editor, count);
                TControlsPtrList design;
                CControlsHelperTool::BuildSaveList(&design, editor, nullptr);
                editor->SelectObject(design.front());
                editor->HandleCtrlA(); // The panels,
                editor->HandleCtrlA(); // and their buttons.
                removed = removed && static_cast<int>(editor->GetSelection().size()) == count + 1;
            }
            if (removal == ERemoval::Cut)
                editor->CutControls(editor->GetSelection());
            else
                editor->DeleteControls(editor->GetSelection());
            const CUntimed untimed(state);
            removed = removed && IsWhole(*editor, -1) && editor->GetSelection().empty() &&
                      editor->GetControlsInfo().Count() == 0;
        }
        if (!removed)
            state.SkipWithError("the selection was not removed whole");
    }
    ReportCostOfEach(state, count);
}

/// What the inspector window shows beside the design in the frames that are timed.
enum class EInspectorShows
{
    Nothing,
    Objects,   ///< The objects box, open over every control of the design.
    Hierarchy, ///< The form selected, on the hierarchy page, its top level expanded.
};

void ShowInInspector(CGUIEditorMainForm& editor, EInspectorShows shows)
{
    CGUIEditorObjectInspectorForm* inspector = editor.GetInspector();
    if (!inspector)
        return;
    if (shows == EInspectorShows::Objects)
        inspector->GetObjectsCombo()->OpenPopUp();
    if (shows != EInspectorShows::Hierarchy)
        return;
    TControlsPtrList design;
    CControlsHelperTool::BuildSaveList(&design, &editor, nullptr);
    editor.SelectObject(design.front());
    CHerrarhyTreeView* tree = inspector->GetHerrarhyTree();
    if (auto* pages = Cast<CPageControl>(tree->parent->parent))
        pages->SetActivePage("Hierarhy");
    tree->root->Expand();
    for (CTreeNode& node : TChildsOf<CTreeNode>(*tree->root))
        node.Expand();
}

/// The inspector's objects box opened again over the design, which destroys the items that it held and lists every
/// control anew, and closed.
void OpenObjectsBox(benchmark::State& state, int count)
{
    CBenchEngine engine;
    {
        const CToolkitHost toolkit(engine);
        CGUIEditorMainForm* editor = ShowEditorWithDesign(state, engine, count);
        CGUIEditorObjectInspectorForm* inspector = editor ? editor->GetInspector() : nullptr;
        CComboBox* box = inspector ? inspector->GetObjectsCombo() : nullptr;
        if (editor && !box)
            state.SkipWithError("the inspector has no objects box");
        bool listed = box != nullptr;
        if (listed)
        {
            box->OpenPopUp(); // So that each timed opening empties a full box first.
            box->ClosePopUp();
        }
        for (auto _ : state)
        {
            if (!listed)
                break;
            box->OpenPopUp();
            const CUntimed untimed(state);
            listed = box->ItemsCount() == count + 1;
            box->ClosePopUp();
        }
        if (!listed)
            state.SkipWithError("the box does not list every control");
    }
    ReportCostOfEach(state, count);
}

/// What the game's screen pass does with the tools' desk top while the editor shows the design and nothing comes in.
void EditorFrame(benchmark::State& state, int count, EInspectorShows shows)
{
    CBenchEngine engine;
    {
        const CToolkitHost toolkit(engine);
        if (CGUIEditorMainForm* editor = ShowEditorWithDesign(state, engine, count))
            ShowInInspector(*editor, shows);
        engine.Measure(state, ETimed::Module, [] {
            g_pGUIManager->Think();
            g_pGUIManager->Render();
        });
    }
    ReportCostOfEach(state, count);
}

} // namespace

BENCH(SaveFormScript, 50, 50);
BENCH(SaveFormScript, 500, 500);
BENCH(OpenFormScript, 50, 50);
BENCH(OpenFormScript, 500, 500);
BENCH(OpenScriptInEditor, 1000, 1000);
BENCH(OpenScriptInEditor, 10000, 10000);
BENCH(SaveScriptInEditor, 1000, 1000);
BENCH(SaveScriptInEditor, 10000, 10000);
BENCH(ClearDesignInEditor, 1000, 1000, EBound::EveryThirdButton);
BENCH(ClearDesignInEditor, 10000, 10000, EBound::EveryThirdButton);
BENCH(ClearDesignInEditor, bound_1000, 1000, EBound::Every);
BENCH(ClearDesignInEditor, bound_10000, 10000, EBound::Every);
BENCH(SelectAllInEditor, 1000, 1000);
BENCH(SelectAllInEditor, 10000, 10000);
BENCH(RemoveSelectionInEditor, cut_1000, 1000, ERemoval::Cut);
BENCH(RemoveSelectionInEditor, cut_10000, 10000, ERemoval::Cut);
BENCH(RemoveSelectionInEditor, clear_1000, 1000, ERemoval::Clear);
BENCH(RemoveSelectionInEditor, clear_10000, 10000, ERemoval::Clear);
BENCH(OpenObjectsBox, 1000, 1000);
BENCH(OpenObjectsBox, 10000, 10000);
BENCH(EditorFrame, 1000, 1000, EInspectorShows::Nothing);
BENCH(EditorFrame, 10000, 10000, EInspectorShows::Nothing);
BENCH(EditorFrame, objects_1000, 1000, EInspectorShows::Objects);
BENCH(EditorFrame, objects_10000, 10000, EInspectorShows::Objects);
BENCH(EditorFrame, hierarchy_1000, 1000, EInspectorShows::Hierarchy);
BENCH(EditorFrame, hierarchy_10000, 10000, EInspectorShows::Hierarchy);
