/*
 * Reads message books line by line and answers lookups by key or by running entry number. Books
 * are kept by type with the highest first, and both kinds of lookup walk them in that order, so a
 * key found in a higher book hides the same key in a lower one. A key that no book holds gets a
 * lasting message whose text is the key itself, so texts can be asked for without a check.
 */
#include "host/services/Books.h"

#include "host/services/Files.h"
#include "host/services/Sound.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <sstream>

namespace host
{
namespace
{

std::u16string Widen(std::string_view utf8)
{
    // UTF-8 takes at least one byte for each UTF-16 unit, so the text fits with one unit to spare;
    // the resize then cuts it to what was written.
    std::u16string wide(utf8.size() + 1, u'\0');
    wide.resize(Utf8ToWide(wide, utf8));
    return wide;
}

std::string ReadQuoted(std::istream& stream)
{
    std::string text;
    stream.ignore(std::numeric_limits<std::streamsize>::max(), '"');
    for (char c = 0; stream.get(c) && c != '"';)
    {
        // The second get replaces the backslash by the character after it. A quote read this way
        // is added as text and never reaches the loop's test for the closing quote.
        const bool escaped = c == '\\' && stream.get(c);
        text += escaped && c == 'n' ? '\n' : c;
    }
    return text;
}

void SetOption(TMessage& message, std::string_view option)
{
    // Without an equals sign find gives npos, and adding 1 wraps to 0, so the value is the whole
    // option; "diary" doesn't use it.
    const std::string_view value = option.substr(option.find('=') + 1);
    if (option.starts_with("time="))
        message.time = ParseFloat(value);
    else if (option.starts_with("sound="))
        message.sound = value;
    else if (option.starts_with("stream="))
        message.stream = value;
    else if (option.starts_with("slot="))
        message.slot = value;
    else if (option == "diary")
        message.diary = true;
}

bool Covers(IBookManager::BookType asked, IBookManager::BookType book)
{
    return asked == book || asked == IBookManager::BookType::Any;
}

} // namespace

CBooks::CBooks(const CFiles& files, CSound& sound) : m_Files(files), m_Sound(sound) {}

// For a known key only the text changes; time, sounds and the rest stay. A deque keeps references
// to its messages valid while it grows at the end.
TMessage& CBooks::Add(std::string_view key, std::u16string_view text, BookType type)
{
    std::deque<TMessage>& book = m_Books[type];
    const auto known = std::ranges::find(book, key, &TMessage::key);
    TMessage& message = known != book.end() ? *known : book.emplace_back(TMessage{std::string(key)});
    message.text = text;
    return message;
}

bool CBooks::LoadBook(const char* path, BookType type)
{
    // The old book goes before the file is read, so a failed load leaves this type without
    // messages.
    m_Books.erase(type);
    const std::optional<std::string> text = m_Files.ReadWhole(path);
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);)
        ReadLine(line, type);
    return text.has_value();
}

void CBooks::ReadLine(const std::string& line, BookType type)
{
    std::istringstream words(line);
    std::string key;
    if (!(words >> key) || key.starts_with("//"))
        return;

    TMessage& message = Add(key, Widen(ReadQuoted(words)), type);
    for (std::string option; words >> option && !option.starts_with("//");)
        SetOption(message, option);
}

TMessage* CBooks::Find(const char* key, BookType type)
{
    const auto hasKey = [name = ViewOf(key)](const TMessage& message) { return EqualsNoCase(message.key, name); };
    for (auto& [bookType, book] : m_Books)
    {
        if (!Covers(type, bookType))
            continue;
        if (const auto message = std::ranges::find_if(book, hasKey); message != book.end())
            return &*message;
    }
    return nullptr;
}

const TMessage& CBooks::Get(const char* key, BookType type)
{
    if (const TMessage* message = Find(key, type))
        return *message;
    const std::string name(ViewOf(key));
    // Map nodes don't move, so text pointers handed out for a missing key stay valid as more are
    // added.
    return m_Missing.try_emplace(name, TMessage{name, Widen(name)}).first->second;
}

IArdexTextSource* CBooks::GetTextSource(BookType type)
{
    return &m_Sources.try_emplace(type, *this, type).first->second;
}

int CBooks::GetMessageSound(const char* key, BookType type)
{
    return m_Sound.Precache(Get(key, type).sound);
}

int CBooks::GetMessageStream(const char* key, BookType type)
{
    return m_Sound.LoadStream(Get(key, type).stream.c_str());
}

/// Entries count through the books in the order in which they speak.
const TMessage* CBooks::GetEntry(int entry, BookType type) const
{
    for (const auto& [bookType, book] : m_Books)
    {
        if (entry < 0 || !Covers(type, bookType))
            continue;
        if (entry < std::ssize(book))
            return &book[entry];
        // With books of 3 and 2 messages, entry 4 passes the first as 4 - 3 = 1 and is the second
        // message of the next.
        entry -= static_cast<int>(book.size());
    }
    return nullptr;
}

// The entry given is tested before any step, so move on from a found one before searching again. A
// step of 0 only tells whether this entry is in the diary. On failure the number is left outside
// the books.
bool CBooks::StepEntry(int* entry, int, int step, BookType type)
{
    for (; const TMessage* message = GetEntry(*entry, type); *entry += step)
    {
        if (message->diary || step == 0)
            return message->diary;
    }
    return false;
}

const char* CBooks::GetEntryKey(int entry, BookType type)
{
    const TMessage* message = GetEntry(entry, type);
    return message ? message->key.c_str() : nullptr;
}

} // namespace host
