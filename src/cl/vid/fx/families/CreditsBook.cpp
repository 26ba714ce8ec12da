/*
 * Reads the book of credits and captions from a script into plain vectors. The sections must come
 * in the order in which Load asks for them, as it goes through the script once. Each section is a
 * keyword, a brace and rows, with two pairs of text scales ahead of the final credits' rows.
 */
#include "cl/vid/fx/families/CreditsBook.h"

#include "shared/system/Script.h"
#include "shared/system/Text.h"

namespace
{

const char16_t* ReadText(CScript& script)
{
    char text[256] = {};
    script.GetString(text, '"');
    return Str_UTF8ToWideChar(text);
}

void OpenSection(CScript& script, const char* keyword)
{
    script.SkipToken(keyword);
    script.SkipToken("{");
}

/// Every row begins with a number, and a negative one closes the section.
template <class Number, class ReadRest>
void ReadRows(CScript& script, Number (CScript::*readFirst)(), ReadRest readRest)
{
    // The end test stops a section that lacks its closing negative number.
    for (Number first = (script.*readFirst)(); first >= 0 && !script.IsEnd(); first = (script.*readFirst)())
        readRest(first);
    script.SkipToken("}");
}

} // namespace

void XCreditsBook::Load(const char* fileName)
{
    *this = {};

    // A missing book reads as an empty one, and is reported at its first keyword.
    CScript script;
    script.OpenFile(fileName, EMemoryTag::Temporary);

    OpenSection(script, "start_credits");
    ReadRows<float>(script, &CScript::GetFloat, [&](float y) {
        // Braces evaluate their items from left to right, so the fields are read in the file's
        // order; ordinary call arguments would not promise that.
        m_StartCredits.push_back({y, script.GetFloat(), script.GetFloat(), script.GetInt() > 0, ReadText(script)});
    });

    OpenSection(script, "finish_credits");
    m_TitleScale = {script.GetFloat(), script.GetFloat()};
    m_TextScale = {script.GetFloat(), script.GetFloat()};
    ReadRows(script, &CScript::GetInt, [&](int kind) {
        m_FinishCredits.push_back({ECreditsRow{kind}, ReadText(script)});
    });

    OpenSection(script, "cutscenes");
    ReadRows(script, &CScript::GetInt, [&](int number) {
        m_SceneCuts.push_back({number, {ReadText(script), ReadText(script), ReadText(script)}});
    });
}
