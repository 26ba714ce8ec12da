/*
 * Changes a text in one place and leaves the rest as it was. The seed both picks the kind of
 * change and starts the random numbers, so the same text and seed give the same result. Each
 * change finds a piece as a view into the text and then replaces it there, which ends the use of
 * that view.
 */
#include "tests/fuzz/TextMutator.h"

#include <algorithm>
#include <random>
#include <string_view>

namespace fuzz
{
namespace
{

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view NumberCharacters = "0123456789.-";
constexpr std::string_view WordCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

// Holds the ends of the signed and unsigned 32-bit ranges, 65536 as the first number past 16 bits,
// 1e38, which a float can still hold, and 1e99, which takes a double.
constexpr std::string_view Numbers[] = {"0",     "-1",      "1",          "0.000001",    "255",
                                        "65536", "-100000", "2147483647", "-2147483648", "4294967295",
                                        "1e38",  "-1e38",   "1e99",       "nan"};
// Length 0 removes the word.
constexpr size_t Lengths[] = {0, 127, 128, 256, 1100};
// 0 drops the lines, and 2 stands here twice to come up more often.
constexpr size_t Repeats[] = {0, 2, 2, 9, 70};

class CMutator
{
public:
    CMutator(std::string& text, unsigned seed) : m_Text(text), m_Random(seed) {}

    void ReplaceNumber()
    {
        const std::string_view number = OneOf(Numbers);
        Replace(FindRun(Digits, NumberCharacters), number);
    }

    void ReplaceWord()
    {
        // Copied, because a view would point into the very text that is being replaced. The second
        // search starts from another random place and may still find the same word, which changes
        // nothing.
        const std::string word(FindWord());
        Replace(FindWord(), word);
    }

    void StretchWord()
    {
        const std::string word(OneOf(Lengths), 'w');
        Replace(FindWord(), word);
    }

    void RepeatLines()
    {
        constexpr size_t MaxLines = 12;
        // Goes back to the start of a line. In the first line rfind gives npos, and adding 1 wraps
        // it to 0.
        const size_t start = m_Text.rfind('\n', Below(m_Text.size())) + 1;
        size_t end = start;
        for (size_t lines = 1 + Below(MaxLines); lines > 0; --lines)
            end = std::min(m_Text.find('\n', end), m_Text.size() - 1) + 1;

        const std::string_view lines = std::string_view(m_Text).substr(start, end - start);
        std::string repeated;
        for (size_t count = OneOf(Repeats); count > 0; --count)
            repeated += lines;
        Replace(lines, repeated);
    }

private:
    // The limit must not be zero; MutateText sees to that by leaving an empty text alone.
    size_t Below(size_t limit) { return m_Random() % limit; }

    template <class T, size_t N>
    T OneOf(const T (&values)[N])
    {
        return values[Below(N)];
    }

    /// From a random place on, the first run of `characters` that holds one of `needed`; or else the text's end.
    std::string_view FindRun(std::string_view needed, std::string_view characters)
    {
        const std::string_view text = m_Text;
        const size_t found = text.find_first_of(needed, Below(text.size()));
        if (found == text.npos)
            return text.substr(text.size());
        // Widens the hit to the whole run. In "x=-1.5;" the digit at 3 leads back to 2 and on to
        // 6, which gives "-1.5". At either end of the text the search gives npos: here adding 1
        // makes it 0, and below substr cuts the length.
        const size_t start = text.find_last_not_of(characters, found) + 1;
        return text.substr(start, text.find_first_not_of(characters, found) - start);
    }

    std::string_view FindWord() { return FindRun(WordCharacters, WordCharacters); }

    void Replace(std::string_view piece, std::string_view with)
    {
        // The position comes from the distance between pointers, so `piece` must be a view into
        // m_Text, taken since its last change.
        m_Text.replace(static_cast<size_t>(piece.data() - m_Text.data()), piece.size(), with);
    }

    std::string& m_Text;
    std::minstd_rand m_Random;
};

} // namespace

void MutateText(std::string& text, unsigned seed)
{
    // Numbers are listed twice and so get two of every five seeds.
    constexpr void (CMutator::*Changes[])() = {&CMutator::ReplaceNumber, &CMutator::ReplaceNumber,
                                               &CMutator::ReplaceWord, &CMutator::StretchWord, &CMutator::RepeatLines};
    CMutator mutator(text, seed);
    if (!text.empty())
        (mutator.*Changes[seed % std::size(Changes)])();
}

} // namespace fuzz
