#pragma once

#include "Tulle/GUIShared/AdvIOStream.h"

/// A toolkit stream over a file of the engine. It seeks from the start only, and so cannot tell its position.
class CSkarnAdvIOStream final : public CAdvIOStream
{
public:
    ~CSkarnAdvIOStream() override;

    /// Any access but plain reading writes the file anew.
    int OpenStream(const char* name, uint32_t flags) override;
    /// `WriteFailure` when the last bytes written could not reach the file.
    int CloseStream() override;
    int GetStreamSize(int& size) override;

private:
    int loReadFile(void* buffer, int size, int& done) override;
    int loWriteFile(const void* buffer, int size, int& done) override;
    int loSeekFile(TAdvIOStreamSeekFrom from, int offset, int& position) override;

    int m_hFile = 0;
};
