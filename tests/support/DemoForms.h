#pragma once

#include "host/services/Engine.h"

#include <filesystem>
#include <string>
#include <vector>

/// The names of the demo's menu forms, the `.form` files of every data folder's `ui`, in the folders' order.
inline std::vector<std::string> DemoFormNames()
{
    std::vector<std::string> names;
    for (const std::filesystem::path& folder : host::GetDemoDataFolders())
    {
        if (!std::filesystem::is_directory(folder / "ui"))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "ui"))
        {
            if (entry.path().extension() == ".form")
                names.push_back(entry.path().stem().string());
        }
    }
    return names;
}
