/*
 * Starts the host and chooses how it runs. The options decide between the help text, a script,
 * play in real time and, where there is neither a window nor a dedicated server, a tour that
 * leaves pictures. An exception from parsing or from the run ends in a message on stderr and a
 * failing exit code.
 */
#include "host/Program.h"
#include "host/Script.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace host
{
namespace
{

/// What a machine without a screen gets to see. Returns where to look.
std::string PlayTour(CProgram& program)
{
    CFiles& files = program.GetEngine().files;
    // A folder that the user gave was set when the program was built, and it is kept.
    if (program.GetPictureFolder().empty())
        program.SetPictureFolder(files.GetUserFolder() / "tour");

    PlayScript(program, files.Locate("scripts/tour.cfg").value_or("scripts/tour.cfg"));
    if (program.GetPictureCount() == 0)
        return "Played the tour; this build cannot draw its pictures here.\n";
    return "There is no window, so the tour's " + std::to_string(program.GetPictureCount()) + " pictures are in " +
           std::filesystem::canonical(program.GetPictureFolder()).string() + '\n';
}

/// Returns the last words, to follow those of the module's shutdown.
std::string Run(const TOptions& options)
{
    const auto program = std::make_unique<CProgram>(options);
    if (!options.script.empty())
        PlayScript(*program, options.script);
    else if (program->HasWindow() || options.dedicated)
        program->Play();
    else
        return PlayTour(*program);
    return {};
}

} // namespace
} // namespace host

int main(int argc, char** argv)
{
    try
    {
        const host::TOptions options = host::ParseOptions({argv + 1, argv + argc});
        // The string from Run is a temporary that lives until fputs has returned, so its
        // characters can be printed from here.
        std::fputs(options.help ? host::Usage : host::Run(options).c_str(), stdout);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "ardex-host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
