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
    /// A map begins to load: the inspectors drop what they show.
    virtual void OnLoadingMap() = 0;
    /// The kinds of sound obstacle have been read anew.
    virtual void OnObstaclesReloaded() = 0;

    /// Whether a window, and not the bare desktop, lies at a point of the screen.
    virtual bool IsToolWindowAt(const TPoint2D& point, EToolWindows which) = 0;

    // The menus keep the inspector informed.

    virtual void OnControlCreated(CControl& control) = 0;
    /// The control is still whole, and still in its form.
    virtual void OnControlDestroying(CControl& control) = 0;
    virtual void OnFormCleared(CForm& form) = 0;
    virtual void OnFormLoaded(CForm& form) = 0;

protected:
    ~IDevTools() = default;
};

/// Null until the tools install themselves.
inline constinit IDevTools* g_pDevTools = nullptr;
