/*
 * Loads a font's file and measures its glyphs, and ties a named font to the cache that supplies
 * it. `CTulleFont` holds the cached font by a plain pointer and does not own it.
 */
#include "Tulle/RendererWrapper/Font.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/FontsCash.h"
#include "Tulle/Sys/Imports.h"

int CxFont::LoadFromFile(const char* file)
{
    // Counted before the result is known, because even a failed load has already unloaded the old
    // font.
    ++m_nLoads;
    UnLoadFont();
    m_FileName = file;
    return LoadFont();
}

TRect2Df CxFont::GetCharRect(int code) const
{
    return GetGlyphs({}).Rect(code);
}

TSize2Df CxFont::GetCharSize(int code) const
{
    return GetGlyphs({}).Size(code);
}

void CTulleFont::Register()
{
    RegisterStruct<CTulleFont>()
        .Property<&CTulleFont::font_height>("font_height")
        .Property<&CTulleFont::font_scale>("font_scale")
        .Property<&CTulleFont::color>("color", "TColor32")
        .Property<&CTulleFont::name, &CTulleFont::SetFontName>("name");
}

void CTulleFont::Init()
{
    SetFontName(g_GUIImports.DefaultFontName);
}

void CTulleFont::SetFontName(const char* fontName)
{
    name = fontName;
    // Without a cache the name is kept and the font pointer stays as it was.
    if (!g_pFontsCash)
        return;

    m_pFont = g_pFontsCash->FindByName(name);
    if (!m_pFont)
        m_pFont = g_pFontsCash->GetSystemFont();
}
