#pragma once

#include <cstdint>

class CAdvIOStream;

/// One entry found by a file search.
struct TFSWSearchStruct
{
    static constexpr uint32_t DirectoryAttribute = 0x10;

    char m_szName[260] = {};
    int32_t m_nHostValue = 0; ///< The host's own; the toolkit does not read it.
    uint32_t m_dwAttributes = 0;

    bool IsDirectory() const { return (m_dwAttributes & DirectoryAttribute) != 0; }
};

/// Hosts differ in what they return for a file, a search or a texture that they cannot give.
constexpr bool IsHostHandle(int handle)
{
    return handle != 0 && handle != -1;
}

/// The host's file system.
class IFSWrapper
{
public:
    /// `mode` is "rb" or "wb"; test the result with `IsHostHandle`.
    virtual int OpenFile(const char* name, const char* mode) = 0;
    /// True when all the bytes were read; `read` may be null.
    virtual bool ReadFile(int handle, void* buffer, int size, int* read) = 0;
    /// True when all the bytes were written; `written` may be null.
    virtual bool WriteFile(int handle, const void* buffer, int size, int* written) = 0;
    /// 1 when the file was positioned, else 0. The origins are those of `TAdvIOStreamSeekFrom`.
    virtual int Seek(int handle, int offset, int origin) = 0;
    /// False when the last bytes written could not reach the file (a full disk); after reading it may be ignored.
    virtual bool CloseFile(int handle) = 0;
    virtual int Length(int handle) = 0;

    /// Starts a search; test the result with `IsHostHandle`.
    virtual int FindFirst(const char* mask, TFSWSearchStruct& found) = 0;
    virtual bool FindNext(int search, TFSWSearchStruct& found) = 0;
    virtual void FindClose(int search) = 0;

    virtual bool FileExists(const char* name) = 0;
    virtual bool DirectoryExists(const char* name) = 0;

    /// A closed stream, to be handed back through `DestroyStream`; `AllocateHostStream` does both.
    virtual CAdvIOStream* AllocateStream() = 0;
    virtual void DestroyStream(CAdvIOStream*& stream) = 0;

protected:
    ~IFSWrapper() = default;
};

/// The host's frame clock.
class ITulleSysTimer
{
public:
    virtual int t() const = 0;    ///< The time in milliseconds.
    virtual float f() const = 0;  ///< The time in seconds.
    virtual int dt() const = 0;   ///< The last frame's length in milliseconds.
    virtual float df() const = 0; ///< The last frame's length in seconds.

protected:
    ~ITulleSysTimer() = default;
};
