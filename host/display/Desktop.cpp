/*
 * Carries input from SDL's event queue to the engine, and the engine's pointer, cursor and
 * clipboard back to the desktop. Each `Pump` first hands over what the engine changed since the
 * last one, then takes events until the queue is empty or a mouse button's change ends the frame.
 * Pointer, clipboard text and cursor file are remembered as last agreed, so that a change is
 * passed on once and does not echo back to the side it came from.
 */
#include "host/display/Desktop.h"

#include "host/Typing.h"
#include "host/services/CursorPicture.h"
#include "host/services/Engine.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

using enum EKey;

// clang-format off
constexpr std::pair<int, EKey> Keys[] = {
    {SDL_SCANCODE_A, A}, {SDL_SCANCODE_B, B}, {SDL_SCANCODE_C, C}, {SDL_SCANCODE_D, D}, {SDL_SCANCODE_E, E},
    {SDL_SCANCODE_F, F}, {SDL_SCANCODE_G, G}, {SDL_SCANCODE_H, H}, {SDL_SCANCODE_I, I}, {SDL_SCANCODE_J, J},
    {SDL_SCANCODE_K, K}, {SDL_SCANCODE_L, L}, {SDL_SCANCODE_M, M}, {SDL_SCANCODE_N, N}, {SDL_SCANCODE_O, O},
    {SDL_SCANCODE_P, P}, {SDL_SCANCODE_Q, Q}, {SDL_SCANCODE_R, R}, {SDL_SCANCODE_S, S}, {SDL_SCANCODE_T, T},
    {SDL_SCANCODE_U, U}, {SDL_SCANCODE_V, V}, {SDL_SCANCODE_W, W}, {SDL_SCANCODE_X, X}, {SDL_SCANCODE_Y, Y},
    {SDL_SCANCODE_Z, Z}, {SDL_SCANCODE_1, D1}, {SDL_SCANCODE_2, D2}, {SDL_SCANCODE_3, D3}, {SDL_SCANCODE_4, D4},
    {SDL_SCANCODE_5, D5}, {SDL_SCANCODE_6, D6}, {SDL_SCANCODE_7, D7}, {SDL_SCANCODE_8, D8}, {SDL_SCANCODE_9, D9},
    {SDL_SCANCODE_0, D0}, {SDL_SCANCODE_F1, F1}, {SDL_SCANCODE_F2, F2}, {SDL_SCANCODE_F3, F3}, {SDL_SCANCODE_F4, F4},
    {SDL_SCANCODE_F5, F5}, {SDL_SCANCODE_F6, F6}, {SDL_SCANCODE_F7, F7}, {SDL_SCANCODE_F8, F8}, {SDL_SCANCODE_F9, F9},
    {SDL_SCANCODE_F10, F10}, {SDL_SCANCODE_F11, F11}, {SDL_SCANCODE_F12, F12}, {SDL_SCANCODE_KP_1, Pad1},
    {SDL_SCANCODE_KP_2, Pad2}, {SDL_SCANCODE_KP_3, Pad3}, {SDL_SCANCODE_KP_4, Pad4}, {SDL_SCANCODE_KP_5, Pad5},
    {SDL_SCANCODE_KP_6, Pad6}, {SDL_SCANCODE_KP_7, Pad7}, {SDL_SCANCODE_KP_8, Pad8}, {SDL_SCANCODE_KP_9, Pad9},
    {SDL_SCANCODE_KP_0, Pad0}, {SDL_SCANCODE_ESCAPE, Escape}, {SDL_SCANCODE_MINUS, Minus},
    {SDL_SCANCODE_EQUALS, Equals}, {SDL_SCANCODE_BACKSPACE, Backspace}, {SDL_SCANCODE_TAB, Tab},
    {SDL_SCANCODE_LEFTBRACKET, LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, RightBracket},
    {SDL_SCANCODE_SEMICOLON, Semicolon}, {SDL_SCANCODE_APOSTROPHE, Apostrophe}, {SDL_SCANCODE_GRAVE, Grave},
    {SDL_SCANCODE_BACKSLASH, Backslash}, {SDL_SCANCODE_COMMA, Comma}, {SDL_SCANCODE_PERIOD, Period},
    {SDL_SCANCODE_SLASH, Slash}, {SDL_SCANCODE_SPACE, Space}, {SDL_SCANCODE_CAPSLOCK, CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, ScrollLock}, {SDL_SCANCODE_PAUSE, Pause}, {SDL_SCANCODE_HOME, Home},
    {SDL_SCANCODE_END, End}, {SDL_SCANCODE_PAGEUP, PageUp}, {SDL_SCANCODE_PAGEDOWN, PageDown},
    {SDL_SCANCODE_INSERT, Insert}, {SDL_SCANCODE_DELETE, Delete}, {SDL_SCANCODE_UP, Up}, {SDL_SCANCODE_DOWN, Down},
    {SDL_SCANCODE_LEFT, Left}, {SDL_SCANCODE_RIGHT, Right}, {SDL_SCANCODE_RETURN, Enter},
    {SDL_SCANCODE_LCTRL, LeftControl}, {SDL_SCANCODE_RCTRL, RightControl}, {SDL_SCANCODE_LSHIFT, LeftShift},
    {SDL_SCANCODE_RSHIFT, RightShift}, {SDL_SCANCODE_LALT, LeftAlt}, {SDL_SCANCODE_RALT, RightAlt},
    {SDL_SCANCODE_NUMLOCKCLEAR, NumLock}, {SDL_SCANCODE_KP_MULTIPLY, PadMultiply}, {SDL_SCANCODE_KP_DIVIDE, PadDivide},
    {SDL_SCANCODE_KP_MINUS, PadMinus}, {SDL_SCANCODE_KP_PLUS, PadPlus}, {SDL_SCANCODE_KP_PERIOD, PadPeriod},
    {SDL_SCANCODE_KP_ENTER, PadEnter},
};
// clang-format on

constexpr std::pair<int, EKey> Buttons[] = {
    {SDL_BUTTON_LEFT, MouseLeft},
    {SDL_BUTTON_RIGHT, MouseRight},
    {SDL_BUTTON_MIDDLE, MouseMiddle},
};

// The key takes no part in template deduction, so that an SDL scancode or a button's byte converts
// to the table's `int`. What the table lacks gives `nullopt`, which the callers turn into `None`.
template <class Key, class Value, size_t N>
std::optional<Value> LookUp(const std::pair<Key, Value> (&table)[N], std::type_identity_t<Key> key)
{
    const auto found = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

SDL_Cursor* MakeCursor(TCursorPicture picture)
{
    const platform::TCursorShape& shape = picture.shape;
    // The surface borrows the pixels instead of copying them, with rows of four bytes per pixel.
    // `picture` is held by value and so outlives it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), shape.width, shape.height, 32, 4 * shape.width,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    return SDL_CreateColorCursor(surface.get(), shape.hotSpot.x, shape.hotSpot.y);
}

} // namespace

bool CDesktop::Pump(std::string& typed)
{
    // The engine's wishes go out before the events come in. A motion read first would overwrite
    // the pointer position that the engine asked for, and the warp would be lost.
    UpdatePointer();
    UpdateCursor();
    ExportClipboard();

    CInput& input = m_Engine.input;
    // The module reads the frame's typed characters with the buttons as they stand at the frame's end: a button's
    // change after a key waits for the next frame, so that the key acts first, as it came.
    bool keysTaken = false;
    SDL_PumpEvents();
    // The event is only peeked at here and stays in the queue, so that returning early leaves it
    // for the next frame.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
    {
        if (keysTaken && (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP))
            return true;
        if (SDL_PollEvent(&event) == 0)
            break;
        keysTaken = keysTaken || event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT;
        switch (event.type)
        {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            OnKeyDown(event.key.keysym, typed);
            break;
        case SDL_KEYUP:
            // The keysym's scancode is the physical key, so the layout in use does not change
            // which `EKey` is found.
            Lift(LookUp(Keys, event.key.keysym.scancode).value_or(None));
            break;
        case SDL_TEXTINPUT:
            // SDL reports a key's text in an event of its own after the key press, by which time
            // `OnKeyDown` has set the flag for that key.
            typed += m_bDropText ? "" : Utf8ToAnsi(event.text.text);
            break;
        // The events after a button's change wait for the next frame, which sees the change first: so a key typed
        // right after a click acts after it, and a press is always seen before its release.
        case SDL_MOUSEBUTTONDOWN:
            input.Press(LookUp(Buttons, event.button.button).value_or(None));
            return true;
        case SDL_MOUSEBUTTONUP:
            input.Release(LookUp(Buttons, event.button.button).value_or(None));
            return true;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_MOUSEWHEEL:
            input.TurnWheel(event.wheel.y);
            break;
        }
    }
    return true;
}

void CDesktop::OnKeyDown(const SDL_Keysym& pressed, std::string& typed)
{
    // A key outside the table goes on as `None`, but it still resets `m_bDropText` below.
    const EKey key = LookUp(Keys, pressed.scancode).value_or(None);
    const bool control = pressed.mod & KMOD_CTRL;
    // The desktop's text must reach the engine's clipboard before the module reads the paste code
    // that is typed below, or it would paste the older text.
    if ((control && key == V) || key == Insert)
        ImportClipboard();

    m_Engine.input.Press(key);
    // Set anew by each key press: the text after Grave is dropped, and that after the next key is
    // typed again.
    m_bDropText = key == Grave;
    // Printable characters are not added here: they come as text input, already shaped by layout
    // and Shift.
    typed += GetControlCode(key, control);
}

/// The key stays down for this frame, so that a stroke shorter than a frame is not lost.
void CDesktop::Lift(EKey key)
{
    // A release without a press that the engine still holds must not turn into a stroke.
    if (m_Engine.input.IsKeyDown(key))
        m_Engine.input.Tap(key);
}

void CDesktop::OnMouseMotion(const SDL_MouseMotionEvent& motion)
{
    // While the mouse is captive its position means nothing, so the movement is passed on.
    // Otherwise both copies of the pointer are set together, and the next `UpdatePointer` finds
    // them equal and does not warp the mouse to where it already is.
    if (SDL_GetRelativeMouseMode())
        m_Engine.input.MoveMouse(motion.xrel, motion.yrel);
    else
        m_Engine.windows.m_Pointer = m_Pointer = {motion.x, motion.y};
}

/// In play the mouse is held captive and turns the view; otherwise it points.
void CDesktop::UpdatePointer()
{
    // The callback may be unset, which counts as no UI being active; it is tested before it is
    // called.
    const auto& isUIActive = m_Engine.input.m_IsUIActive;
    const bool playing = m_Engine.game.state == EEngineState::InGame && !(isUIActive && isUIActive());
    SDL_SetRelativeMouseMode(playing ? SDL_TRUE : SDL_FALSE);

    const platform::TPointerPosition wanted = m_Engine.windows.m_Pointer;
    // A difference means that the engine itself moved the pointer since the last frame. The real
    // mouse follows only while it is over this window, so that it is not pulled away from another
    // one.
    if (!playing && (wanted.x != m_Pointer.x || wanted.y != m_Pointer.y) && SDL_GetMouseFocus() == m_pWindow)
        SDL_WarpMouseInWindow(m_pWindow, wanted.x, wanted.y);
    // Agreed even if no warp took place, so a move made during play or without focus is not
    // carried out later.
    m_Pointer = wanted;
}

void CDesktop::UpdateCursor()
{
    // Until the engine has a say in it, the cursor shows.
    SDL_ShowCursor(m_Engine.windows.IsCursorShowing().value_or(true));
    const std::string file = m_Engine.windows.GetCursorFile();
    // The exchange stores the new name and yields the old one, so a picture is loaded once per
    // change of name and not every frame. The name starts empty, which leaves SDL's default cursor
    // in place.
    if (std::exchange(m_sCursorFile, file) == file)
        return;
    m_pCursor.reset(file.empty() ? nullptr : MakeCursor(LoadCursorPicture(m_Engine.files, file)));
    // The default cursor serves both when no file is named and when SDL could not make the picture
    // into a cursor.
    SDL_SetCursor(m_pCursor ? m_pCursor.get() : SDL_GetDefaultCursor());
}

CDesktop::~CDesktop()
{
    // The callback captures `this`, so it must not outlive the desktop.
    m_Engine.windows.m_AskPerson = nullptr;
}

void CDesktop::ShowMessageBoxes()
{
    m_Engine.windows.m_AskPerson = [this](const char* title, const char* text) {
        using enum platform::EBoxAnswer;
        constexpr SDL_MessageBoxButtonData Buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(Yes), "Yes"},
            {0, static_cast<int>(No), "No"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(Cancel), "Cancel"}};

        // The box below holds bare pointers into these two strings, which must live until it has
        // been shown.
        const std::string heading = AnsiToUtf8(ViewOf(title));
        const std::string body = AnsiToUtf8(ViewOf(text));
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     m_pWindow,
                                     heading.c_str(),
                                     body.c_str(),
                                     std::size(Buttons),
                                     Buttons};
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0)
            return Yes; // as without a screen
        // `pressed` stays negative if the box was closed without a button, which counts as Cancel.
        // Otherwise it is the button's id, which the table took from the answer itself.
        return pressed < 0 ? Cancel : static_cast<platform::EBoxAnswer>(pressed);
    };
}

void CDesktop::ImportClipboard()
{
    // SDL allocates the text and the caller must release it with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> utf8(SDL_GetClipboardText(), SDL_free);
    const std::string text = Utf8ToAnsi(ViewOf(utf8.get()));
    // Unchanged text leaves the module's own formats on the clipboard.
    if (!text.empty() && std::exchange(m_sClipboard, text) != text)
        m_Engine.windows.SetClipboardText(text);
}

void CDesktop::ExportClipboard()
{
    const std::string text = m_Engine.windows.GetClipboardText();
    // Text just imported is already in `m_sClipboard`: if "abc" came from the desktop, the
    // engine's "abc" compares equal here and is not sent back. Empty text is skipped before the
    // exchange, so it neither clears the desktop's clipboard nor forgets the last text.
    if (!text.empty() && std::exchange(m_sClipboard, text) != text)
        SDL_SetClipboardText(AnsiToUtf8(text).c_str());
}

} // namespace host
