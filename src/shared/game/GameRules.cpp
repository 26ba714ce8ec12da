/*
 * Tests a map's space-separated list of game rules for one word, and precaches a sound.
 */
#include "shared/game/GameRules.h"

#include "shared/engine/Main.h"
#include "shared/engine/MapEntry.h"
#include "shared/engine/Resources.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <string_view>

bool GM_TestMPGameRules(const CMapEntry& map, const char* rules)
{
    for (std::string_view list = map.gameRules; !list.empty();)
    {
        const std::string_view word = list.substr(0, list.find(' '));
        if (!word.empty() && word == ViewOf(rules))
            return true;
        // With "dm tdm" the first pass drops three characters, the space included; the last word
        // has no space, so the minimum stops at the list's end.
        list.remove_prefix(std::min(word.size() + 1, list.size()));
    }
    return false;
}

void GM_PrecacheFXSounds()
{
    gm->pResources->PrecacheSound("waves\\players\\common\\put_bomb");
}
