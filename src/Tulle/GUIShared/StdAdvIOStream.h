#pragma once

#include "Tulle/GUIShared/AdvIOStream.h"
#include "shared/platform/Files.h"

/// A stream over a file of the operating system. It heeds no call's flags, and every failure is `StreamResult::Failed`.
class CStdAdvIOStream : public CAdvIOStream
{
public:
    /// Raises a run error when the system refuses, but not when the file is at odds with `MustExist` or `MustBeNew`.
    int OpenStream(const char* name, uint32_t flags) override;
    int CloseStream() override;

    int ReadBuf(void* buffer, int size, uint32_t flags = StreamFlag::Inherit) override;
    int WriteBuf(const void* buffer, int size, uint32_t flags = StreamFlag::Inherit) override;
    int SeekFile(TAdvIOStreamSeekFrom from, int offset, int& position, uint32_t flags = StreamFlag::Inherit) override;

private:
    platform::CFile m_File;
};
