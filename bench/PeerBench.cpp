// The toolkit beside a peer toolkit, in one run: each job once through the toolkit and, where the peer was found when
// the benchmarks were built, once through the peer, as "Peer/JOB/SIZE/toolkit" and "Peer/JOB/SIZE/PEER". What each
// side's job holds, and where the two differ, is in docs/benchmarks.md.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlStateReader.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectState.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "bench/BenchEngine.h"
#include "bench/Chains.h"
#include "bench/PanelsScript.h"
#include "bench/Toolkit.h"
#ifdef ARDEX_PEER_TOOLKIT
#include "bench/peer/PeerJobs.h"
#endif

#include <functional>
#include <string>
#include <vector>

namespace
{

// Times the toolkit's basic jobs, from creating controls to drawing a frame, and registers each
// under a name that sets it beside the same job done by the peer. Each job function builds its own
// engine and toolkit host first, so they outlive the controls made after them, then prepares its
// controls, runs the timed loop and reports the cost per control. Most jobs also check their
// result and mark the run as failed when it is wrong, so that work which was not done cannot pass
// for speed. Registration happens in the initializer of a global at the end, which passes every
// pair through one helper.
constexpr TRect2D Screen = CChains::Screen;

/// A root with `count` small controls in it.
TControlPtr MakeRow(int count)
{
    // The returned pointer has to be kept for as long as the children are used: callers collect
    // raw pointers to them.
    TControlPtr root = g_pGUIManager->CreateControl("CBaseControl");
    root->size = Screen.Size();
    for (int number = 0; number < count; ++number)
        g_pGUIManager->CreateControl("CBaseControl", root.get())->size = {10, 10};
    return root;
}

// The CChains temporary dies at the end of the statement that reads its count, so each iteration
// times both the building and the destruction.
void CreateAndDestroy(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    int count = 0;
    for (auto _ : state)
        count = CChains(chains).count;
    ReportCostOfEach(state, count);
}

// Layout is done once, before the clock starts. The hit is kept outside the loop so that the last
// one can be compared with the innermost control.
void FindWindowAt(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CChains forest(chains);
    forest.LayOut();
    const CBaseControl* found = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = forest.root->FindWindowAt(CChains::Pointer, EFindWindow::Descend));
    if (found != forest.innermost)
        state.SkipWithError("the search missed the innermost window");
    ReportCostOfEach(state, forest.count);
}

void SetPropertyFromText(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const TControlPtr root = MakeRow(count);
    std::vector<CBaseControl*> controls;
    for (CBaseControl& control : TChildsOf<CBaseControl>(*root))
        controls.push_back(&control);
    // Two texts taken by turns make each pass change the value that the last one set. The first
    // pass writes "11", the second "10"; after three passes turn is 1 and pos.x must be 11.
    const XStr lefts[2] = {"10", "11"};
    int turn = 0;
    for (auto _ : state)
    {
        turn ^= 1;
        for (CBaseControl* control : controls)
            if (control->SetPropertyValue("pos.x", lefts[turn]) != 0)
                state.SkipWithError("the position was refused");
    }
    if (controls.back()->pos.x != (turn ? 11 : 10))
        state.SkipWithError("the position was not set");
    ReportCostOfEach(state, count);
}

// Times parsing and linking; the script is written once beforehand. The count should be a multiple
// of ten: 500 gives 50 panels of nine labels, 500 controls in all.
void ReadLayout(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const std::string text = WritePanelsScript(count);
    const TControlPtr form = g_pGUIManager->CreateControl("CBaseControl");
    for (auto _ : state)
    {
        CBaseInterpriter in;
        in.SetText(text);
        TReadInfoStruct read;
        CControlStateReader reader(in, read, "bench");
        if (reader.ReadHeader() != xOK || reader.ReadBlocks(form.get()) != xOK)
            state.SkipWithError("the script was not read");
        reader.Link(form.get(), nullptr);
        // From here the clock is stopped for the checks and the clearing. Being declared last,
        // this object is destroyed first, so the clock runs again while the reader and the
        // interpreter are destroyed.
        const CUntimed untimed(state);
        if (form->GetChilds()->Count() != count / 10 ||
            CountChildsOf<CBaseControl>(*form->GetChilds()->GetItem(0)) != 9)
            state.SkipWithError("the script was not read whole");
        // The form is reused, so it has to be emptied: otherwise the second pass over 500 controls
        // would find 100 panels instead of 50.
        while (CBaseControl* child = form->GetChilds()->GetItem(0))
            g_pGUIManager->DestroyControl(child);
    }
    ReportCostOfEach(state, count);
}

/// Counts the clicks that it hears of.
class CReceiver : public CObjWithProps
{
public:
    THandlerResult OnClick(CMouseEvent*)
    {
        ++heard;
        return THandlerResult::Handled;
    }

    int64_t heard = 0;
};

void SendEvent(benchmark::State& state, int count)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    // Declared before the controls bound to it, and so destroyed after them.
    CReceiver receiver;
    receiver.InitInstance();
    const TControlPtr root = MakeRow(count);
    std::vector<CBaseControl*> controls;
    for (CBaseControl& control : TChildsOf<CBaseControl>(*root))
    {
        control.Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CReceiver::OnClick>(&receiver, "OnClick");
        controls.push_back(&control);
    }
    CMouseEvent click;
    click.event_code = EV_THIS_CONTROL_MOUSE_CLICK;
    click.butons = 1;
    for (auto _ : state)
        for (CBaseControl* control : controls)
        {
            click.sender = click.target = control;
            g_pEventsList->SendEvent(click);
        }
    // One click per control per iteration: 3 iterations over 1,000 controls must be heard 3,000
    // times. The cast makes the product 64 bits wide.
    if (receiver.heard != static_cast<int64_t>(state.iterations()) * count)
        state.SkipWithError("not every control heard the click");
    ReportCostOfEach(state, count);
}

void Frame(benchmark::State& state, int chains)
{
    CBenchEngine engine;
    const CToolkitHost toolkit(engine);
    const CChains forest(chains);
    forest.LayOut();
    CRendererWrapper& wrapper = *g_pRendererWrapper;
    engine.Measure(state, ETimed::Module, [&] {
        forest.root->MegaThink();
        forest.Paint(wrapper);
    });
    ReportCostOfEach(state, forest.count);
}

/// Registers one job of one size for the toolkit and then, where there is one, for the peer.
void Pair(const char* job, int size, const std::function<void(benchmark::State&)>& ours,
          [[maybe_unused]] const std::function<void(benchmark::State&)>& theirs)
{
    const std::string name = Va("Peer/%s/%d/", job, size);
    ConfigureBenchmark(benchmark::RegisterBenchmark((name + "toolkit").c_str(), ours));
#ifdef ARDEX_PEER_TOOLKIT
    ConfigureBenchmark(benchmark::RegisterBenchmark((name + peer::Name).c_str(), theirs));
#endif
}

#ifdef ARDEX_PEER_TOOLKIT
// The argument must be a single call that names its parameter `state`, since the macro puts
// `peer::` before it. Without the peer the argument is dropped unread, so its functions need no
// declaration.
#define PEER(call) [](benchmark::State& state) { peer::call; }
#else
#define PEER(call) nullptr
#endif

// 1,001 and 97 controls in chains; the other jobs have exactly the count.
[[maybe_unused]] const bool g_bRegistered = [] {
#ifndef ARDEX_PEER_TOOLKIT
    benchmark::AddCustomContext("peer toolkit", "not found when this was built: its rows are skipped");
#endif
    // The size in a name is a round figure, while the cost is divided by the real count: 125
    // chains of eight and a root make 1,001.
    Pair(
        "CreateAndDestroy", 1000, [](auto& state) { CreateAndDestroy(state, 125); },
        PEER(CreateAndDestroy(state, 125, CChains::Depth)));
    Pair(
        "FindWindowAt", 1000, [](auto& state) { FindWindowAt(state, 125); },
        PEER(FindWindowAt(state, 125, CChains::Depth)));
    Pair(
        "FindWindowAt", 100, [](auto& state) { FindWindowAt(state, 12); },
        PEER(FindWindowAt(state, 12, CChains::Depth)));
    Pair(
        "SetPropertyFromText", 1000, [](auto& state) { SetPropertyFromText(state, 1000); },
        PEER(SetPropertyFromText(state, 1000)));
    Pair(
        "ReadLayout", 500, [](auto& state) { ReadLayout(state, 500); }, PEER(ReadLayout(state, 500)));
    Pair(
        "ReadLayout", 50, [](auto& state) { ReadLayout(state, 50); }, PEER(ReadLayout(state, 50)));
    Pair(
        "SendEvent", 1000, [](auto& state) { SendEvent(state, 1000); }, PEER(SendEvent(state, 1000)));
    Pair(
        "Frame", 1000, [](auto& state) { Frame(state, 125); }, PEER(Frame(state, 125, CChains::Depth, false)));
#ifdef ARDEX_PEER_TOOLKIT
    // A row for the peer alone, which differs from its other Frame row only in the last argument.
    ConfigureBenchmark(
        benchmark::RegisterBenchmark(("Peer/Frame/1000/" + std::string(peer::Name) + "_all_redrawn").c_str(),
                                     [](benchmark::State& state) { peer::Frame(state, 125, CChains::Depth, true); }));
#endif
    return true;
}();

} // namespace
