#pragma once

#include "cl/ui/derived_forms/GameForm.h"
#include "shared/engine/SrvInfo.h"
#include "shared/templates/StaticArray.h"

#include <cstdint>

/// Lists the servers that the engine finds and joins one; beside them, the game modes to choose from.
class CNetworkBrowser final : public TGameForm<CNetworkBrowser>
{
public:
    struct GameTypeInfo
    {
        TShortText name;  ///< what "changemode" takes
        TShortText title; ///< UTF-8
    };

    explicit CNetworkBrowser(const char* name);
    ~CNetworkBrowser() override;

    void OnActivate() override;
    void OnDeactivate() override;
    void DetectMouseEvents() override;
    void Draw() override;
    void AddToSrvList(const CSrvInfo& server) override;

    void RescanForServers();
    void RebuildServerList();
    void SetCorrectMapShot();
    /// Puts the selected server's host into the address box.
    void SetFoundServerIp();
    /// The rules are read until some are found, and never again; the chosen mode is sent every time.
    void RescanForGameModes();

private:
    static constexpr int MaxServers = 128;
    static constexpr int MaxModes = 128;

    bool RunOwnCommand(EEventCommand command) override;
    void Connect() const;
    void RebuildServerListInPlace();
    void FollowServerList(const CControl& list);
    void DrawServerIcons(const CControl& list) const;

    // NetworkBrowserModes.cpp
    void AddGameMode(const char* rulesFile);
    void SendGameMode(int row) const;
    /// `NoRow` unless the last click went to the list of modes.
    int GetClickedModeRow() const;
    void KeepModeChoice() const;

    CStaticArray<CSrvInfo, MaxServers> m_Servers;
    CStaticArray<GameTypeInfo, MaxModes> m_Modes;
    int32_t m_nPasswordIcon;
    int32_t m_nDedicatedIcon;
};
