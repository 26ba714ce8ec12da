#pragma once

#include "Tulle/Sys/ClassesAndTypes.h"

/// The game's toolkit classes, registered after the toolkit's own, which are their parents.
std::span<const TRegistredClassRow> GameClasses();
