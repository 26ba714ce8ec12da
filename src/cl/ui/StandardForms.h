#pragma once

// The permanent forms that the game itself opens and asks about.

constexpr const char* MainMenuForm = "mainmenu";
constexpr const char* InGameMenuForm = "ingamemenu";
constexpr const char* LoadGameForm = "loadgame";
constexpr const char* BriefingForm = "briefing";
