#pragma once

/// All that the game asks of the developer tools: the desktop, the inspectors and the editors.
class IDevTools
{
public:
protected:
    ~IDevTools() = default;
};

/// Null until the tools install themselves.
inline constinit IDevTools* g_pDevTools = nullptr;
