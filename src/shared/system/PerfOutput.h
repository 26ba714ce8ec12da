#pragma once

/// The default report of a timing: to the console and to the engine's general output.
void DefaultPerfOutput(double seconds, const char* name);
