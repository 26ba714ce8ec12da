#pragma once

#include "shared/system/Memory.h"
#include "shared/templates/StaticString.h"

#include <array>

/// A row of the opening credits. Times are seconds into the roll.
struct TextEntry
{
    float m_fY = 0;
    float m_fStart = 0;
    float m_fDuration = 0;
    bool m_bDecode = false; ///< Comes out of scrambled characters instead of typing itself.
    CStaticString<129, char16_t> m_szText;
};

/// How a row of the final credits is laid out. Any other number keeps the x of the row before.
enum class ECreditsRow
{
    Centered,
    Title,
    Subtitle,
    FirstColumn,
    SecondColumn
};

/// A row of the final credits.
struct TextEntry2
{
    ECreditsRow m_nKind{};
    CStaticString<128, char16_t> m_szText;
};

/// The three caption lines of a cut scene. A set is chosen by its place in the book, not by its number.
struct TextEntry3
{
    int m_nNumber = 0;
    std::array<CStaticString<128, char16_t>, 3> m_szText;
};

struct XTextScale
{
    float x = 1;
    float y = 1;
};

/// The texts of the credits and the captions.
struct XCreditsBook
{
    void Load(const char* fileName);

    TaggedVector<TextEntry> m_StartCredits;
    XTextScale m_TitleScale;
    XTextScale m_TextScale;
    TaggedVector<TextEntry2> m_FinishCredits;
    TaggedVector<TextEntry3> m_SceneCuts;
};
