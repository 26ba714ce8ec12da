#pragma once

#include "shared/engine/Keys.h"
#include "shared/platform/WindowSystem.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace host
{

class CEngine;

/// Keeps the engine's keys, mouse, pointer and clipboard in step with the real ones.
class CDesktop
{
public:
    CDesktop(CEngine& engine, SDL_Window* window) : m_Engine(engine), m_pWindow(window) {}
    ~CDesktop();

    /// From now on the engine's message boxes open over the window.
    void ShowMessageBoxes();

    /// As `IDisplay::PumpEvents`.
    bool Pump(std::string& typed);

private:
    void OnKeyDown(const SDL_Keysym& key, std::string& typed);
    void Lift(EKey key);
    void OnMouseMotion(const SDL_MouseMotionEvent& motion);
    void UpdatePointer();
    void UpdateCursor();
    void ImportClipboard();
    void ExportClipboard();

    CEngine& m_Engine;
    SDL_Window* m_pWindow;
    /// As last agreed with the engine.
    platform::TPointerPosition m_Pointer;
    std::string m_sClipboard;
    std::string m_sCursorFile;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> m_pCursor{nullptr, SDL_FreeCursor};
    /// The console's key types nothing.
    bool m_bDropText = false;
};

} // namespace host
