// The multi-line edit's keys should cost the same by the byte however long its text is: End and Page Down from the
// middle of a script of CR LF lines, of 20 KB and of 200 KB.

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Toolkit.h"

#include <string>
#include <string_view>

namespace
{

constexpr TRect2D Screen{0, 0, 640, 480};
constexpr std::string_view ScriptLine = "    local health = target:GetHealth() + 10 -- kept as it was\r\n";

/// An edit over that many bytes of script, drawn once so that it knows its page, and its caret at a line's start in
/// the middle.
class CScriptEdit
{
public:
    explicit CScriptEdit(int bytes)
    {
        std::string script;
        while (script.size() < static_cast<size_t>(bytes))
            script += ScriptLine;
        m_pEdit = CreateChild<CAdvEdit>(nullptr);
        m_pEdit->text.text = script.c_str();
        CRendererWrapper& wrapper = *g_pRendererWrapper;
        wrapper.BeginFrame();
        wrapper.Reset();
        m_pEdit->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
        middle = static_cast<int>(script.size() / 2 / ScriptLine.size() * ScriptLine.size());
    }
    CScriptEdit(const CScriptEdit&) = delete;
    CScriptEdit& operator=(const CScriptEdit&) = delete;
    ~CScriptEdit() { g_pGUIManager->DestroyControl(m_pEdit); }

    CAdvEdit* operator->() const { return m_pEdit; }

    int middle = 0;

private:
    CAdvEdit* m_pEdit;
};

void AdvEditKeys(benchmark::State& state, int bytes)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CScriptEdit edit(bytes);
    for (auto _ : state)
    {
        edit->caret = edit.middle;
        edit->desired_column = -1;
        edit->KeyPress(Key::End, 0);
        edit->KeyPress(Key::PageDown, 0);
    }
    if (edit->m_nPageLines == 0 || edit->caret <= edit.middle + static_cast<int>(ScriptLine.size()))
        state.SkipWithError("the caret did not go down a page");
    ReportCostOfEach(state, bytes);
}

} // namespace

BENCH(AdvEditKeys, 20KB, 20 * 1024);
BENCH(AdvEditKeys, 200KB, 200 * 1024);
