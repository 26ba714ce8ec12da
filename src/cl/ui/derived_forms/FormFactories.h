#pragma once

#include <memory>

class CForm;

// The classes of the permanent forms. Each function is defined beside its class; the form reads "ui/<name>.form".

std::unique_ptr<CForm> CreateCMainMenu(const char* name);
std::unique_ptr<CForm> CreateCInGameMenu(const char* name);
std::unique_ptr<CForm> CreateCLoadGame(const char* name);
std::unique_ptr<CForm> CreateCMapBrowser(const char* name);
std::unique_ptr<CForm> CreateCNetworkBrowser(const char* name);
std::unique_ptr<CForm> CreateCOptions(const char* name);
std::unique_ptr<CForm> CreateCBriefing(const char* name);
std::unique_ptr<CForm> CreateCTutorial(const char* name);
std::unique_ptr<CForm> CreateCSkillsForm(const char* name);

/// Replaces the help keys of the form that CreateCBriefing made by a level's (separated by blanks).
/// Defined beside CBriefing.
void SetBriefingHelpKeys(CForm& briefing, const char* keys);
