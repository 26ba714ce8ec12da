/*
 * Passes the toolkit's file calls to the engine's file system and turns the engine's results into
 * the forms the toolkit expects. Handles and search numbers go through unchanged, and the wrapper
 * itself holds no state. Streams are the exception to plain forwarding: they are made here and
 * must come back through DestroyStream.
 */
#include "cl/Tulle/VFSVrapper.h"

#include "cl/Tulle/EngineBinding/SkarnAdvIOStream.h"
#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"

#include <utility>

namespace
{

// The searches convert their entry even when nothing was found, so it has to start with defined
// contents.
constexpr TFindFileData ZeroedEntry{.m_nSize = 0, .m_nPackage = 0};

bool MovedAll(int moved, int size, int* count)
{
    // A transfer of 60 bytes out of 100 reports a count of 0 and false; 100 out of 100 reports 100
    // and true.
    if (count)
        *count = moved == size ? size : 0;
    return moved == size;
}

TFSWSearchStruct ToToolkitEntry(const TFindFileData& entry)
{
    TFSWSearchStruct found{.m_nHostValue = entry.m_nSize, .m_dwAttributes = static_cast<uint32_t>(entry.m_nAttributes)};
    if (entry.m_nAttributes & FileAttribute::Folder)
        found.m_dwAttributes |= TFSWSearchStruct::DirectoryAttribute;

    // A name that fills the engine's field has no terminator.
    const std::string_view field(entry.m_szName, sizeof entry.m_szName);
    // Without a terminator find gives npos, and substr then takes the whole field and stops at its
    // end.
    CopyText(found.m_szName, field.substr(0, field.find('\0')));
    return found;
}

} // namespace

int Tulle_VFSVrapper::OpenFile(const char* name, const char* mode)
{
    return gm->pFileSystem->Open(name, mode);
}

bool Tulle_VFSVrapper::ReadFile(int handle, void* buffer, int size, int* read)
{
    return MovedAll(gm->pFileSystem->Read(buffer, size, handle), size, read);
}

bool Tulle_VFSVrapper::WriteFile(int handle, const void* buffer, int size, int* written)
{
    return MovedAll(gm->pFileSystem->Write(buffer, size, handle), size, written);
}

int Tulle_VFSVrapper::Seek(int handle, int offset, int origin)
{
    // The result is 1 or 0 and not a position. Another origin gives 0 without moving the file.
    return TAdvIOStreamSeekFrom{origin} == TAdvIOStreamSeekFrom::Start && gm->pFileSystem->Seek(handle, offset);
}

bool Tulle_VFSVrapper::CloseFile(int handle)
{
    // The engine gets the address of the local copy, so the caller's handle variable keeps its
    // number.
    return gm->pFileSystem->Close(&handle);
}

int Tulle_VFSVrapper::Length(int handle)
{
    return gm->pFileSystem->Length(handle);
}

int Tulle_VFSVrapper::FindFirst(const char* mask, TFSWSearchStruct& found)
{
    TFindFileData entry = ZeroedEntry;
    const int search = gm->pFileSystem->FindFirst(mask, &entry);
    found = ToToolkitEntry(entry);
    return search;
}

bool Tulle_VFSVrapper::FindNext(int search, TFSWSearchStruct& found)
{
    TFindFileData entry = ZeroedEntry;
    const bool more = gm->pFileSystem->FindNext(search, &entry);
    found = ToToolkitEntry(entry);
    return more;
}

void Tulle_VFSVrapper::FindClose(int search)
{
    gm->pFileSystem->FindClose(&search);
}

bool Tulle_VFSVrapper::FileExists(const char* name)
{
    // The test really opens the file, through a temporary stream that is destroyed at the end of
    // the statement.
    return CSkarnAdvIOStream().OpenStream(name, OpenFlag::ForLoading) == StreamResult::Ok;
}

bool Tulle_VFSVrapper::DirectoryExists(const char*)
{
    return false;
}

CAdvIOStream* Tulle_VFSVrapper::AllocateStream()
{
    return new (EMemoryTag::General) CSkarnAdvIOStream;
}

void Tulle_VFSVrapper::DestroyStream(CAdvIOStream*& stream)
{
    // The caller's pointer is already null when the destructor runs.
    delete std::exchange(stream, nullptr);
}
