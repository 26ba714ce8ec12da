// The form editor saves a design as a form script and opens it again: each control is written once with its bindings,
// and each is read, given its bindings and placed by its parent's index. The cost per control should not depend on
// how many controls the design holds.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "Tulle/GUIEditor/FormScript.h"
#include "Tulle/GUIEditor/FormScriptReader.h"
#include "bench/Measure.h"
#include "bench/Toolkit.h"

#include <string>

namespace
{

/// A form of panels, each with nine named buttons, every third button's click bound, on a surface of its own.
class CDesign
{
public:
    explicit CDesign(int count)
    {
        form = g_pGUIManager->CreateControl("CBaseForm", surface.get());
        form->size = {800, 600};
        form->SetObjectIDs("BenchForm");
        controls.push_back(form);
        for (int group = 0; group < count / 10; ++group)
        {
            CBaseControl* panel = g_pGUIManager->CreateControl("CPanel", form);
            panel->pos = {0, 20 * group};
            panel->SetObjectIDs(Va("Panel%d", group));
            controls.push_back(panel);
            for (int member = 0; member < 9; ++member)
            {
                CBaseControl* button = g_pGUIManager->CreateControl("CButton", panel);
                button->pos = {10 * member, 2};
                button->caption.text = Va("Button %d", member);
                button->SetObjectIDs(Va("Button%d_%d", group, member));
                controls.push_back(button);
                if (member % 3 == 0)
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

} // namespace

BENCH(SaveFormScript, 50, 50);
BENCH(SaveFormScript, 500, 500);
BENCH(OpenFormScript, 50, 50);
BENCH(OpenFormScript, 500, 500);
