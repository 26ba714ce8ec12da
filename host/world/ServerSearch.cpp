/*
 * Makes up server entries and hands them to the client's list a few each frame. An entry follows
 * from its index alone, and the index of the next one is the only state kept: at 0 the answers
 * begin, and at ServerCount Update has nothing to send.
 */
#include "host/world/ServerSearch.h"

#include "shared/engine/ClientAPI.h"
#include "shared/engine/SrvInfo.h"
#include "shared/system/Format.h"

#include <iterator>

namespace host
{
namespace
{

constexpr int AnswersPerFrame = 3;
/// The server whose address carries a command, which must not run.
constexpr int HostileServer = 5;
/// Each tenth answer is followed by an earlier server's again.
constexpr int RepeatPeriod = 10;

// The same index gives the same server, which makes a repeated answer a true duplicate. Index 5
// gives "Back Lot 6" with 16 seats and 28 % 17 = 11 players.
CSrvInfo MakeServer(int index)
{
    constexpr const char* Names[] = {"Night Shift", "Old Mill", "North Gate", "Signal Hill",
                                     "Dry Dock",    "Back Lot", "Foundry"};
    // The last is not among the demo's maps.
    constexpr std::pair<const char*, const char*> Maps[] = {
        {"arena", "Arena"}, {"demo", "Depot"}, {"harbour", "Harbour"}};

    const auto& [map, title] = Maps[index % std::ssize(Maps)];
    const int number = index + 1;
    const int seats = 8 << index % 2;
    return {.m_sName = Va("%s %d", Names[index % std::ssize(Names)], number),
            .m_sAddress = Va("192.0.2.%d%s:27500", number, index == HostileServer ? ";quit" : ""),
            .m_sMapTitle = title,
            .m_sMapName = map,
            .m_nPlayers = (index * 5 + 3) % (seats + 1),
            .m_nMaxPlayers = seats,
            .m_sGameMode = index % 3 == 0 ? "team" : "deathmatch",
            .m_nFlags = (index % 4 == 1 ? CSrvInfo::PasswordFlag : 0) | (index % 3 == 1 ? CSrvInfo::DedicatedFlag : 0)};
}

} // namespace

void CServerSearch::Update(const CExportedAPI_Client& client)
{
    for (int answer = 0; answer < AnswersPerFrame && m_nNext < ServerCount; ++answer, ++m_nNext)
    {
        client.CL_AddToSrvList(MakeServer(m_nNext));
        // After index 9 comes server 4 again, after 19 server 9.
        if (m_nNext % RepeatPeriod == RepeatPeriod - 1)
            client.CL_AddToSrvList(MakeServer(m_nNext / 2));
    }
}

} // namespace host
