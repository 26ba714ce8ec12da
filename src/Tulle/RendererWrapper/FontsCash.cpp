/*
 * Fills the font list from the host's file search and answers lookups from it. Fonts come from the
 * host's factory, and one that it fails to make adds no entry, so lookups can follow each stored
 * pointer without a null check. The list owns the fonts, and callers get plain pointers.
 */
#include "Tulle/RendererWrapper/FontsCash.h"

#include "Tulle/GUIShared/FindLast.h"
#include "Tulle/Sys/Imports.h"

void CFontsCash::CasheFonts()
{
    IFSWrapper& files = *g_GUIImports.pFileSystem;
    TFSWSearchStruct found;
    const int search = files.FindFirst("font/*.sfn", found);
    if (!IsHostHandle(search))
        return;

    do
    {
        // Here `continue` still evaluates the `FindNext` condition, so the search moves on past a
        // directory.
        if (found.IsDirectory())
            continue;
        CFileName path = Va("font/%s", found.m_szName);
        // "font/small.sfn" is handed on as "font/small", and "font/a.b.sfn" would be as "font/a".
        path.CutAtFirstDot();
        AddFontToCashe(path.c_str());
    } while (files.FindNext(search, found));
    files.FindClose(search);
}

void CFontsCash::AddFontToCashe(const char* file)
{
    if (!file)
        return;
    if (std::unique_ptr<CxFont> font = CreateNewFont())
    {
        font->LoadFromFile(file);
        m_Fonts.push_back(std::move(font));
    }
}

std::unique_ptr<CxFont> CFontsCash::CreateNewFont()
{
    return g_GUIImports.CreatexFont();
}

CxFont* CFontsCash::FindByName(std::string_view name) const
{
    return FindLastOwned(m_Fonts, [&](const CxFont& font) { return font.GetFontName() == name; });
}

CxFont* CFontsCash::GetSystemFont() const
{
    if (m_Fonts.empty())
    {
        ReportRunError("No fonts aviable.");
        return nullptr;
    }
    CxFont* preferred = FindByName(g_GUIImports.DefaultFontName);
    return preferred ? preferred : m_Fonts.front().get();
}
