// The tools' files: form scripts, the layouts of the tool windows, the doors' sounds and the colour table. Each is
// read as its tool reads it, and the tool is then worked with the pointer on the shown desk top.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlState.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/GUIEditor/FormScript.h"
#include "Tulle/GUIEditor/FormScriptReader.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/VisualDataEditors/ColorTable.h"
#include "cl/Tulle/GameEditor/LevelEditor/DoorsFile.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityPropertysForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/OpenDoorsForm.h"
#include "shared/system/Color.h"
#include "tests/fuzz/Game.h"

namespace fuzz
{
namespace
{

/// Shows the desk top and clicks about in the tool over a few frames; then destroys what is left of it.
void UseTool(CGame& game, CBaseControl* tool, size_t variation)
{
    if (!tool)
        return;
    const TControlWatch watch(tool);
    game.engine.commands.Run("cl_show_ui_editor 1");
    game.Frame();
    for (size_t click = 0; click < 3 && !watch.Lost(); ++click)
    {
        const TPoint2D size = tool->size;
        const auto across = [&](int length, size_t step) {
            return length > 0 ? static_cast<int>((variation * step + click * 97) % static_cast<size_t>(length)) : 0;
        };
        game.engine.windows.m_Pointer = {tool->pos.x + across(size.x, 37), tool->pos.y + across(size.y, 53)};
        game.Tap(EKey::MouseLeft);
    }
    if (!watch.Lost())
    {
        game.engine.input.Tap(EKey::Escape);
        game.Frame();
    }
    if (CBaseControl* left = watch.Get())
        g_pGUIManager->DestroyControl(left);
    game.Frame();
}

// Form scripts, as the form editor's Open Script reads them onto its design surface and Save Script writes them; and
// controls pasted from the clipboard, whose text begins with a word of its own.

constexpr const char* ScriptFile = "editor/fuzz.cff";
constexpr std::string_view PastedWord = "__CONTROLS__";

void PasteControls(CGame& game, std::string_view input)
{
    auto* surface = Cast<CBaseForm>(g_pGUIManager->CreateControl("CBaseForm", g_pDeskTop));
    Require(surface != nullptr, "a design surface is made");
    CBaseInterpriter in;
    in.SetText(input);
    XStr word;
    (void)in.GetWord(word);
    TReadInfoStruct read;
    (void)CreateControlsFromInterpriter(in, read, surface, {10, 10});
    UseTool(game, surface, input.size());
}

void RunFormScript(CGame& game, std::string_view input)
{
    if (input.starts_with(PastedWord))
        return PasteControls(game, input);
    game.WriteFile(ScriptFile, input);
    CFormScriptRead script(ScriptFile);
    if (script.LoadFromFile(ScriptFile) != 0 || script.Read() != 0)
        return;

    auto* surface = Cast<CBaseForm>(g_pGUIManager->CreateControl("CBaseForm", g_pDeskTop));
    Require(surface != nullptr, "a design surface is made");
    CEventsInfo events;
    script.Place(*surface, events);

    const TControlsPtrList controls = script.Controls();
    const std::vector<const void*> chosen(controls.begin(), controls.end());
    const TSavedDesign design{.m_Controls = controls,
                              .m_Chosen = chosen,
                              .m_pRoot = controls.empty() ? nullptr : controls.front(),
                              .m_pEvents = &events,
                              .m_ClassName = "CFuzzForm",
                              .m_ParentName = "CBaseForm",
                              .m_ScriptName = "fuzz"};
    XStr written;
    (void)BuildFormScript(design, written);
    BuildClassHeader(design);
    BuildClassSource(design);
    UseTool(game, surface, input.size());
}

TSeeds MakeFormScriptSeeds(CGame& game)
{
    TSeeds seeds = game.ReadFiles("editor/*.cff");
    for (std::string& layout : game.ReadFiles("scripts/gui/*.cff"))
        seeds.push_back(std::move(layout));
    const std::string& first = seeds.front();
    seeds.push_back(std::string(PastedWord) + "\r\n" +
                    first.substr(std::min(first.find("construct_object"), first.size())));
    return seeds;
}

// The layouts of the tool windows, each read by its window as it opens. An input's first byte chooses the window.

struct TLayout
{
    const char* className;
    const char* file;
};

constexpr TLayout Layouts[] = {
    {"CGUIEditorOptionsForm", "editor/CGUIEditorOptionsForm.cff"},
    {"CLuaDebuggerForm", "scripts/gui/luadebuggerform.cff"},
    {"CEntityPropertysForm", CEntityPropertysForm::LayoutFile},
    {"COpenDoorsForm", COpenDoorsForm::LayoutFile},
    // Any form reads a layout so; this one has no parts to find.
    {"CBaseForm", "scripts/gui/fuzz.cff"},
};

void RunLayout(CGame& game, std::string_view input)
{
    if (input.empty())
        return;
    const TLayout& layout = Layouts[static_cast<uint8_t>(input[0]) % std::size(Layouts)];
    game.WriteFile(layout.file, input.substr(1));
    CBaseControl* tool = g_pGUIManager->CreateControl(layout.className, g_pDeskTop);
    if (tool && std::string_view(layout.className) == "CBaseForm")
        (void)tool->ReadControlState(layout.file);
    UseTool(game, tool, input.size());
}

TSeeds MakeLayoutSeeds(CGame& game)
{
    TSeeds seeds;
    for (size_t i = 0; i < std::size(Layouts); ++i)
    {
        const bool own = i + 1 < std::size(Layouts);
        seeds.push_back(static_cast<char>(i) + game.ReadFile(own ? Layouts[i].file : Layouts[0].file));
    }
    return seeds;
}

// The level's doors_info, as the doors form reads it when it opens and writes it back on Save.

void RunDoors(CGame& game, std::string_view input)
{
    game.EnterLevel();
    const std::string path = DoorsFilePath("areas/demo");
    game.WriteFile(path.c_str(), input);

    std::vector<TDoorSndInfo> doors;
    (void)ReadDoorsFile(path.c_str(), [&](const TDoorSndInfo& door, int) { doors.push_back(door); });
    (void)ReadDoorsText(DoorsText(doors), path.c_str(), [](const TDoorSndInfo&, int) {});

    auto* form = Cast<COpenDoorsForm>(g_pGUIManager->CreateControl("COpenDoorsForm", g_pDeskTop));
    if (!form)
        return;
    const TControlWatch watch(form);
    game.Frame();
    if (!watch.Lost())
        (void)form->SaveDoorsInfo();
    UseTool(game, watch.Get(), input.size());
}

TSeeds MakeDoorsSeeds(CGame& game)
{
    return {game.ReadFile("areas/demo/doors_info"), game.ReadFile("areas/arena/doors_info")};
}

// The colour table, as the colour dialogs read it for its pixels: the toolkit's image loader.

void RunColorTable(CGame& game, std::string_view input)
{
    game.WriteFile(ColorTableFile, input);
    CImageInfo pixels;
    if (LoadColorTablePixels(pixels) == 0)
    {
        for (const TColor32 color : {ColorWhite, TColor32(0xFF000000), TColor32(0x00123456)})
            (void)FindColorInTable(pixels, color);
        const TPoint2D size = pixels.GetSize();
        for (const TPoint2D p : {TPoint2D{0, 0}, size - TPoint2D{1, 1}, TPoint2D{size.x / 2, 0}, size})
            (void)pixels.GetPixel(p);
    }
    UseTool(game, g_pGUIManager->CreateControl("CColorSelectDialog", g_pDeskTop), input.size());
}

TSeeds MakeColorTableSeeds(CGame& game)
{
    const std::string table = game.ReadFile(ColorTableFile);
    // A small table of the same kind, so that the search does not spend its time on 192 kB inputs.
    std::string small = table.substr(0, 18);
    small[12] = small[14] = 4; // width and height, low bytes first
    small[13] = small[15] = 0;
    small += table.substr(18, 4 * 4 * 3);
    return {table, small};
}

} // namespace

constexpr TTarget FormScriptTarget{"cff", RunFormScript, MakeFormScriptSeeds, 500};
constexpr TTarget LayoutTarget{"layout", RunLayout, MakeLayoutSeeds, 500};
constexpr TTarget DoorsTarget{"doors", RunDoors, MakeDoorsSeeds, 500};
constexpr TTarget ColorTableTarget{"colortable", RunColorTable, MakeColorTableSeeds, 500, false};

} // namespace fuzz
