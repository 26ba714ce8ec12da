#include "cl/ui/base/MsgBox.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/SkarnFont.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/MenuServices.h"
#include "shared/engine/Layout.h"

#include <algorithm>
#include <array>

namespace
{

constexpr float TextScale = 0.8f;
constexpr float CenterX = LayoutWidth / 2;
constexpr float CenterY = LayoutHeight / 2;

constexpr float MinWidth = 200;
constexpr float FrameThickness = 2;
/// What the box measures beyond its title and text. The height holds "OK" too.
constexpr float ExtraWidth = 10;
constexpr float ExtraHeight = 50;
constexpr float RoomBelowOk = 4;

constexpr uint32_t FrameColor = 0xFFFFEE9C;
constexpr uint32_t PanelColor = 0xFF202020;
constexpr uint32_t TitleColor = 0xFFFF2010;
constexpr uint32_t TextColor = 0xFFFFEE9C;
constexpr uint32_t IdleOkColor = 0xFF7F774E;

struct TTextSize
{
    float width = 0;
    float height = 0;
};

TTextSize Measure(const char16_t* text)
{
    TTextSize size;
    g_pCEM->GetTextSizeEx(CClEntManager::MessageFont, TextScale, text, size.width, size.height);
    return size;
}

void PrintCentered(float y, uint32_t color, const char16_t* text)
{
    g_pCEM->Print(CClEntManager::MessageFont, CenterX, y, color, TextScale, true, text, false);
}

} // namespace

CMsgBox::CMsgBox(EMBType kind, const char16_t* title, const char16_t* text)
    : m_Kind(kind), m_Title(title), m_Text(text), m_nTexture(LoadMenuTexture("textures/ui/whiteone"))
{
    WrapText();
    const TTextSize titleSize = Measure(m_Title.c_str());
    const TTextSize textSize = Measure(m_Text.c_str());
    m_fTitleHeight = titleSize.height;
    m_fTextHeight = textSize.height;
    m_fWidth = std::max({MinWidth, titleSize.width + ExtraWidth, textSize.width + ExtraWidth});
    m_fHeight = ExtraHeight + m_fTitleHeight + m_fTextHeight;
}

CMsgBox::~CMsgBox()
{
    FreeMenuTexture(m_nTexture);
}

void CMsgBox::WrapText()
{
    const CSkarnFont* font = g_pCEM->GetFont(CClEntManager::MessageFont);
    if (!font)
        return;

    std::array<char16_t, 2048> wrapped;
    font->FormatText(cl_msgbox_max_width->GetFloat(), TextScale, m_Text.c_str(), wrapped);
    m_Text = wrapped.data();
}

void CMsgBox::Think()
{
    if (m_Keys.WasPressed(EMenuKey::Accept) || (m_bOverOk && m_Keys.WasPressed(EMenuKey::LeftButton)))
    {
        g_pFM->RemoveTopMessageBox();
        return;
    }

    const CFormManager::TCursor cursor = g_pFM->GetCursor();
    const float x = CursorToFormX(cursor.x);
    m_bOverOk = x >= m_OkArea.left && x < m_OkArea.right && cursor.y >= m_OkArea.top && cursor.y < m_OkArea.bottom;
}

void CMsgBox::Draw()
{
    DrawMenuSprite(m_nTexture, CenterX, CenterY, m_fWidth, m_fHeight, FrameColor);
    DrawMenuSprite(m_nTexture, CenterX, CenterY, m_fWidth - 2 * FrameThickness, m_fHeight - 2 * FrameThickness,
                   PanelColor);
    PrintCentered(CenterY - m_fHeight / 2, TitleColor, m_Title.c_str());
    PrintCentered(CenterY - m_fTextHeight / 2, TextColor, m_Text.c_str());
    DrawOk();
}

void CMsgBox::DrawOk()
{
    constexpr const char16_t* Label = u"OK";

    const TTextSize size = Measure(Label);
    const float bottom = CenterY + m_fHeight / 2 - RoomBelowOk;
    PrintCentered(bottom - m_fTitleHeight, m_bOverOk ? TextColor : IdleOkColor, Label);

    const float middle = bottom - m_fTitleHeight / 2;
    m_OkArea = {.left = CenterX - size.width / 2,
                .right = CenterX + size.width / 2,
                .top = middle - size.height / 2,
                .bottom = middle + size.height / 2};
}
