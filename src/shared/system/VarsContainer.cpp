#include "shared/system/VarsContainer.h"

#include "shared/system/Print.h"
#include "shared/system/Text.h"
#include "shared/templates/RotatingBuffers.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr size_t MaxLineSize = 16384;
constexpr std::string_view Separators = "\t\n ,";
constexpr std::string_view WordEnds = "\t\n ,(";

constinit TRotatingBuffers<char, 4, MaxLineSize> g_JoinedArguments;
constinit const CEventVar g_MissingArgument;

/// Takes the text before `end` off the line, and `closers` characters more.
std::string_view TakeUntil(std::string_view& line, size_t end, size_t closers)
{
    const std::string_view taken = line.substr(0, end);
    line.remove_prefix(std::min(taken.size() + closers, line.size()));
    return taken;
}

size_t FindClosingParenthesis(std::string_view text)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth < 0)
            return i;
    }
    return text.size();
}

/// Takes the argument that the line begins with.
std::string_view TakeArgument(std::string_view& line)
{
    const char first = line.front();
    if (first != '(' && first != '"')
        return TakeUntil(line, line.find_first_of(WordEnds), 0);

    line.remove_prefix(1);
    return TakeUntil(line, first == '(' ? FindClosingParenthesis(line) : line.find('"'), 1);
}

/// False when nothing else is left.
bool SkipSeparators(std::string_view& line)
{
    TakeUntil(line, line.find_first_not_of(Separators), 0);
    return !line.empty();
}

const char* Describe(const CEventVar& value)
{
    const XVec3 vector = value.GetVector();
    switch (value.GetType())
    {
    case CEventVar::EType::String:
        return Va("\t\t string: %s \n", value.GetToken());
    case CEventVar::EType::Vector:
        return Va("\t\t vector: [%f %f %f], length %f \n", vector.x, vector.y, vector.z, vector.Length());
    case CEventVar::EType::Integer:
        return Va("\t\t integer: %d, ( 0x%x ) \n", value.GetInteger(), value.GetInteger());
    case CEventVar::EType::Float:
        return Va("\t\t float: %f \n", value.GetFloat());
    default:
        return "\t\t <BAD ARGUMENT> \n";
    }
}
} // namespace

void CVarsContainer::Tokenize(const char* line)
{
    std::string_view rest = ViewOf(line);
    while (!m_Values.IsFull() && SkipSeparators(rest))
    {
        char argument[MaxLineSize];
        CopyText(argument, TakeArgument(rest));
        Add(argument);
    }
}

void CVarsContainer::Add(const CEventVar& value)
{
    if (CEventVar* slot = m_Values.Append())
        *slot = value;
}

void CVarsContainer::Clear()
{
    std::ranges::fill(m_Values, CEventVar());
    m_Values.Clear();
}

const CEventVar& CVarsContainer::operator[](int index) const
{
    return m_Values.IsValidIndex(index) ? m_Values[index] : g_MissingArgument;
}

const char* CVarsContainer::GetArgsFrom(int first, EJoin mode) const
{
    const std::span<char> buffer = g_JoinedArguments.Next();
    buffer[0] = 0;

    size_t length = 0;
    for (int i = std::max(first, 0); i < Count(); ++i)
    {
        const bool last = i + 1 == Count();
        const char* format = mode == EJoin::Semicolons    ? "%s; "
                             : mode == EJoin::Parentheses ? "(%s) "
                             : last                       ? "%s"
                                                          : "%s ";
        length += Format(buffer.subspan(length), format, GetToken(i));
    }
    return buffer.data();
}

bool CVarsContainer::SelfCheck() const
{
    if (Count() < 0 || Count() > MaxArguments)
    {
        Printf("CVarsContainer::SelfCheck : incorrect number of elements (%d aka 0x%08X)", Count(), Count());
        return false;
    }

    const CEventVar* damaged = std::ranges::find_if_not(m_Values, &CEventVar::SelfCheck);
    if (damaged == end())
        return true;

    Printf("CVarsContainer::SelfCheck : variable %d is corrupted", damaged - begin());
    return false;
}

void CVarsContainer::Dump(std::FILE* stream) const
{
    std::fputs(Va("\t Number of arguments %d \n", Count()), stream);
    for (const CEventVar& value : m_Values)
        std::fputs(Describe(value), stream);
}
