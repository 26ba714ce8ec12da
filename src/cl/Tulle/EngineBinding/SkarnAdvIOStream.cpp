/*
 * Reads and writes an engine file through the toolkit's stream interface. One handle, `m_hFile`,
 * carries the state: zero means closed, and apart from the destructor each method tests it before
 * it touches the file system. `OpenStream` must succeed before reads, writes or seeks do anything
 * but return `NotOpen`.
 */
#include "cl/Tulle/EngineBinding/SkarnAdvIOStream.h"

#include "shared/engine/FileSystem.h"
#include "shared/engine/Main.h"

CSkarnAdvIOStream::~CSkarnAdvIOStream()
{
    // The result is dropped here, so a caller that must know whether the last bytes were written
    // has to call `CloseStream` itself.
    CloseStream();
}

int CSkarnAdvIOStream::OpenStream(const char* name, uint32_t flags)
{
    // An open stream is never reopened in place; replacing the handle would lose the first file.
    if (m_hFile)
        return StreamResult::AlreadyOpen;
    m_hFile = gm->pFileSystem->Open(name, (flags & OpenFlag::AccessMask) == OpenFlag::Read ? "rb" : "wb");
    return m_hFile ? StreamResult::Ok : StreamResult::OpenFailure;
}

int CSkarnAdvIOStream::CloseStream()
{
    if (!m_hFile)
        return StreamResult::NotOpen;
    const bool closed = gm->pFileSystem->Close(&m_hFile);
    // Cleared even when closing failed, so the stream can be opened again and the destructor does
    // not close twice.
    m_hFile = 0;
    return closed ? StreamResult::Ok : StreamResult::WriteFailure;
}

int CSkarnAdvIOStream::GetStreamSize(int& size)
{
    size = m_hFile ? gm->pFileSystem->Length(m_hFile) : -1;
    return m_hFile ? StreamResult::Ok : StreamResult::NotOpen;
}

int CSkarnAdvIOStream::loReadFile(void* buffer, int size, int& done)
{
    // Set before the handle test, so `done` is 0 rather than stale on a closed stream.
    done = 0;
    if (!m_hFile)
        return StreamResult::NotOpen;
    done = gm->pFileSystem->Read(buffer, size, m_hFile);
    // A short read counts as a failure, though `done` still tells how many bytes arrived: asking
    // for 100 with 60 left gives 60 and `ReadFailure`.
    return done == size ? StreamResult::Ok : StreamResult::ReadFailure;
}

int CSkarnAdvIOStream::loWriteFile(const void* buffer, int size, int& done)
{
    done = 0;
    if (!m_hFile)
        return StreamResult::NotOpen;
    done = gm->pFileSystem->Write(buffer, size, m_hFile);
    return done == size ? StreamResult::Ok : StreamResult::ReadFailure;
}

int CSkarnAdvIOStream::loSeekFile(TAdvIOStreamSeekFrom from, int offset, int& position)
{
    // Stays -1 on each failing path; only a successful seek reports the offset.
    position = -1;
    if (!m_hFile)
        return StreamResult::NotOpen;
    if (from != TAdvIOStreamSeekFrom::Start)
        return StreamResult::NotSupported;
    if (!gm->pFileSystem->Seek(m_hFile, offset))
        return StreamResult::SeekFailure;
    position = offset;
    return StreamResult::Ok;
}
