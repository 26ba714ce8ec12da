#include "host/Program.h"
#include "host/Script.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace host
{
namespace
{

/// What a machine without a screen gets to see.
void PlayTour(CProgram& program)
{
    CFiles& files = program.GetEngine().files;
    if (program.GetPictureFolder().empty())
        program.SetPictureFolder(files.GetUserFolder() / "tour");

    PlayScript(program, files.Locate("scripts/tour.cfg").value_or("scripts/tour.cfg"));
    if (program.GetPictureCount() == 0)
        std::puts("Played the tour; this build cannot draw its pictures here.");
    else
        std::printf("There is no window, so the tour's %d pictures are in %s\n", program.GetPictureCount(),
                    std::filesystem::absolute(program.GetPictureFolder()).string().c_str());
}

void Run(const TOptions& options)
{
    const auto program = std::make_unique<CProgram>(options);
    if (!options.script.empty())
        PlayScript(*program, options.script);
    else if (program->HasWindow() || options.dedicated)
        program->Play();
    else
        PlayTour(*program);
}

} // namespace
} // namespace host

int main(int argc, char** argv)
{
    try
    {
        const host::TOptions options = host::ParseOptions({argv + 1, argv + argc});
        if (options.help)
            std::fputs(host::Usage, stdout);
        else
            host::Run(options);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "ardex-host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
