#include "host/Display.h"

#include "host/display/Desktop.h"
#include "host/display/Scene.h"
#include "host/display/Sprites.h"
#include "host/display/Vision.h"
#include "host/services/Engine.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef ARDEX_SANITIZE
/// What Mesa's driver, the desktop's message bus, SDL and the dynamic loader allocate for themselves is not ours to
/// free. The loader's and SDL's blocks are held only from thread-local storage, which the leak check does not search:
/// its walk over the loaded libraries' thread-local blocks has been seen to crash once Mesa is loaded. Not searching it
/// can only make the check report more, never less.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libdbus-1.so\nleak:libSDL2\nleak:add_to_global_resize\nleak:_dl_map_object_deps";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "print_suppressions=0:use_tls=0";
}
#endif

namespace host
{
namespace
{

constexpr int PictureSamples = 4;
/// Trying all five on every row takes longer than drawing the picture.
constexpr int PngDifferenceFilter = 1;

/// A window, perhaps an unseen one, whose OpenGL context is current.
class CWindow
{
public:
    CWindow(const TDisplaySettings& settings, bool onScreen)
    {
        if (!onScreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef ARDEX_SANITIZE
        // The leak check stops every thread at the end, and the software driver's idle workers, which outlive the
        // context there, have been seen to crash it. The driver then draws on this thread alone.
        setenv("LP_NUM_THREADS", "0", 0);
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return;

        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        m_pWindow = SDL_CreateWindow("Ardex", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                     settings.height, SDL_WINDOW_OPENGL);
        m_pContext = m_pWindow ? SDL_GL_CreateContext(m_pWindow) : nullptr;
    }
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;
    ~CWindow()
    {
#ifdef ARDEX_SANITIZE
        // The driver stays loaded, or the leak check could not tell its allocations from ours.
        if (m_pContext)
            return;
#endif
        SDL_GL_DeleteContext(m_pContext);
        SDL_Quit();
    }

    /// Null if it could not be opened.
    SDL_Window* Get() const
    {
        return m_pContext ? m_pWindow : nullptr;
    }

private:
    SDL_Window* m_pWindow = nullptr;
    SDL_GLContext m_pContext = nullptr;
};

/// Something to draw to other than the window; bound while it is the newest.
class CTarget
{
public:
    CTarget(int width, int height, int samples)
    {
        glGenFramebuffers(1, &m_hFrame);
        glBindFramebuffer(GL_FRAMEBUFFER, m_hFrame);
        glGenRenderbuffers(2, m_hBuffers);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum role) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer);
        };
        attach(m_hBuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(m_hBuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    CTarget(const CTarget&) = delete;
    CTarget& operator=(const CTarget&) = delete;
    ~CTarget()
    {
        glDeleteFramebuffers(1, &m_hFrame);
        glDeleteRenderbuffers(2, m_hBuffers);
    }

    void ReadFrom() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, m_hFrame); }

private:
    GLuint m_hFrame = 0;
    GLuint m_hBuffers[2] = {};
};

class CDisplay final : public IDisplay
{
public:
    CDisplay(CEngine& engine, std::unique_ptr<CWindow> window, bool onScreen)
        : m_Engine(engine), m_pWindow(std::move(window)), m_bOnScreen(onScreen)
    {
        SDL_GL_SetSwapInterval(HasWindow());
        glEnable(GL_TEXTURE_2D);
        glDepthFunc(GL_LEQUAL);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (HasWindow())
            m_Desktop.ShowMessageBoxes();
    }

    bool HasWindow() const override { return m_bOnScreen; }
    bool PumpEvents(std::string& typed) override { return !HasWindow() || m_Desktop.Pump(typed); }

    void Present() override
    {
        if (!HasWindow())
            return;

        int width = 0;
        int height = 0;
        SDL_GetWindowSize(m_pWindow->Get(), &width, &height);
        if (width != GetWidth() || height != GetHeight())
        {
            SDL_SetWindowSize(m_pWindow->Get(), GetWidth(), GetHeight());
            SDL_SetWindowPosition(m_pWindow->Get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        Draw();
        SDL_GL_SwapWindow(m_pWindow->Get());
    }

    bool WritePicture(const std::filesystem::path& file) override
    {
        const std::optional<std::string> encodedBytes = EncodePicture(file.extension() == ".tga");
        if (!encodedBytes)
            return false;
        std::ofstream stream(file, std::ios::binary);
        stream.write(encodedBytes->data(), static_cast<std::streamsize>(encodedBytes->size()));
        stream.close();
        return !stream.fail();
    }

    std::optional<std::string> EncodePicture(bool tga) override
    {
        constexpr int Channels = 3;
        const int width = GetWidth();
        const int height = GetHeight();

        const CTarget sampled(width, height, PictureSamples);
        Draw();
        const CTarget resolved(width, height, 0);
        sampled.ReadFrom();
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * Channels);
        resolved.ReadFrom();
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        stbi_write_force_png_filter = PngDifferenceFilter;
        stbi_flip_vertically_on_write(true);

        // The encoders' own file writers take no notice of a full disk. Encoded whole first, the picture goes to its
        // file in one write.
        std::string encodedBytes;
        const auto write = [](void* to, void* bytes, int size) {
            static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), static_cast<size_t>(size));
        };
        const int encoded =
            tga ? stbi_write_tga_to_func(write, &encodedBytes, width, height, Channels, pixels.data())
                : stbi_write_png_to_func(write, &encodedBytes, width, height, Channels, pixels.data(), 0);
        if (encoded == 0)
            return std::nullopt;
        return encodedBytes;
    }

private:
    int GetWidth() const { return static_cast<int>(m_Engine.draw2D.m_Screen.m_nWidth); }
    int GetHeight() const { return static_cast<int>(m_Engine.draw2D.m_Screen.m_nHeight); }

    void Draw()
    {
        glViewport(0, 0, GetWidth(), GetHeight());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (const TDrawLists* world = m_Engine.WorldToDraw())
        {
            m_Scene.Draw(*world);
            DrawVision(m_Engine);
        }
        DrawSprites(m_Engine, m_Textures);
    }

    CEngine& m_Engine;
    std::unique_ptr<CWindow> m_pWindow;
    /// As it was opened, not as the video driver names itself: an off-screen surface is drawn only for a picture.
    const bool m_bOnScreen;
    CDesktop m_Desktop{m_Engine, m_pWindow->Get()};
    CTextures m_Textures{m_Engine};
    CScene m_Scene{m_Engine, m_Textures};
};

bool HasScreen()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"},
                               [](const char* name) { return !ViewOf(SDL_getenv(name)).empty(); });
}

} // namespace

std::unique_ptr<IDisplay> OpenDisplay(CEngine& engine, const TDisplaySettings& settings, std::string& error)
{
    for (const bool onScreen : {true, false})
    {
        if (onScreen && (settings.headless || !HasScreen()))
            continue;
        if (auto window = std::make_unique<CWindow>(settings, onScreen); window->Get())
            return std::make_unique<CDisplay>(engine, std::move(window), onScreen);
        error = SDL_GetError();
    }
    return nullptr;
}

} // namespace host
