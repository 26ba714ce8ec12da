/*
 * Builds a folder of known files for tests of the folder browser and makes it the working folder
 * of the whole process until the object is destroyed. The constructor fills the folder, enters it
 * and notes its path as the platform layer reports it; the destructor goes back and deletes it.
 * The static helpers read a browser's entries from the children of its client control, so expected
 * names can be compared with what is really listed.
 */
#pragma once

#include "Tulle/Controls/SelectDir.h"
#include "Tulle/Controls/SelectDirFileItem.h"
#include "shared/platform/Folders.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

/// A temporary folder of a few files and folders, which is the working folder while it lives:
///
///     a.txt (5 bytes)  B.TXT  c.cff (8)  notes.md  .hidden  multi.dot.name.txt  big.bin (3 GiB, sparse)
///     Sub/ (inner.cff, deeper/)  dot.folder/
class CPreparedFolder
{
public:
    CPreparedFolder()
    {
        std::string folder = testing::TempDir() + "ardex-browse-XXXXXX";
        // `mkdtemp` replaces the X's in place, so it needs the string's own writable buffer.
        EXPECT_TRUE(mkdtemp(folder.data()));
        m_Folder = std::filesystem::canonical(folder);
        Write("a.txt", "hello");
        Write("B.TXT", "");
        Write("c.cff", "12345678");
        Write("notes.md", "# notes");
        Write(".hidden", "");
        Write("multi.dot.name.txt", "");
        Write("big.bin", "");
        // Grows the empty file without writing 3 GiB of data. The shift is done in 64 bits because
        // 3 << 30 is 3221225472, more than a 32-bit int holds.
        std::filesystem::resize_file(m_Folder / "big.bin", uint64_t{3} << 30);
        std::filesystem::create_directories(m_Folder / "Sub" / "deeper");
        std::filesystem::create_directory(m_Folder / "dot.folder");
        // Has to follow the creation of `Sub`, as opening a file for writing does not create its
        // folder.
        Write("Sub/inner.cff", "");

        std::filesystem::current_path(m_Folder);
        char browsed[240] = {};
        EXPECT_TRUE(platform::GetCurrentFolder(browsed));
        m_Browsed = browsed;
    }

    ~CPreparedFolder()
    {
        // Leaves the folder before deleting it. The removal takes an error code so that a failure
        // does not throw out of the destructor.
        std::filesystem::current_path(m_Previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    /// The folder, or one below it, as a browser writes it.
    std::string Browsed(const char* below = nullptr) const { return below ? m_Browsed + "\\" + below : m_Browsed; }

    /// The names that a browser lists, in order of their bytes.
    static std::vector<std::string> Names(const CSelectDir& browser)
    {
        std::vector<std::string> names;
        for (const CSelectDirFileItem* entry : Entries(browser))
            names.emplace_back(entry->m_Name.View());
        // Byte order puts capitals before small letters, so "B.TXT" comes before "a.txt".
        std::ranges::sort(names);
        return names;
    }

    // Gives the entries in child order, skipping children of other classes; a browser without a
    // client control gives an empty list.
    static std::vector<CSelectDirFileItem*> Entries(const CSelectDir& browser)
    {
        std::vector<CSelectDirFileItem*> entries;
        if (const CScrolledControl* client = browser.ctrl_client)
        {
            for (CBaseControl* child : *client->GetChilds())
            {
                if (auto* entry = Cast<CSelectDirFileItem>(child))
                    entries.push_back(entry);
            }
        }
        return entries;
    }

    // Fails the test and gives null when the name is not listed, so callers must check before
    // using the result.
    static CSelectDirFileItem* Entry(const CSelectDir& browser, std::string_view name)
    {
        for (CSelectDirFileItem* entry : Entries(browser))
        {
            if (entry->m_Name == name)
                return entry;
        }
        ADD_FAILURE() << "no entry " << name;
        return nullptr;
    }

private:
    void Write(const char* name, std::string_view bytes) const { std::ofstream(m_Folder / name) << bytes; }

    // Initialised before the constructor's body runs, which is why it holds the folder that was
    // current before the change.
    std::filesystem::path m_Previous = std::filesystem::current_path();
    std::filesystem::path m_Folder;
    std::string m_Browsed;
};
