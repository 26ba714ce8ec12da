#pragma once

#include "Tulle/Sys/HostServices.h"

/// The toolkit's file system, over the engine's.
class Tulle_VFSVrapper final : public IFSWrapper
{
public:
    int OpenFile(const char* name, const char* mode) override;
    /// The count is all or 0, never a part.
    bool ReadFile(int handle, void* buffer, int size, int* read) override;
    bool WriteFile(int handle, const void* buffer, int size, int* written) override;
    /// From the start only.
    int Seek(int handle, int offset, int origin) override;
    bool CloseFile(int handle) override;
    int Length(int handle) override;

    int FindFirst(const char* mask, TFSWSearchStruct& found) override;
    bool FindNext(int search, TFSWSearchStruct& found) override;
    void FindClose(int search) override;

    bool FileExists(const char* name) override;
    /// Always false.
    bool DirectoryExists(const char* name) override;

    CAdvIOStream* AllocateStream() override;
    void DestroyStream(CAdvIOStream*& stream) override;
};

inline constinit Tulle_VFSVrapper g_Tulle_VFSVrapper;
