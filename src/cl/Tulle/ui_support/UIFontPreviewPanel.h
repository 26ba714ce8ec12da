#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "shared/templates/SmartStr.h"

#include <memory>

class CxSkarnFont;

/// Draws a sample text with the game font that it last loaded, and says whether the file loaded.
class CUIFontPreviewPanel : public CBaseControl
{
    REFLECTED_CLASS(CUIFontPreviewPanel, CBaseControl);

    CUIFontPreviewPanel();
    ~CUIFontPreviewPanel() override;

    /// Then no header, the sample text as the caption, the font object and the text to the top left.
    int InitInstance() override;
    /// The loaded or not-loaded line, and the sample glyph by glyph, wrapping at the right edge.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// Keeps the name, and has the font load that file in place of what it held.
    void SetFontName(const char* fileName);

    /// Null when there was no memory for it.
    std::unique_ptr<CxSkarnFont> m_pFont;
    TSmartStr<255> m_FontFileName;
};
