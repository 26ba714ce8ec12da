// Reads each form script that it is given into a control, writes the control's tree as the form editor writes it, reads
// that back into a second control and writes it again. Both texts must be the script's own but for the addresses, which
// differ from build to build: every build that can run it, the 32-bit ones under their emulators, writes the same form.
//
//     CheckFormState scripts/gui/aligned.cff
//
// The scripts are found in the demo's data. Prints what differs, and fails on it or on any warning or error.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "cl/Tulle/TulleHost.h"
#include "host/services/Engine.h"
#include "shared/platform/WindowSystem.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

/// Where the first text is written to be read back, in the user's folder.
constexpr const char* CopyName = "state/copy.cff";

/// The host's services over the demo's data, with a user folder of their own that goes with them, and the toolkit
/// started on them without a desk top.
class CToolkitOnHost
{
public:
    CToolkitOnHost() : m_Folder(MakeFolder()), engine({m_Folder, host::GetDemoDataFolders()})
    {
        platform::UseWindowSystem(&engine.windows);
        g_pfnRunError = [](const char* type, const char* message, const char*, int) {
            std::fprintf(stderr, "%s: %s\n", type, message);
            ++ms_nRunErrors;
        };
        m_Timer.Init();
        g_Timer = &m_Timer;
        Initialize_Tulle(ETulleStart::WithoutDeskTop);
    }
    CToolkitOnHost(const CToolkitOnHost&) = delete;
    CToolkitOnHost& operator=(const CToolkitOnHost&) = delete;
    ~CToolkitOnHost()
    {
        Finalize_Tulle();
        g_Timer = nullptr;
        g_pfnRunError = nullptr;
        platform::UseWindowSystem(nullptr);
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    /// The warnings and errors so far, each printed.
    int CountProblems() const
    {
        for (const std::string& problem : engine.output.m_Problems)
            std::fprintf(stderr, "%s\n", problem.c_str());
        return static_cast<int>(engine.output.m_Problems.size()) + ms_nRunErrors;
    }

private:
    static fs::path MakeFolder()
    {
        std::random_device random;
        fs::path folder;
        do
            folder = fs::temp_directory_path() / Va("ardex-form-state-%08x", random());
        while (!fs::create_directory(folder));
        return folder;
    }

    static inline int ms_nRunErrors = 0;

    fs::path m_Folder;

public:
    host::CEngine engine;

private:
    CSysTimer m_Timer{&engine.clock};
};

/// The control's tree as the form editor writes it: each control once, parents first, without components.
std::string WriteTree(CBaseControl& root)
{
    TControlsPtrList list;
    root.AddChildWindows(list);
    CBaseInterpriter out;
    TWriteInfoStruct written;
    for (CBaseControl* control : list)
    {
        if (control->WriteState(out, written) != 0)
            std::fprintf(stderr, "%s was not written whole\n", control->GetObjectIDs().c_str());
    }
    return std::string(out.GetText());
}

/// The text from its first object on, with every address blotted out.
std::string Blocks(std::string_view script)
{
    const std::string text(script.substr(std::min(script.find("construct_object"), script.size())));
    return std::regex_replace(text, std::regex("(object_ptr|parent_ptr) 0x[0-9A-F]{8}"), "$1 0x????????");
}

/// Prints the first line where the texts part, and says whether they are the same.
bool Same(std::string_view what, const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line)
    {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return true;
        if (moreA != moreB || lineA != lineB)
        {
            std::fprintf(stderr, "%.*s, block line %d:\n  expected: %s\n  written:  %s\n",
                         static_cast<int>(what.size()), what.data(), line, moreA ? lineA.c_str() : "(the end)",
                         moreB ? lineB.c_str() : "(the end)");
            return false;
        }
    }
}

/// Reads the script, writes it, reads that back and writes it again.
bool RoundTrip(CToolkitOnHost& toolkit, const char* script)
{
    const std::optional<std::string> original = toolkit.engine.files.ReadWhole(script);
    if (!original)
    {
        std::fprintf(stderr, "%s cannot be read\n", script);
        return false;
    }

    TControlPtr form = g_pGUIManager->CreateControl("CBaseControl");
    if (!form || form->ReadControlState(script) != 0)
    {
        std::fprintf(stderr, "%s was not read\n", script);
        return false;
    }
    const std::string written = WriteTree(*form);

    // The heading as the form editor writes it, which the reader needs and the blocks leave out.
    if (!toolkit.engine.files.WriteWhole(CopyName, "Object CCopy\r\nParent CBaseControl\r\n\r\n" + written))
        return false;
    TControlPtr copy = g_pGUIManager->CreateControl("CBaseControl");
    if (!copy || copy->ReadControlState(CopyName) != 0)
    {
        std::fprintf(stderr, "what was written of %s was not read back\n", script);
        return false;
    }
    const std::string again = WriteTree(*copy);

    const bool same = Same(Va("%s as written", script), Blocks(*original), Blocks(written)) &&
                      Same(Va("%s written again", script), Blocks(written), Blocks(again));
    if (same)
        std::printf("%s: written and read back, %d bytes as the script's own, %d-bit\n", script,
                    static_cast<int>(written.size()), static_cast<int>(8 * sizeof(void*)));
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s SCRIPT...\n", argv[0]);
        return 2;
    }
    CToolkitOnHost toolkit;
    bool passed = true;
    for (int index = 1; index < argc; ++index)
        passed = RoundTrip(toolkit, argv[index]) && passed;
    return passed && toolkit.CountProblems() == 0 ? 0 : 1;
}
