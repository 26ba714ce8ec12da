#pragma once

/// Puts the developer tools where the game reaches them, on the game desk top; nothing without one.
void InstallDevTools();
/// Takes them away again.
void RemoveDevTools();
