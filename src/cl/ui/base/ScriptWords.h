#pragma once

#include "shared/system/VarsContainer.h"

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

/// Prints a fault in a form's script on the console, and logs it.
void ReportScriptFault(const char* message);
