#pragma once

#include "shared/system/VarsContainer.h"
#include "shared/templates/StaticString.h"

#include <optional>
#include <string_view>

/// A command's arguments, or the parameters of a block or a transition, split into at most 16 words.
class CScriptWords
{
public:
    explicit CScriptWords(const char* text) : m_Words(text) {}

    int Count() const { return m_Words.Count(); }
    /// The empty text where there is no such word.
    const char* operator[](int index) const { return m_Words.GetToken(index); }

private:
    CVarsContainer m_Words;
};

/// The number of the parameter that a word such as "$2" refers to. A lone "$" is "$0".
std::optional<int> ParseParameterReference(const char* word);

/// Appends all of `piece`, or nothing of it if that would fill the text.
template <int N, class Char>
void AppendIfFits(CStaticString<N, Char>& text, typename CStaticString<N, Char>::StringView piece)
{
    if (text.View().size() + piece.size() < static_cast<size_t>(text.MaxLength()))
        text.Append(piece);
}

/// Prints a fault in a form's script on the console, and logs it.
void ReportScriptFault(const char* message);
