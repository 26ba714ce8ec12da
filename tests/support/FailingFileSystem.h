#pragma once

// The engine's file system with faults. While one of these lives it stands in the main table's place, and everything
// that it does not fail passes through untouched.

#include "host/services/Engine.h"
#include "shared/engine/FileSystem.h"
#include "shared/platform/LastError.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

/// Passes every call on to the engine's file system, in whose place it stands while it lives.
class CFileSystemInPlace : public IArdexFileSystem
{
public:
    explicit CFileSystemInPlace(host::CEngine& engine) : m_Table(engine.table), m_Files(*engine.table.pFileSystem)
    {
        m_Table.pFileSystem = this;
    }
    CFileSystemInPlace(const CFileSystemInPlace&) = delete;
    CFileSystemInPlace& operator=(const CFileSystemInPlace&) = delete;

    int Open(const char* path, const char* mode) override { return m_Files.Open(path, mode); }
    bool Close(int* file) override { return m_Files.Close(file); }
    int Read(void* buffer, int size, int file) override { return m_Files.Read(buffer, size, file); }
    int Write(const void* buffer, int size, int file) override { return m_Files.Write(buffer, size, file); }
    bool Seek(int file, int position) override { return m_Files.Seek(file, position); }
    int Length(int file) override { return m_Files.Length(file); }
    bool Exists(const char* path) override { return m_Files.Exists(path); }
    int32_t GetAttributes(const char* path) override { return m_Files.GetAttributes(path); }
    uint32_t GetPathFlags(const char* path, uint32_t places) override { return m_Files.GetPathFlags(path, places); }
    void Slot10(const char* path) override { m_Files.Slot10(path); }
    int FindFirst(const char* pattern, TFindFileData* found) override { return m_Files.FindFirst(pattern, found); }
    bool FindNext(int search, TFindFileData* found) override { return m_Files.FindNext(search, found); }
    void FindClose(int* search) override { m_Files.FindClose(search); }

protected:
    ~CFileSystemInPlace() { m_Table.pFileSystem = &m_Files; }

    IArdexFileSystem& Files() { return m_Files; }

private:
    IArdexAPI_Main& m_Table;
    IArdexFileSystem& m_Files;
};

/// Writes that fail as a full disk fails them; reading, searching and every file opened for reading pass through.
class CFailingFileSystem final : public CFileSystemInPlace
{
public:
    enum class EFault
    {
        WriteBreaksOff, ///< after the first bytes that it lets through, every write is short
        CloseLoses,     ///< every write is taken whole into a buffer that is lost when the file closes, unsaid
        CloseFails,     ///< every write reaches the file, and its close says that some did not
        DiskFull,       ///< no write is taken, and the system says that the disk has no room left
    };

    CFailingFileSystem(host::CEngine& engine, EFault fault, int bytesLetThrough = 8)
        : CFileSystemInPlace(engine), m_eFault(fault), m_nLeft(bytesLetThrough)
    {
    }

    int Open(const char* path, const char* mode) override
    {
        const int file = Files().Open(path, mode);
        if (file && mode[0] == 'w')
            m_Writing.insert(file);
        return file;
    }
    bool Close(int* file) override
    {
        const bool writing = m_Writing.erase(*file) != 0;
        return Files().Close(file) && !(writing && m_eFault == EFault::CloseFails);
    }
    int Write(const void* buffer, int size, int file) override
    {
        if (!m_Writing.contains(file) || m_eFault == EFault::CloseFails)
            return Files().Write(buffer, size, file);
        if (m_eFault == EFault::CloseLoses)
            return size;
        if (m_eFault == EFault::DiskFull)
        {
            platform::SetLastError(std::errc::no_space_on_device);
            return 0;
        }
        const int through = std::clamp(size, 0, m_nLeft);
        m_nLeft -= through;
        return through ? Files().Write(buffer, through, file) : 0;
    }

private:
    EFault m_eFault;
    int m_nLeft;
    std::set<int> m_Writing;
};

/// One file that is there but cannot be read, as one whose rights let nobody read it.
class CUnreadableFile final : public CFileSystemInPlace
{
public:
    CUnreadableFile(host::CEngine& engine, const char* path)
        : CFileSystemInPlace(engine), m_Engine(engine), m_Refused(*engine.files.Locate(path))
    {
    }

    int Open(const char* path, const char* mode) override
    {
        return mode[0] == 'r' && m_Engine.files.Locate(path) == m_Refused ? 0 : Files().Open(path, mode);
    }

private:
    host::CEngine& m_Engine;
    std::filesystem::path m_Refused;
};
