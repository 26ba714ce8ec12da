#pragma once

class CControl;
class CForm;
struct TPoint2D;

/// Which of the tools' windows a search counts.
enum class EToolWindows
{
    All,
    Drawn, ///< none while the desktop is hidden or does not draw its children
};

/// All that the game asks of the developer tools: the desktop, the inspectors and the editors.
class IDevTools
{
public:
    /// Whether a window, and not the bare desktop, lies at a point of the screen.
    virtual bool IsToolWindowAt(const TPoint2D& point, EToolWindows which) = 0;

    /// The desktop's frame, while `cl_show_ui_editor` is set.
    virtual void UpdateAndDrawDesktop() = 0;
    /// A typed character as its byte in the ANSI code page.
    virtual void SendChar(char character) = 0;
    /// Whether a menu or another pop-up of the tools is open, which an Escape closes, or an edit of theirs has the
    /// keys, which an Escape sets back: either way it goes no further.
    virtual bool TakesEscape() = 0;

    /// `line` may be -1 and `file` null. Whether the debugger is shown: it is not when its form could not be made.
    virtual bool ActivateLuaDebuggerForm(int line, const char* file) = 0;
    /// A new, visible "CEntDebugPanelEx" at (100, 100).
    virtual void OpenEntityFilters() = 0;
    /// A new "CEntityPropertysForm" at (100, 100), activated for the current entity.
    virtual void OpenEntityProperties() = 0;

    /// A map begins to load: the inspectors drop what they show.
    virtual void OnLoadingMap() = 0;
    /// The level has ended and its entities are gone: the level editor shows none of them.
    virtual void OnLevelEnded() = 0;
    /// The kinds of sound obstacle have been read anew.
    virtual void OnObstaclesReloaded() = 0;

    // The menus keep the inspector informed.

    virtual void OnControlCreated(CControl& control) = 0;
    /// The control is still whole, and still in its form.
    virtual void OnControlDestroying(CControl& control) = 0;
    virtual void OnFormCleared(CForm& form) = 0;
    virtual void OnFormLoaded(CForm& form) = 0;
    /// The form manager took the form into its list.
    virtual void OnFormAdded(CForm& form) = 0;
    /// The form leaves the form manager's list, or is destroyed; it is still whole.
    virtual void OnFormRemoving(CForm& form) = 0;

protected:
    ~IDevTools() = default;
};

/// Null until the tools install themselves.
inline constinit IDevTools* g_pDevTools = nullptr;
