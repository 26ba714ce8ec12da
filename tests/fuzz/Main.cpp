// ardex-fuzz --target=NAME [--write-seeds=FOLDER] [libFuzzer's arguments]

#include "tests/fuzz/Game.h"
#include "tests/fuzz/TextMutator.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace fuzz;

namespace
{

constexpr const TTarget* Targets[] = {
    &TrafficTarget,    &SaveTarget,      &FormTarget,      &FormEditorTarget, &HUDTarget,    &ConsoleTarget,
    &ObjectTarget,     &MapTarget,       &RoomsTarget,     &FontTarget,       &ConfigTarget, &CreditsTarget,
    &FormScriptTarget, &LayoutTarget,    &DoorsTarget,     &ColorTableTarget, &TypesTarget,  &SampleTarget,
    &DebuggerTarget,   &FileNamesTarget, &EntityFileTarget};

const TTarget* g_pTarget = nullptr;
// Empty until the target is chosen, so that listing the targets does not start a game.
std::optional<CGame> g_Game;
int g_nInputs = 0;

// Gives what follows the prefix in the first argument that has it: "--target=hud" gives "hud". A
// missing option and one without a value both give an empty view.
std::string_view FindOption(std::span<char*> arguments, std::string_view prefix)
{
    for (const std::string_view argument : arguments)
    {
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    }
    return {};
}

/// Without a known name, lists the targets and exits.
const TTarget* ChooseTarget(std::string_view name)
{
    if (const auto found = std::ranges::find(Targets, name, &TTarget::name); found != std::end(Targets))
        return *found;
    for (const TTarget* target : Targets)
        std::puts(std::string(target->name).c_str());
    // No name counts as a request for the list and succeeds; an unknown name fails, so that a
    // script notices it.
    std::exit(name.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void WriteSeeds(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    int number = 0;
    // Binary mode keeps line ends and zero bytes as the target made them.
    for (const std::string& seed : g_pTarget->makeSeeds(*g_Game))
        std::ofstream(folder / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::span arguments(*argv, static_cast<size_t>(*argc));
    g_pTarget = ChooseTarget(FindOption(arguments, "--target="));
    g_Game.emplace();
    // An exit handler runs before the destructors of statics built earlier, so the game shuts
    // down, and makes its closing checks, while those still exist.
    std::atexit([] { g_Game.reset(); });

    if (const std::string_view folder = FindOption(arguments, "--write-seeds="); !folder.empty())
        WriteSeeds(folder);
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    // Every third seed leaves even a text to libFuzzer. The rest still reach all five changes of
    // MutateText, which go by seed % 5: seed 10 gives 10 % 3 = 1 and then change 0.
    if (!g_pTarget->isText || seed % 3 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(data, data + size);
    MutateText(text, seed);
    // The changed text may have outgrown the buffer; copy cuts it at maxSize and returns the
    // length written.
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // emplace destroys the old game before it builds the new one, so the destructor's checks cover
    // the inputs since the last start.
    if (++g_nInputs % g_pTarget->inputsPerStart == 0)
        g_Game.emplace();
    g_pTarget->run(*g_Game, {reinterpret_cast<const char*>(data), size});
    g_Game->Tidy();
    return 0;
}
