#pragma once

#include "host/services/Names.h"
#include "shared/engine/Books.h"

#include <deque>

namespace host
{

class CFiles;
class CSound;

/// The book of the demo's own texts, which belong neither to the menus nor to one level.
inline constexpr IBookManager::BookType GameBook{2};

struct TMessage
{
    std::string key;
    std::u16string text;
    float time = 3;
    std::string sound;
    std::string stream;
    std::string slot;
    bool diary = false;
};

/// The message books. A book's file is UTF-8 with one message a line, and `//` before a comment:
///
///     key "Text, with \n and \" in it" time=2.5 sound=NAME stream=NAME slot=NAME diary
///
/// All after the text is optional. A missing message reads as its key.
class CBooks final : public IBookManager
{
public:
    CBooks(const CFiles& files, CSound& sound);

    /// Adds a message or replaces its text.
    TMessage& Add(std::string_view key, std::u16string_view text, BookType type = BookType::Interface);

    bool LoadBook(const char* path, BookType type) override;
    IArdexTextSource* GetTextSource(BookType type) override;
    bool IsMessageExists(const char* key, BookType type) override { return Find(key, type) != nullptr; }
    const char16_t* GetMessage(const char* key, BookType type) override { return Get(key, type).text.c_str(); }
    float GetMessageTime(const char* key, BookType type) override { return Get(key, type).time; }
    int GetMessageSound(const char* key, BookType type) override;
    int GetMessageStream(const char* key, BookType type) override;
    const char* GetMessageSlot(const char* key, BookType type) override { return Get(key, type).slot.c_str(); }
    bool StepEntry(int* entry, int kind, int step, BookType type) override;
    const char* GetEntryKey(int entry, BookType type) override;

private:
    class CSource final : public IArdexTextSource
    {
    public:
        CSource(CBooks& books, BookType type) : m_Books(books), m_eType(type) {}
        bool HasText(const char* key) override { return m_Books.IsMessageExists(key, m_eType); }
        const char16_t* GetText(const char* key) override { return m_Books.GetMessage(key, m_eType); }

    private:
        CBooks& m_Books;
        BookType m_eType;
    };

    void ReadLine(const std::string& line, BookType type);
    TMessage* Find(const char* key, BookType type);
    const TMessage& Get(const char* key, BookType type);
    const TMessage* GetEntry(int entry, BookType type) const;

    const CFiles& m_Files;
    CSound& m_Sound;
    /// The later books speak first.
    std::map<BookType, std::deque<TMessage>, std::greater<>> m_Books;
    std::map<BookType, CSource> m_Sources;
    std::map<std::string, TMessage, std::less<>> m_Missing;
};

} // namespace host
