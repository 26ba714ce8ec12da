#pragma once

#include "Tulle/RendererWrapper/Font.h"
#include "shared/system/Memory.h"

#include <memory>
#include <span>
#include <string_view>

/// Every font of the font folder, loaded once at start-up and shared by all controls.
class CFontsCash
{
public:
    void CasheFonts();
    /// A font that fails to load is kept all the same.
    void AddFontToCashe(const char* file);

    /// The latest font of exactly that name, or null.
    CxFont* FindByName(std::string_view name) const;
    /// The host's default font, or else the first. With no font at all, a run error and null.
    CxFont* GetSystemFont() const;
    std::span<const std::unique_ptr<CxFont>> GetFonts() const { return m_Fonts; }

private:
    static std::unique_ptr<CxFont> CreateNewFont();

    TaggedVector<std::unique_ptr<CxFont>, EMemoryTag::Toolkit> m_Fonts;
};

inline constinit std::unique_ptr<CFontsCash> g_pFontsCash;
