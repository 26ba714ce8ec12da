// A directory browser should list each file at the same cost in a folder of ten thousand as in one of a thousand,
// and a frame of a browser whose folder has not changed should not touch the disk.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FileMaskComboBox.h"
#include "Tulle/Controls/SelectDir.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"
#include "shared/platform/Folders.h"
#include "shared/system/Format.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

constexpr TRect2D Screen{0, 0, 640, 480};

/// The masks of the image dialog, which five of every six files of the folder fit.
constexpr const char* ImageMasks = "*.bmp;*.tga;*.dds;*.jpg;*.shd";
constexpr const char* Extensions[] = {"bmp", "tga", "dds", "jpg", "shd", "txt"};

/// A temporary folder of empty files, as many of each extension.
class CFullFolder
{
public:
    explicit CFullFolder(int files)
    {
        std::string folder = (std::filesystem::temp_directory_path() / "ardex-bench-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            return;
        m_Folder = folder;
        for (int file = 0; file < files; ++file)
            std::ofstream(m_Folder / Va("picture%05d.%s", file, Extensions[file % std::size(Extensions)]));
    }
    CFullFolder(const CFullFolder&) = delete;
    CFullFolder& operator=(const CFullFolder&) = delete;
    ~CFullFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    /// As a browser writes it: the working folder's form.
    std::string Browsed() const
    {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(m_Folder);
        char browsed[240] = {};
        platform::GetCurrentFolder(browsed);
        std::filesystem::current_path(previous);
        return browsed;
    }

private:
    std::filesystem::path m_Folder;
};

/// A browser of files by the image masks over the folder, read once.
CSelectDir* MakeBrowser(const CFullFolder& folder)
{
    auto* browser = CreateChild<CSelectDir>(nullptr);
    browser->pos = {100, 100};
    browser->size = {300, 300};
    browser->selct_dir_flags = ESelectDirFlag::ShowFiles;
    browser->cb_files_mask->current_mask = ImageMasks;
    browser->SetDirectory(folder.Browsed().c_str());
    return browser;
}

void SelectDirListing(benchmark::State& state, int files)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CFullFolder folder(files);
    CSelectDir* browser = MakeBrowser(folder);
    for (auto _ : state)
        browser->ReReadDir();
    ReportCostOfEach(state, files);
    if (const CControlsList* rows = browser->ctrl_client->GetChilds(); rows->Count() < files * 5 / 6)
        state.SkipWithError("the masks let too few files through");
    g_pGUIManager->DestroyControl(browser);
}

void SelectDirIdleFrame(benchmark::State& state, int files)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CFullFolder folder(files);
    CSelectDir* browser = MakeBrowser(folder);
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    const uint64_t calls = platform::GetFolderCallsCount();
    engine.Measure(state, ETimed::Module, [&] {
        browser->MegaThink();
        wrapper.BeginFrame();
        wrapper.Reset();
        browser->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    });
    state.counters["disk"] = static_cast<double>(platform::GetFolderCallsCount() - calls);
    if (platform::GetFolderCallsCount() != calls)
        state.SkipWithError("an idle frame touched the disk");
    g_pGUIManager->DestroyControl(browser);
}

} // namespace

BENCH(SelectDirListing, 1000, 1000);
BENCH(SelectDirListing, 10000, 10000);
BENCH(SelectDirIdleFrame, 1000, 1000);
