// Form files through both of their readers, and what is typed into the console.

#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/SrvInfo.h"
#include "tests/fuzz/Game.h"

namespace fuzz
{
namespace
{

// Forms are created under this name and Activate looks for it, so the two must agree.
constexpr const char* FormName = "fuzz";
constexpr const char* FormFile = "ui/fuzz.form";

struct TFormClass
{
    // A pattern for ReadFiles, so one class can have several seeds.
    const char* demoFiles;
    std::unique_ptr<CForm> (*create)(const char* name);
};

// A plain form has to be told to read its file; the table's creators are given only the form's
// name.
std::unique_ptr<CForm> CreatePlainForm(const char* name)
{
    auto form = std::make_unique<CForm>(name);
    form->ReadScript(FormFile);
    return form;
}

/// An input's first byte chooses among these.
constexpr TFormClass FormClasses[] = {
    {"ui/mp_game.form", CreatePlainForm},      {"ui/mainmenu.form", CreateCMainMenu},
    {"ui/ingamemenu.form", CreateCInGameMenu}, {"ui/????game.form", CreateCLoadGame},
    {"ui/mp_create.form", CreateCMapBrowser},  {"ui/mp_main.form", CreateCNetworkBrowser},
    {"ui/options_*.form", CreateCOptions},     {"ui/briefing.form", CreateCBriefing},
    {"ui/tutorial.form", CreateCTutorial},     {"ui/skills.form", CreateCSkillsForm},
};

/// Shows the form and works it with the pointer and the keys.
void UseForm(CGame& game, std::unique_ptr<CForm> form, size_t variation)
{
    // The manager owns the form from here on, so it is afterwards reached by name.
    g_pFM->AddForm(std::move(form));
    g_pFM->Activate(FormName);
    // One entry gives a form that lists servers a row to work with.
    game.API().CL_AddToSrvList({.m_sName = "Depot", .m_sAddress = "10.0.0.1:27000", .m_sMapName = "arena"});
    game.Frame();

    // The place follows from the input's size alone, so an input always clicks the same spot: size
    // 100 gives x = 3700 % 640 = 500 and y = 5300 % 480 = 20.
    game.engine.windows.m_Pointer = {static_cast<int>(variation * 37 % 640), static_cast<int>(variation * 53 % 480)};
    for (const EKey key : {EKey::MouseLeft, EKey::Down, EKey::Enter, EKey::Escape})
    {
        game.client->Type("a");
        game.engine.input.Tap(key);
        game.Frame(400);
    }

    // The keys may have opened several message boxes, one above another. They are closed from the
    // top until none is left, so that the next input does not meet them.
    while (g_pFM->GetTopMessageBox())
        g_pFM->RemoveTopMessageBox();
    g_pFM->RemoveTemporaryForms();
}

void RunForm(CGame& game, std::string_view input)
{
    if (input.empty())
        return;
    game.WriteFile(FormFile, input.substr(1));
    // The byte 'A' is 65, and 65 % 10 picks entry 5, the network browser. The cast keeps the
    // choice the same whether or not char is signed.
    UseForm(game, FormClasses[static_cast<uint8_t>(input[0]) % std::size(FormClasses)].create(FormName), input.size());
}

TSeeds MakeFormSeeds(CGame& game)
{
    TSeeds seeds;
    for (size_t i = 0; i < std::size(FormClasses); ++i)
    {
        // The class's index goes in front as one byte. It is below the table's size, so RunForm's
        // remainder gives back the same class.
        for (const std::string& file : game.ReadFiles(FormClasses[i].demoFiles))
            seeds.push_back(static_cast<char>(i) + file);
    }
    return seeds;
}

void RunFormEditor(CGame& game, std::string_view input)
{
    game.WriteFile(FormFile, input);
    auto form = std::make_unique<CForm>(FormName);
    // Anything but zero means that the file was refused, and there is no form to show.
    if (form->LoadFromFile(FormFile) != 0)
        return;

    TSmartStr<255> written;
    // The text is not looked at; saving is done to run the writer on whatever the reader accepted.
    form->SaveToString(written);
    UseForm(game, std::move(form), input.size());
}

/// Types the input into the open console during a level. A line feed runs a frame.
void RunConsole(CGame& game, std::string_view input)
{
    // Line feeds after the sixteenth are passed over, so an input full of them does not take long.
    // The two frames at the end come on top.
    constexpr int MaxFrames = 16;

    game.EnterLevel();
    int frames = 0;
    game.API().pConsole->SetShowState(true);
    for (const char character : input)
    {
        if (character != '\n')
            game.client->Type({&character, 1});
        else if (++frames <= MaxFrames)
            game.Frame(100);
    }
    // Enters a last line that the input left unfinished.
    game.client->Type("\r");
    game.Frames(2);
}

TSeeds MakeConsoleSeeds(CGame& game)
{
    TSeeds seeds{"cl_\t\t\x18\x08\x15\x1c\x1f"
                 "x\x17\x03\x16\r\n\x1a\x1b\x1e\x1d\n"};
    for (const auto& [name, command] : game.engine.commands.GetModuleCommands())
        seeds.push_back(name + " 1 2 3\r\n");

    // Several variables to a seed, or replaying them would take long.
    constexpr size_t VariablesPerSeed = 6;
    // The count starts at 0, so the first variable opens a seed of its own and is not added to a
    // command's. Fourteen variables would make seeds of 6, 6 and 2.
    size_t count = 0;
    for (const auto& [name, variable] : game.engine.variables.GetAll())
    {
        if (count++ % VariablesPerSeed == 0)
            seeds.emplace_back();
        seeds.back() += name + " 2\r";
    }
    return seeds;
}

} // namespace

constexpr TTarget FormTarget{"form", RunForm, MakeFormSeeds, 500};
constexpr TTarget FormEditorTarget{"form-editor", RunFormEditor,
                                   [](CGame& game) { return game.ReadFiles("ui/*.form"); }, 2000};
constexpr TTarget ConsoleTarget{"console", RunConsole, MakeConsoleSeeds, 200};

} // namespace fuzz
