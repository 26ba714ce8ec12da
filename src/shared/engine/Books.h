#pragma once

#include <cstdint>

/// The texts of one book.
class IArdexTextSource
{
public:
    /// Also named Slot2, as `GetText` is Slot3.
    virtual bool HasText(const char* key) = 0;
    /// Only for a key that the book has.
    virtual const char16_t* GetText(const char* key) = 0;

protected:
    ~IArdexTextSource() = default;
};

/// The message books: what the player reads and hears, by key. Texts stay the engine's.
class IBookManager
{
public:
    enum class BookType : int32_t
    {
        Interface = 1,
        Level = 3,
        Multiplayer = 4,
        Any = 6, ///< looks through all books
    };

    /// Replaces the book of that type.
    virtual bool LoadBook(const char* path, BookType type) = 0;
    /// Never null.
    virtual IArdexTextSource* GetTextSource(BookType type) = 0;

    /// Whether the book holds the key; `GetMessage` makes up a text for any other.
    virtual bool IsMessageExists(const char* key, BookType type) = 0;
    /// Gives a text for any key, never null.
    virtual const char16_t* GetMessage(const char* key, BookType type) = 0;
    /// Seconds for which the message is shown.
    virtual float GetMessageTime(const char* key, BookType type) = 0;
    /// The message's voice as a sound id or a stream; `NoHandle` without one.
    virtual int GetMessageSound(const char* key, BookType type) = 0;
    /// The voice as a stream's handle for `IArdexSound::PlayStream`, or `NoHandle`.
    virtual int GetMessageStream(const char* key, BookType type) = 0;
    /// The name of the HUD slot that shows the message; empty without one.
    virtual const char* GetMessageSlot(const char* key, BookType type) = 0;

    /// Moves the entry on in steps of `step` until it is a page of the diary. False when none is left that way.
    virtual bool StepEntry(int* entry, int kind, int step, BookType type) = 0;
    /// Null when there is no such entry.
    virtual const char* GetEntryKey(int entry, BookType type) = 0;

protected:
    ~IBookManager() = default;
};
