#pragma once

// Names that reach the menus from the disk, the network or the keyboard, and the paths and commands made of them.

#include "shared/engine/Commands.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/engine/Types.h"
#include "shared/system/FileNames.h"

#include <string_view>

/// Whether the name may stand between parentheses as a command's argument, and as the name of a file.
bool IsValidSaveName(std::string_view name);

/// Runs "<command> <word>", unless the word is empty or would be more than one argument.
void ExecuteWithWord(const char* command, std::string_view word, EExecute mode);

/// "areas/<map>"
TShortText GetMapFolder(const char* map);

/// Calls `visit` with the name of each entry of the engine's file system that matches. False when none does.
template <class Visit>
bool ForEachFoundFile(const char* pattern, Visit visit)
{
    TFindFileData found;
    int search = gm->pFileSystem->FindFirst(pattern, &found);
    if (search == 0)
        return false;

    do
        visit(static_cast<const char*>(found.m_szName));
    while (gm->pFileSystem->FindNext(search, &found));
    gm->pFileSystem->FindClose(&search);
    return true;
}
