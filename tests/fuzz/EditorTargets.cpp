// The level editor's sound samples and the script debugger. A sample file is read as the engine reads it, shown,
// applied and saved by the sample dialog, and read back; a script is shown by the debugger with the engine's
// breakpoints, a break, the caret's line and the watches that the input names.

#include "Tulle/Controls/TreeNode.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/GUIEditor/ControlToolBarButton.h"
#include "Tulle/GUIManager.h"
#include "Tulle/VisualDataEditors/FileNameVarEditorControl.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAEditorForm.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebugAdvEditEx.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerForm.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "shared/system/Numeric.h"
#include "tests/fuzz/Game.h"

#include <sstream>

namespace fuzz
{
namespace
{

/// Clicks a button as the pointer does, unless it is gone.
void Press(CBaseControl* button)
{
    if (!button)
        return;
    CMouseEvent click;
    click.sender = button;
    click.target = button;
    button->ThisControlMouseClick(&click);
}

// A sound sample's file, as the engine reads it when a level precaches the sample, and as the sample dialog writes it
// back on Save. The engine then reads what was written, and finds the same waves.

constexpr const char* SampleFile = "waves/fuzz/sample.xsa";
/// An id of the server's, so that each input's file is read anew under it.
constexpr int SampleId = 0x7000;

std::vector<std::string> WavesOf(host::CSample& sample)
{
    std::vector<std::string> waves;
    for (int index = 0; index < sample.GetWaveCount(); ++index)
        waves.emplace_back(ViewOf(sample.GetWaveName(index)));
    return waves;
}

void RunSample(CGame& game, std::string_view input)
{
    game.WriteFile(SampleFile, input);
    const int id = game.engine.sound.Precache(SampleFile, &SampleId);
    host::CSample* read = game.engine.sound.GetSoundInfo(id);
    Require(read != nullptr, "the sample is known");
    const std::vector<std::string> waves = WavesOf(*read);

    auto* dialog = Cast<CXSAEditorForm>(g_pGUIManager->CreateControl("CXSAEditorForm", g_pDeskTop));
    Require(dialog != nullptr, "the sample dialog is made");
    const TControlWatch watch(dialog);
    if (CFileNameVarEditorControl* name = dialog->m_pFileName)
        name->GetStringValue() = SampleFile;
    dialog->SelectObject(nullptr, id);
    for (CBaseControl* button : {dialog->m_pApplyBtn.Get(), dialog->m_pResetBtn.Get(), dialog->m_pSaveBtn.Get()})
    {
        if (!watch.Lost())
            Press(button);
    }
    game.Frame();

    game.engine.sound.Precache(SampleFile, &SampleId);
    host::CSample* saved = game.engine.sound.GetSoundInfo(id);
    Require(saved != nullptr && WavesOf(*saved) == waves, "the saved sample names the waves that it was read with");
    if (CBaseControl* left = watch.Get())
        g_pGUIManager->DestroyControl(left);
    game.Frame();
}

TSeeds MakeSampleSeeds(CGame& game)
{
    TSeeds seeds = game.ReadFiles("waves/ambient/*.xsa");
    seeds.push_back("XSAMPLE 1.0\n{\t// two waves\n\n\tmin_dist            1.500000\n\tmax_dist 30000\n"
                    "\tvol 0.5 // loud\n\teax_factor -1\n\n\twave\t\t\"waves/a.wav\"\n\twave \"b c.wav\" x\n}\n");
    return seeds;
}

// The script debugger over a held script of the engine's. The input is the script that it shows; its lines that begin
// with "--@" say what else happens: "--@break LINE [FILE]" adds an engine breakpoint, "--@stop LINE [FILE]" is a
// break that the engine reports, "--@caret OFFSET" puts the caret there and asks for a breakpoint on its line, and
// "--@watch EXPRESSION" adds a watch row. A FILE left out is the shown script.

constexpr const char* ScriptFile = "areas/demo/lua/fuzz.lua";
constexpr const char* HoldFile = "areas/demo/lua/fuzzhold.lua";
constexpr std::string_view Instruction = "--@";

/// The engine stops in a script of its own, so that the debugger's watches are asked for.
void HoldAScript(CGame& game)
{
    host::CScripts& scripts = game.engine.scripts;
    scripts.Start();
    game.WriteFile(HoldFile, "function FuzzHold()\n    local answer = 42\n    return answer\nend\n");
    scripts.AddBreakpoint(2, HoldFile);
    if (scripts.Load(HoldFile))
        scripts.Call("FuzzHold");
}

using TRows = std::vector<TWeakRef<CTreeNode>>;

void Follow(CGame& game, CLuaDebuggerForm& form, std::string_view line, TRows& rows)
{
    std::istringstream words{std::string(line.substr(Instruction.size()))};
    std::string command, rest, number, file;
    words >> command;
    std::getline(words >> std::ws, rest);
    std::istringstream arguments{rest};
    arguments >> number;
    std::getline(arguments >> std::ws, file);
    if (file.empty())
        file = ScriptFile;
    const int value = ParseInt(number);

    if (command == "break")
        game.engine.game.level.AddBreakpoint(value, file.c_str());
    else if (command == "stop")
        game.API().InitLuaDebug(value, file.c_str());
    else if (command == "caret")
    {
        if (CLuaDebugAdvEditEx* view = form.m_pSourceView)
        {
            const auto length = static_cast<int64_t>(view->text.text.Length()) + 1;
            view->UpdateSelection(0, static_cast<int>((static_cast<int64_t>(value) % length + length) % length));
        }
        Press(form.m_pAddBreakBtn);
    }
    else if (command == "watch")
    {
        CTreeNode* root = form.WatchRoot();
        CTreeNode* row = root ? root->AddNode(rest.c_str()) : nullptr;
        if (row)
        {
            rows.emplace_back(row);
            row->Select();
            form.OnWatchNodeRenamed(row);
        }
    }
}

void RunDebugger(CGame& game, std::string_view input)
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    auto* form = deskTop ? Cast<CLuaDebuggerForm>(deskTop->m_pLuaDebuggerForm.Get()) : nullptr;
    Require(form != nullptr, "the debugger is made");
    game.WriteFile(ScriptFile, input);
    HoldAScript(game);
    Require(game.engine.scripts.IsInBreak(), "the engine holds its script");
    game.API().InitLuaDebug(1, ScriptFile);

    const TControlWatch watch(form);
    TRows rows;
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line) && !watch.Lost();)
    {
        if (line.starts_with(Instruction))
            Follow(game, *form, line, rows);
    }
    game.Frames(2);
    if (!watch.Lost())
    {
        Press(form->m_pStepOverBtn);
        game.Frame();
        form->CloseWindow();
    }
    for (const TWeakRef<CTreeNode>& row : rows)
    {
        if (CTreeNode* left = row.Get())
            g_pGUIManager->DestroyControl(left);
    }
    game.engine.scripts.Stop();
    game.Frame();
}

TSeeds MakeDebuggerSeeds(CGame& game)
{
    TSeeds seeds = game.ReadFiles("areas/demo/lua/*.lua");
    seeds.front() += "\n--@break 3\n--@break 1 areas/demo/lua/other.lua\n--@stop 2\n--@caret 40\n--@watch answer\n"
                     "--@watch nothing.here\n--@stop 5 C:\\game\\areas\\demo\\lua\\FUZZ.lua\n";
    std::string crlf;
    for (int line = 1; line <= 40; ++line)
        crlf += "local v" + std::to_string(line) + " = " + std::to_string(line) + "\r\n";
    seeds.push_back(crlf + "--@stop 30\r\n--@break 30\r\n--@caret 200\r\n");
    return seeds;
}

} // namespace

constexpr TTarget SampleTarget{"xsa", RunSample, MakeSampleSeeds, 500};
constexpr TTarget DebuggerTarget{"debugger", RunDebugger, MakeDebuggerSeeds, 200};

} // namespace fuzz
