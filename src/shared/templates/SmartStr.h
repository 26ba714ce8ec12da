#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// A growable ANSI text that stays in place while it is short. Any argument may be a part of the string itself.
/// When no memory can be had, a run error is reported and the text stays as it was.
template <int N>
class TSmartStr
{
public:
    constexpr TSmartStr() = default;
    TSmartStr(const char* text) { *this = text; }
    explicit TSmartStr(std::string_view text) { *this = text; }
    TSmartStr(const TSmartStr& other) { *this = other.View(); }
    virtual ~TSmartStr();

    TSmartStr& operator=(const TSmartStr& other) { return *this = other.View(); }
    /// A null text leaves the string unchanged.
    TSmartStr& operator=(const char* text);
    TSmartStr& operator=(std::string_view text);

    void Add(const char* text);
    void Add(std::string_view text) { Add(text.data(), static_cast<int>(text.size())); }
    void Add(const void* bytes, int count) { Insert(m_nLength, bytes, count); }
    void Add(char c) { Add(&c, 1); }
    /// Does nothing for a position outside 0 to Length().
    void Insert(int position, const void* bytes, int count);
    void Insert(int position, std::string_view text) { Insert(position, text.data(), static_cast<int>(text.size())); }
    /// Removes as much of the range as lies in the text.
    void Delete(int position, int count);
    /// Removes the runs of `c` at both ends.
    void StripChar(char c);
    void Clear() { SetLength(0); }
    /// Makes room for `length` characters and the terminator.
    bool SetBufSize(int length);

    /// As much of the range as lies in the text.
    TSmartStr Copy(int first, int count) const;
    /// The first occurrence at or after `start` (-1 means 0), or -1. Unless `exact`, case is ignored.
    int Pos(std::string_view pattern, int start = -1, bool exact = true) const;
    /// The text as a signed decimal number, or an unsigned one after "0x", "0d" or "0b" (whose first digit is bit 0).
    /// `error` receives 0, or -1 with a result of 0.
    int64_t GetInt(int* error = nullptr) const;

    int Length() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }
    const char* c_str() const { return m_pHeap ? m_pHeap : m_Buffer; }
    std::string_view View() const { return {c_str(), static_cast<size_t>(m_nLength)}; }
    operator std::string_view() const { return View(); }

    char operator[](int index) const { return c_str()[index]; }
    char& operator[](int index) { return begin()[index]; }
    const char* begin() const { return c_str(); }
    const char* end() const { return begin() + m_nLength; }
    char* begin() { return m_pHeap ? m_pHeap : m_Buffer; }
    char* end() { return begin() + m_nLength; }

    bool operator==(const TSmartStr& other) const { return View() == other.View(); }
    bool operator==(std::string_view text) const { return View() == text; }
    bool operator==(const char* text) const { return View() == (text ? text : ""); }

protected:
    virtual void* IntMalloc(int size);
    virtual int GetStaticBufSize() const { return N; }
    virtual void IntFree(void* memory);

private:
    void SetLength(int length)
    {
        m_nLength = length;
        begin()[length] = 0;
    }

    char* m_pHeap = nullptr; ///< Holds the text from the first time it outgrows m_Buffer.
    int m_nHeapSize = 0;
    int m_nLength = 0;
    char m_Buffer[N + 1]{};
};

extern template class TSmartStr<255>;
