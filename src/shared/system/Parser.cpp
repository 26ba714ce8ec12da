/*
 * Maps words to numbers in a hash table with chained buckets. New entries go to the head of their
 * chain and FindLink walks from there, so lookup and deletion both meet a word's newest entry
 * first. Entries come from tagged new; their words, the buckets and the listing arrays come from
 * calloc and must go back through free.
 */
#include "shared/system/Parser.h"

#include "shared/system/Memory.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace
{
/// Zeroed memory from the C heap.
template <class T>
T* AllocateArray(size_t count)
{
    // The zeroing is relied on: bucket heads start as null, and CopyWord's extra byte is its
    // terminator.
    void* memory = std::calloc(count, sizeof(T));
    if (!memory)
        throw std::bad_alloc();
    return static_cast<T*>(memory);
}

char* CopyWord(std::string_view word)
{
    char* copy = AllocateArray<char>(word.size() + 1);
    word.copy(copy, word.size());
    return copy;
}
} // namespace

struct CParser::TEntry
{
    char* word;
    int value;
    TEntry* next;

    ~TEntry() { std::free(word); }
};

// The bucket count is declared before the array and so is ready to size it. It must stay a power
// of two because Hash masks with it.
CParser::CParser(int bits) : m_nBuckets(1u << bits), m_nBits(bits), m_ppBuckets(AllocateArray<TEntry*>(m_nBuckets)) {}

CParser::~CParser()
{
    Clear();
    std::free(m_ppBuckets);
}

void CParser::AddWord(std::string_view word, int value)
{
    TEntry*& first = m_ppBuckets[Hash(word)];
    // The new entry takes the old head as its next before it becomes the head itself.
    first = new (EMemoryTag::General) TEntry{CopyWord(word), value, first};
}

int CParser::GetWord(std::string_view word, int defaultValue) const
{
    const TEntry* entry = Search(word);
    return entry ? entry->value : defaultValue;
}

bool CParser::DeleteWord(std::string_view word)
{
    // A reference to the link itself, so unlinking works alike at the head and further down the
    // chain.
    TEntry*& entry = *FindLink(word);
    if (!entry)
        return false;

    // The link moves on before the entry is deleted. After adding a word with 1 and then 2,
    // deleting it once makes GetWord return 1 again.
    delete std::exchange(entry, entry->next);
    return true;
}

void CParser::Clear()
{
    for (uint32_t bucket = 0; bucket < m_nBuckets; ++bucket)
        for (TEntry*& first = m_ppBuckets[bucket]; first;)
            delete std::exchange(first, first->next);
}

int CParser::ListWords(char*** words, int** values) const
{
    const int count = SmartListWords(words, values);
    // Replaces each borrowed pointer with a copy, so the list outlives changes to the table.
    for (int i = 0; i < count; ++i)
        (*words)[i] = CopyWord((*words)[i]);
    return count;
}

// Needs the count that ListWords returned. An empty table assigns no arrays, so the caller's
// pointers must have been null beforehand.
void CParser::DestroyWordList(char*** words, int** values, int count)
{
    for (int i = 0; i < count; ++i)
        std::free((*words)[i]);
    SmartDestroyWordList(words, values, count);
}

int CParser::SmartListWords(char*** words, int** values) const
{
    // One walk serves both passes, first to count and then to fill, so the arrays fit exactly.
    const auto forEachEntry = [this](auto visit) {
        int index = 0;
        for (uint32_t bucket = 0; bucket < m_nBuckets; ++bucket)
            for (const TEntry* entry = m_ppBuckets[bucket]; entry; entry = entry->next)
                visit(*entry, index++);
        return index;
    };

    const int count = forEachEntry([](const TEntry&, int) {});
    if (count == 0)
        return 0;

    *words = AllocateArray<char*>(count);
    *values = AllocateArray<int>(count);
    return forEachEntry([=](const TEntry& entry, int index) {
        (*words)[index] = entry.word;
        (*values)[index] = entry.value;
    });
}

void CParser::SmartDestroyWordList(char*** words, int** values, int /*count*/)
{
    std::free(std::exchange(*words, nullptr));
    std::free(std::exchange(*values, nullptr));
}

const CParser::TEntry* CParser::Search(std::string_view word) const
{
    return *FindLink(word);
}

uint32_t CParser::Hash(std::string_view word) const
{
    // Each byte is weighted by its position, so the first never counts. Listings come out in this order.
    uint32_t sum = 0;
    // Wraps after 256 bytes, so the 257th is weighted 0 again.
    uint8_t position = 0;
    for (const unsigned char byte : word)
        sum += position++ * byte;

    uint32_t hash = sum;
    // Folds higher bits into the bucket number: with 8 bits, a sum of 0x1234 lands in bucket 0x26.
    // The limit of 32 keeps the shift defined.
    for (int fold = 1; fold <= 3 && fold * m_nBits < 32; ++fold)
        hash ^= sum >> (fold * m_nBits);
    return hash & (m_nBuckets - 1);
}

/// The pointer that leads to the word's newest entry, or the null that ends its chain.
CParser::TEntry** CParser::FindLink(std::string_view word) const
{
    TEntry** link = &m_ppBuckets[Hash(word)];
    while (*link && (*link)->word != word)
        link = &(*link)->next;
    return link;
}
