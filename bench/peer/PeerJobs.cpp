// The peer's side of the side-by-side rows, through its installed headers and its null renderer. Its windows are of a
// look of our own: a background stretched from a small solid image and the window's text over it, in a font of the
// machine's, which is as near as its stock types come to the toolkit's base control with a frame and a caption.

#include "bench/peer/PeerJobs.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/FactoryModule.h>
#include <CEGUI/RendererModules/Null/Renderer.h>

#include <memory>
#include <string>
#include <vector>

namespace peer
{

const char* const Name = "CEGUI";

namespace
{

// The look, the window mapping and the text from `WriteLayout` all spell this same name, so a
// change must reach each of them.
constexpr const char* WindowType = "Bench/Window";
constexpr float Width = 640;
constexpr float Height = 480;

// The text component names neither a string nor a font, so it shows the window's own text in the
// context's default font. Its area is inset by 2 on each side: a window 150 wide leaves 146 for
// text.
constexpr const char* Look = R"(<?xml version="1.0" ?>
<Falagard version="7">
  <WidgetLook name="Bench/Window">
    <ImagerySection name="main">
      <ImageryComponent>
        <Area>
          <Dim type="LeftEdge"><AbsoluteDim value="0" /></Dim>
          <Dim type="TopEdge"><AbsoluteDim value="0" /></Dim>
          <Dim type="Width"><UnifiedDim scale="1" type="Width" /></Dim>
          <Dim type="Height"><UnifiedDim scale="1" type="Height" /></Dim>
        </Area>
        <Image name="Bench/Solid" />
        <Colours topLeft="FFC0C0C0" topRight="FFC0C0C0" bottomLeft="FFA0A0A0" bottomRight="FFA0A0A0" />
        <VertFormat type="Stretched" />
        <HorzFormat type="Stretched" />
      </ImageryComponent>
      <TextComponent>
        <Area>
          <Dim type="LeftEdge"><AbsoluteDim value="2" /></Dim>
          <Dim type="TopEdge"><AbsoluteDim value="2" /></Dim>
          <Dim type="Width"><UnifiedDim scale="1" offset="-4" type="Width" /></Dim>
          <Dim type="Height"><AbsoluteDim value="16" /></Dim>
        </Area>
        <Colours topLeft="FF000000" topRight="FF000000" bottomLeft="FF000000" bottomRight="FF000000" />
      </TextComponent>
    </ImagerySection>
    <StateImagery name="Enabled"><Layer><Section section="main" /></Layer></StateImagery>
    <StateImagery name="Disabled"><Layer><Section section="main" /></Layer></StateImagery>
  </WidgetLook>
</Falagard>
)";

// Each pair is a scale of the parent and an offset in pixels. With scale 0 the size doesn't follow
// the parent.
CEGUI::USize Pixels(float width, float height)
{
    return {{0, width}, {0, height}};
}

/// Keeps the peer's log out of the folder that the benchmarks run in.
class CSilentLogger : public CEGUI::Logger
{
public:
    void logEvent(const CEGUI::String&, CEGUI::LoggingLevel) override {}
    void setLogFilename(const CEGUI::String&, bool) override {}
};

/// The peer's system over its null renderer, with the look and the font that its windows use, and an empty root of
/// the screen's size in its context.
class CPeerSystem
{
public:
    CPeerSystem() : m_Renderer(CEGUI::NullRenderer::bootstrapSystem())
    {
        m_Renderer.setDisplaySize({Width, Height});
        // The window renderers come as a module, as a scheme would load them.
        m_pRenderers = std::make_unique<CEGUI::DynamicModule>("CEGUICoreWindowRendererSet");
        using TGetModule = CEGUI::FactoryModule& (*)();
        // The module exports a plain function that returns its factory module. Registering the
        // factories makes "Core/Default", named in the mapping below, available.
        reinterpret_cast<TGetModule>(m_pRenderers->getSymbolAddress("getWindowRendererFactoryModule"))()
            .registerAllFactories();

        // The cast holds because `bootstrapSystem` installs the default provider.
        auto* resources =
            static_cast<CEGUI::DefaultResourceProvider*>(CEGUI::System::getSingleton().getResourceProvider());
        // The font is read from this folder of the machine; where it is absent, creating the font
        // throws.
        resources->setResourceGroupDirectory("fonts", "/usr/share/fonts/truetype/dejavu/");
        CEGUI::Font& font =
            CEGUI::FontManager::getSingleton().createFreeTypeFont("Bench", 10, true, "DejaVuSans.ttf", "fonts");
        CEGUI::Texture& texture = m_Renderer.createTexture("Bench/Solid", CEGUI::Sizef(4, 4));
        auto& solid =
            static_cast<CEGUI::BasicImage&>(CEGUI::ImageManager::getSingleton().create("BasicImage", "Bench/Solid"));
        solid.setTexture(&texture);
        // The image covers the whole 4 by 4 texture, and the look stretches it over the window.
        solid.setArea({0, 0, 4, 4});

        CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromString(Look);
        // Ties the type name to a base window, the look of the same name and a window renderer.
        // `MakeWindow` and the layout reader can create windows of this type only after this.
        CEGUI::WindowFactoryManager::getSingleton().addFalagardWindowMapping(WindowType, "DefaultWindow", WindowType,
                                                                             "Core/Default");
        context().setDefaultFont(&font);
        root = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Root");
        root->setSize(Pixels(Width, Height));
        context().setRootWindow(root);
    }
    CPeerSystem(const CPeerSystem&) = delete;
    CPeerSystem& operator=(const CPeerSystem&) = delete;
    ~CPeerSystem()
    {
        // The order matters: the context lets go of the root before it is destroyed,
        // `cleanDeadPool` frees what `destroyWindow` only queued, and the system goes before the
        // renderer it draws with. The members follow after this body, so the module with the
        // window renderers' code stays loaded, and the logger stays alive, until the system is
        // gone.
        context().setRootWindow(nullptr);
        CEGUI::WindowManager::getSingleton().destroyWindow(root);
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
        CEGUI::System::destroy();
        CEGUI::NullRenderer::destroy(m_Renderer);
    }

    // Goes through the singleton, so only one `CPeerSystem` can exist at a time.
    static CEGUI::GUIContext& context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }

    // The parent takes the window over: destroying the parent destroys it too.
    static CEGUI::Window* MakeWindow(CEGUI::Window* parent, float width, float height)
    {
        CEGUI::Window* window = CEGUI::WindowManager::getSingleton().createWindow(WindowType);
        window->setSize(Pixels(width, height));
        window->setText("Window");
        parent->addChild(window);
        return window;
    }

    // `destroyWindow` only moves the window and its children to the dead pool. Emptying the pool
    // here makes the real deletion part of the call, and so of the time in `CreateAndDestroy`.
    static void Destroy(CEGUI::Window* window)
    {
        CEGUI::WindowManager::getSingleton().destroyWindow(window);
        CEGUI::WindowManager::getSingleton().cleanDeadPool();
    }

    CEGUI::Window* root = nullptr;

private:
    CSilentLogger m_Logger; // made before the system, which otherwise makes one that writes a file
    CEGUI::NullRenderer& m_Renderer;
    std::unique_ptr<CEGUI::DynamicModule> m_pRenderers;
};

/// Chains of windows laid as the toolkit's: each window of 150 by 290, and in each but the innermost a window across
/// the top of it, 30 lower than its parent. The chains overlap, but the first's innermost window lies alone under
/// `Pointer`.
class CPeerForest
{
public:
    // The first chain starts at the origin, and every other chain starts at x 40 or beyond, so x
    // 20 meets the first alone. The innermost window must also reach below y 40: at depth 9 it is
    // 290 - 30 * 8 = 50 high, while at depth 10 it would be 20.
    static CEGUI::Vector2f Pointer() { return {20, 40}; }

    CPeerForest(CEGUI::Window* parent, int chains, int depth)
    {
        top = CPeerSystem::MakeWindow(parent, Width, Height);
        for (int chain = 0; chain < chains; ++chain)
        {
            CEGUI::Window* window = CPeerSystem::MakeWindow(top, 150, 290);
            // Eight places across and four down: chain 9 goes to x 40 + 1 * 60 = 100, y 20 + 1 *
            // 40 = 60. The places repeat after 32 chains.
            if (chain > 0)
                window->setPosition({{0, 40.0f + chain % 8 * 60}, {0, 20.0f + chain / 8 % 4 * 40}});
            for (int level = 1; level < depth; ++level)
            {
                // `Pixels` can't express a relative width, so the width starts at 0 and the next
                // line sets it to the parent's full width.
                window = CPeerSystem::MakeWindow(window, 0, 290.0f - 30 * level);
                window->setWidth({1, 0});
            }
            if (chain == 0)
                innermost = window;
        }
        // The extra one is `top`; the system's root is not counted. Four chains of depth 5 give
        // 21.
        count = chains * depth + 1;
    }

    // The forest has no destructor. Its windows go either through `Destroy(top)` or with the root
    // when the system ends.
    CEGUI::Window* top = nullptr;
    CEGUI::Window* innermost = nullptr;
    int count = 0;
};

void ReportCostOfEach(benchmark::State& state, int64_t count)
{
    using Counter = benchmark::Counter;
    // The flags multiply the count by the iterations, divide by the time and invert the result,
    // which gives seconds for each item: 100 windows, 1000 iterations and 0.5 s give 5
    // microseconds.
    state.counters["each"] = {static_cast<double>(count), Counter::kIsIterationInvariantRate | Counter::kInvert};
}

/// A layout of panels, each with nine labelled windows, as the toolkit's form script of the same rows holds them.
std::string WriteLayout(int count)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<GUILayout version=\"4\">\n<Window type=\"Bench/Window\" "
                       "name=\"BenchForm\">\n<Property name=\"Size\" value=\"{{0,800},{0,600}}\" />\n";
    // Each group is a panel and its nine labels, so the count is rounded down to tens: 25 gives
    // two panels and 20 windows, plus the form around them.
    for (int group = 0; group < count / 10; ++group)
    {
        text += "<Window type=\"Bench/Window\" name=\"Panel" + std::to_string(group) + "\">\n";
        text += "<Property name=\"Position\" value=\"{{0,0},{0," + std::to_string(20 * group) + "}}\" />\n";
        text += "<Property name=\"Size\" value=\"{{1,0},{0,20}}\" />\n";
        for (int member = 0; member < 9; ++member)
        {
            // CEGUI refuses two children of one parent with the same name, so the names carry
            // numbers.
            text += "<Window type=\"Bench/Window\" name=\"Label" + std::to_string(group) + "_" +
                    std::to_string(member) + "\">\n";
            text += "<Property name=\"Position\" value=\"{{0," + std::to_string(10 * member) + "},{0,2}}\" />\n";
            text += "<Property name=\"Size\" value=\"{{0,10},{0,16}}\" />\n";
            text += "<Property name=\"Text\" value=\"Label " + std::to_string(member) + "\" />\n</Window>\n";
        }
        text += "</Window>\n";
    }
    return text + "</Window>\n</GUILayout>\n";
}

// Counts the window itself and everything below it, by recursion.
int CountWindows(const CEGUI::Window& window)
{
    int count = 1;
    for (size_t child = 0; child < window.getChildCount(); ++child)
        count += CountWindows(*window.getChildAtIdx(child));
    return count;
}

/// Counts the clicks that it hears of.
class CReceiver
{
public:
    bool OnClick(const CEGUI::EventArgs&)
    {
        ++heard;
        return true;
    }

    int64_t heard = 0;
};

} // namespace

void CreateAndDestroy(benchmark::State& state, int chains, int depth)
{
    const CPeerSystem system;
    // Kept outside the loop, as each forest ends with its iteration.
    int count = 0;
    for (auto _ : state)
    {
        const CPeerForest forest(system.root, chains, depth);
        count = forest.count;
        CPeerSystem::Destroy(forest.top);
    }
    if (system.root->getChildCount() != 0)
        state.SkipWithError("the windows were not destroyed");
    ReportCostOfEach(state, count);
}

void FindWindowAt(benchmark::State& state, int chains, int depth)
{
    const CPeerSystem system;
    const CPeerForest forest(system.root, chains, depth);
    // Draws once before the loop, so that the work of a first drawing is not timed.
    CEGUI::System::getSingleton().renderAllGUIContexts();
    const CEGUI::Window* found = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = system.root->getTargetChildAtPosition(CPeerForest::Pointer()));
    // A search that stops at an outer window of the chain, or finds nothing, is reported as an
    // error instead of passing as a fast one.
    if (found != forest.innermost)
        state.SkipWithError("the search missed the innermost window");
    ReportCostOfEach(state, forest.count);
}

// `count` must be at least 1, as the check after the loop reads the last window.
void SetPropertyFromText(benchmark::State& state, int count)
{
    const CPeerSystem system;
    std::vector<CEGUI::Window*> windows;
    for (int number = 0; number < count; ++number)
        windows.push_back(CPeerSystem::MakeWindow(system.root, 10, 10));
    // Two texts alternate so that each pass really moves the windows. The first pass uses the
    // second text, so an odd number of passes ends at x 11 and an even number at 10.
    const CEGUI::String positions[2] = {"{{0,10},{0,20}}", "{{0,11},{0,21}}"};
    int turn = 0;
    for (auto _ : state)
    {
        turn ^= 1;
        for (CEGUI::Window* window : windows)
            window->setProperty("Position", positions[turn]);
    }
    if (windows.back()->getPosition().d_x.d_offset != (turn ? 11 : 10))
        state.SkipWithError("the position was not set");
    ReportCostOfEach(state, count);
}

void ReadLayout(benchmark::State& state, int count)
{
    const CPeerSystem system;
    const CEGUI::String text = WriteLayout(count);
    for (auto _ : state)
    {
        CEGUI::Window* form = CEGUI::WindowManager::getSingleton().loadLayoutFromString(text);
        // Counting and destroying the windows stay out of the time, which covers only the reading.
        state.PauseTiming();
        // The expected number follows the rounding in `WriteLayout`: for 25 it is 25 / 10 * 10 + 1
        // = 21, the form included.
        if (!form || CountWindows(*form) != count / 10 * 10 + 1)
            state.SkipWithError("the layout was not read whole");
        if (form)
            CPeerSystem::Destroy(form);
        state.ResumeTiming();
    }
    ReportCostOfEach(state, count);
}

void SendEvent(benchmark::State& state, int count)
{
    const CPeerSystem system;
    CReceiver receiver;
    std::vector<CEGUI::Window*> windows;
    for (int number = 0; number < count; ++number)
    {
        CEGUI::Window* window = CPeerSystem::MakeWindow(system.root, 10, 10);
        window->subscribeEvent(CEGUI::Window::EventMouseClick,
                               CEGUI::Event::Subscriber(&CReceiver::OnClick, &receiver));
        windows.push_back(window);
    }
    for (auto _ : state)
        for (CEGUI::Window* window : windows)
        {
            // Made anew for each window, as the handled mark that a receiver's true leaves on the
            // arguments would otherwise carry over.
            CEGUI::MouseEventArgs click(window);
            click.button = CEGUI::LeftButton;
            // Fired straight at the window, so no search by position is part of the cost.
            window->fireEvent(CEGUI::Window::EventMouseClick, click, CEGUI::Window::EventNamespace);
        }
    if (receiver.heard != static_cast<int64_t>(state.iterations()) * count)
        state.SkipWithError("not every window heard the click");
    ReportCostOfEach(state, count);
}

// Needs at least one chain, as the check at the end reads the innermost window.
void Frame(benchmark::State& state, int chains, int depth, bool redrawAll)
{
    const CPeerSystem system;
    const CPeerForest forest(system.root, chains, depth);
    CEGUI::System& cegui = CEGUI::System::getSingleton();
    CEGUI::GUIContext& context = CPeerSystem::context();
    cegui.renderAllGUIContexts();
    for (auto _ : state)
    {
        // Invalidates the whole tree under `top`. Without it the windows keep the geometry of the
        // earlier drawing, and the frame costs only the pulses and the output of what is cached.
        if (redrawAll)
            forest.top->invalidate(true);
        // The system and the context each take their own time pulse, so both get the same 16 ms.
        cegui.injectTimePulse(0.016f);
        context.injectTimePulse(0.016f);
        cegui.renderAllGUIContexts();
    }
    if (forest.innermost->getGeometryBuffer().getVertexCount() == 0)
        state.SkipWithError("the windows were not drawn");
    ReportCostOfEach(state, forest.count);
}

} // namespace peer
