#pragma once

#include "shared/templates/StaticString.h"

/// The two sizes of text that cross the engine boundary by value. Longer texts are cut.
using TShortText = CStaticString<128, char>;
using TPathText = CStaticString<260, char>;

/// Stands for "none" among textures, models, instances, tags, sounds and streams.
constexpr int NoHandle = -1;
