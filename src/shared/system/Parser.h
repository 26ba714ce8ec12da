#pragma once

#include <cstdint>
#include <string_view>

/// A hashed table from words, exact and case-sensitive, to numbers. It never rehashes.
class CParser
{
public:
    /// Makes 2^bits buckets.
    explicit CParser(int bits = 8);
    CParser(const CParser&) = delete;
    CParser& operator=(const CParser&) = delete;
    virtual ~CParser();

    /// Copies the word. A word added again hides its older value until it is deleted.
    void AddWord(std::string_view word, int value);
    int GetWord(std::string_view word, int defaultValue) const;
    /// Removes the word's newest entry; false when there is none.
    bool DeleteWord(std::string_view word);
    void Clear();

    /// Lists copies of the words and their values in new arrays, for `DestroyWordList` to free, and returns their
    /// number. An empty table leaves the outputs alone.
    int ListWords(char*** words, int** values) const;
    static void DestroyWordList(char*** words, int** values, int count);

    /// The same without copying: the words are the table's own, valid until it changes.
    int SmartListWords(char*** words, int** values) const;
    static void SmartDestroyWordList(char*** words, int** values, int count);

protected:
    struct TEntry;

    const TEntry* Search(std::string_view word) const;
    /// The word's bucket.
    uint32_t Hash(std::string_view word) const;

private:
    TEntry** FindLink(std::string_view word) const;

    uint32_t m_nBuckets;
    int m_nBits;
    TEntry** m_ppBuckets; ///< Like the words, on the C heap.
};
