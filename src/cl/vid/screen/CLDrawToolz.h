#pragma once

#include "shared/engine/Draw2D.h"
#include "shared/engine/DrawToolz.h"
#include "shared/system/Color.h"

#include <memory>

class CSkarnFont;

/// Debug text on the screen and in the world.
class XCLDrawToolz final : public ICLDrawToolz
{
public:
    XCLDrawToolz();
    ~XCLDrawToolz();

    /// Loads the fonts and takes the screen's size, which is not asked for again.
    void Init();
    void Release();

    uint32_t SetTextColor(uint32_t color) override;
    uint32_t GetTextColor() override { return m_nTextColor; }
    int PrintText(int x, int y, const char* text) override;
    int PrintTextRel(int x, int y, const char* text) override;
    int Print3DText(const XVec3& position, const char* text) override;

    using ICLDrawToolz::Print3DText;
    using ICLDrawToolz::PrintText;
    using ICLDrawToolz::PrintTextRel;

private:
    TScreenInfo m_Screen;
    uint32_t m_nTextColor = ColorWhite;
    std::unique_ptr<CSkarnFont> m_pSystemFont;
    std::unique_ptr<CSkarnFont> m_pProportionalFont;
};
