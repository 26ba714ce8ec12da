#pragma once

#include "Tulle/GUIShared/AdvIOStream.h"
#include "shared/platform/WindowSystem.h"
#include "shared/templates/SmartStr.h"

#include <cstdint>
#include <span>

/// The toolkit's clipboard. This base holds nothing and takes nothing.
class CClipBoard
{
public:
    static constexpr uint32_t NoFormat = 0xFFFFFFFF;

    // The raw operations: the caller brackets them with the first two.
    virtual bool OpenClipBoard() { return false; }
    virtual void CloseClipBoard() {}
    virtual platform::THBlock GetData(uint32_t /*format*/) { return nullptr; }
    virtual void SetData(uint32_t /*format*/, platform::THBlock) {}
    virtual void Clear() {}
    virtual uint32_t RegisterFormat(const char* /*name*/) { return NoFormat; }
    virtual int FormatsCount() { return 0; }
    virtual bool IsFormatAvailable(uint32_t /*format*/) { return false; }
    virtual int GetPriorityFormat(std::span<const uint32_t> /*formats*/) { return 0; }

    virtual ~CClipBoard() = default;

    // These open and close the clipboard themselves.

    /// An empty text leaves the clipboard as it was.
    virtual void WriteString(const TSmartStr<255>&) {}
    /// Leaves the string as it was when the clipboard holds no text.
    virtual void ReadString(TSmartStr<255>&) {}
    /// A whole stream as one block: a 32-bit count, then the bytes. These answer with a `StreamResult`.
    virtual int WriteStream(uint32_t /*format*/, CAdvIOStream&) { return StreamResult::NotSupported; }
    /// Writes such a block's bytes at the stream's position.
    virtual int ReadStream(uint32_t /*format*/, CAdvIOStream&) { return StreamResult::NotSupported; }
};

/// The clipboard of the window system.
class CWin32ClipBoard final : public CClipBoard
{
public:
    ~CWin32ClipBoard() override;

    bool OpenClipBoard() override;
    void CloseClipBoard() override;
    platform::THBlock GetData(uint32_t format) override;
    void SetData(uint32_t format, platform::THBlock block) override;
    void Clear() override;
    uint32_t RegisterFormat(const char* name) override;
    int FormatsCount() override;
    bool IsFormatAvailable(uint32_t format) override;
    int GetPriorityFormat(std::span<const uint32_t> formats) override;

    void WriteString(const TSmartStr<255>& text) override;
    void ReadString(TSmartStr<255>& text) override;
    int WriteStream(uint32_t format, CAdvIOStream& stream) override;
    int ReadStream(uint32_t format, CAdvIOStream& stream) override;
};

/// Made by the toolkit's start-up.
inline constinit CClipBoard* g_pClipBoard = nullptr;
