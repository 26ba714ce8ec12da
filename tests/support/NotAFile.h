#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

/// What a user may leave in the place of a file: a pipe, which holds a reader until someone writes into it, a link to
/// a device that never ends, and a sparse file of 1 GiB, larger than any kind of file can hold. Each with what a reader
/// says of it, after the file's name.
struct TNotAFile
{
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::string told;
};

inline const std::array<TNotAFile, 3>& NotAFiles()
{
    static const std::array<TNotAFile, 3> kinds = {
        TNotAFile{"a pipe", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
                  "\" is not a file but a device, a pipe or a socket, and is not read"},
        TNotAFile{"a link to /dev/zero",
                  [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
                  "\" is not a file but a device, a pipe or a socket, and is not read"},
        TNotAFile{"1 GiB",
                  [](const std::filesystem::path& path) {
                      std::ofstream(path).close();
                      std::filesystem::resize_file(path, uint64_t{1} << 30);
                  },
                  "\" holds 1073741824 bytes, more than a file of its kind can ("}};
    return kinds;
}
