#pragma once

// Paths and names put together so that no piece is ever cut short.

#include "shared/templates/StaticString.h"

#include <initializer_list>

/// Appends all of `piece`, or nothing of it if that would fill the text.
template <int N, class Char>
void AppendIfFits(CStaticString<N, Char>& text, typename CStaticString<N, Char>::StringView piece)
{
    if (text.View().size() + piece.size() < static_cast<size_t>(text.MaxLength()))
        text.Append(piece);
}

/// A name that the suffix would fill up stays without it.
template <class Text>
Text WithSuffix(Text name, typename Text::StringView suffix)
{
    AppendIfFits(name, suffix);
    return name;
}

/// The parts in a row, without those that do not fit whole.
template <class Text>
Text Joined(std::initializer_list<typename Text::StringView> parts)
{
    Text text;
    for (const auto part : parts)
        AppendIfFits(text, part);
    return text;
}
