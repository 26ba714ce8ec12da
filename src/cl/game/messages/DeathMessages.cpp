// The line that announces a death in a network game.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/Inserts.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/game/MeansOfDeath.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/Text.h"

#include <array>

namespace
{
constexpr IBookManager::BookType Book = IBookManager::BookType::Multiplayer;
// The killer's number when no player is to blame. It is tested before any client is looked up.
constexpr int NoKiller = 999;

/// The book's words for one who dies or kills, by gender.
struct TFragmentKeys
{
    const char* m_pGender;
    const char* m_pDeadSelf;
    const char* m_pDeadGenitive;
    const char* m_pKillerSelf;
    const char* m_pKillerGenitive;
};

// The first row doubles as the fallback in FragmentsOf, so its place matters.
constexpr TFragmentKeys Genders[] = {
    {"male", "SYS_MP_deadself_male", "SYS_MP_deadgen_male", "SYS_MP_killerself_male", "SYS_MP_killergen_male"},
    {"female", "SYS_MP_deadself_female", "SYS_MP_deadgen_female", "SYS_MP_killerself_female",
     "SYS_MP_killergen_female"},
    {"neutral", "SYS_MP_deadself_neutral", "SYS_MP_deadgen_neutral", "SYS_MP_killerself_neutral",
     "SYS_MP_killergen_neutral"},
};

// A missing client, or a gender that matches no row, gets the male forms, so the caller has a
// valid row in every case.
const TFragmentKeys& FragmentsOf(const CGameClientInfo* client)
{
    for (const TFragmentKeys& keys : Genders)
    {
        if (client && client->gender == keys.m_pGender)
            return keys;
    }
    return Genders[0];
}

/// How a sentence speaks of a player.
struct TPerson
{
    // Holds the text itself, while the two pointers below refer to texts from the book.
    TSentence m_Name;
    const char16_t* m_pSelf;
    const char16_t* m_pGenitive;
};

// Accepts null: the name then comes from the book's entry for an unknown player.
TPerson Victim(const CClEntManager& manager, const CGameClientInfo* client)
{
    const TFragmentKeys& keys = FragmentsOf(client);
    return {client ? Str_MBCSToWideChar(client->name.View()) : manager.GetMessageA("SYS_MP_unknown_player", Book),
            manager.GetMessageA(keys.m_pDeadSelf, Book), manager.GetMessageA(keys.m_pDeadGenitive, Book)};
}

TPerson Killer(const CClEntManager& manager, const CGameClientInfo& client)
{
    const TFragmentKeys& keys = FragmentsOf(&client);
    return {Str_MBCSToWideChar(client.name.View()), manager.GetMessageA(keys.m_pKillerSelf, Book),
            manager.GetMessageA(keys.m_pKillerGenitive, Book)};
}

const char16_t* ShortPattern(const CClEntManager& manager, const char* means)
{
    const char* const key = Va("SYS_MP_shortdeath_%s", means);
    return manager.GetMessageA(manager.IsMessageExists(key) ? key : "SYS_MP_shortdeath_common", Book);
}

/// One of the sentences for these means of death, or without any one of the common ones.
const char16_t* LongPattern(const CClEntManager& manager, const char* means, bool selfKill)
{
    // Captures the means by reference, so changing them to "common" below redirects the counting
    // and the final draw as well.
    const auto keyAt = [&](int index) {
        return Va(selfKill ? "SYS_MP_death_%s_selfkill_%d" : "SYS_MP_death_%s_%d", means, index);
    };
    if (!manager.IsMessageExists(keyAt(0), Book))
        means = "common";

    int count = 0;
    // Variants are numbered from 0 and the first gap ends the count. With keys 0, 1 and 2 present
    // the count is 3 and the draw gives 0 to 2. With none, index 0 is asked for, which avoids a
    // division by zero.
    while (manager.IsMessageExists(keyAt(count), Book))
        ++count;
    return manager.GetMessageA(keyAt(count > 0 ? Rand() % count : 0), Book);
}
} // namespace

// The entity is the victim's number, extra the killer's, and param the means of death.
void CClEntManager::PrintDeathMessage(const CClientFX& fx)
{
    const int killerNumber = static_cast<int>(fx.extra);
    const bool selfKill = killerNumber == fx.entity;
    // Null for a suicide, for NoKiller and for a killer whose client is not found.
    const CGameClientInfo* const other = selfKill || killerNumber == NoKiller ? nullptr : FindClientInfo(killerNumber);
    const TPerson victim = Victim(*this, FindClientInfo(fx.entity));
    // Without another player the victim stands in as killer, so each insert has a text.
    const TPerson killer = other ? Killer(*this, *other) : victim;
    // The order is a contract with the book's patterns: killer before victim, names first, then
    // the self forms, then the genitives. The short pattern gets just the two names. The pointers
    // lead into both persons, who must outlive the expansion.
    const std::array inserts{killer.m_Name.c_str(), victim.m_Name.c_str(), killer.m_pSelf,
                             victim.m_pSelf,        killer.m_pGenitive,    victim.m_pGenitive};

    const char* const means = GetModName(EMeansOfDeath{fx.param});
    CStaticString<256, char16_t> line(ExpandInserts(ShortPattern(*this, means), std::span(inserts).first(2)).View());
    // The short line stands alone when cl_shortdeathmessages is set, whatever the other variable
    // says. Otherwise the long sentence replaces it or follows it after a colon.
    if (!cl_shortdeathmessages->IsSet())
    {
        const TSentence sentence = ExpandInserts(LongPattern(*this, means, selfKill), inserts);
        if (cl_onlylongdeathmessages->IsSet())
            line = sentence.View();
        else
            line.Format(u"%s : %s", line, sentence);
    }

    // The line is passed as an argument and not as the format, so a percent sign in a player's
    // name does no harm.
    ConPrintf("%s", line);
    CHUD::ms_pHUD->AddHelpMessage((*m_pHUDSlots)[EHUDBinding::TextServer], line.c_str(), NoHandle);
}
