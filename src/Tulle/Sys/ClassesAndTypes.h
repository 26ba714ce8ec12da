#pragma once

/// Registers the toolkit's own enumerations, structures and classes, once the base types exist.
void RegisterClassesAndTypes();
