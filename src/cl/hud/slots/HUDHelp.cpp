/*
 * Keeps a fixed number of text messages and draws them as a stack that fades with age. AddMessage
 * shifts the entries, wraps the new text to the box's width and stores its measured size. Render
 * ages each entry, places it by that stored size and takes its colour from ColorOf.
 */
#include "cl/hud/slots/HUDHelp.h"

#include "cl/hud/HUD.h"
#include "cl/hud/HUDLoader.h"
#include "cl/hud/SkarnFont.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

constexpr int MaxMessageLength = 2046;
/// Far more than fit on the screen; it keeps a slip in the script from taking all memory.
constexpr uint32_t MaxMessages = 256;

THUDSize Measure(const CSkarnFont& font, const char16_t* text)
{
    int width = 0;
    int height = 0;
    font.GetTextSize(1, text, width, height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// Takes the first word, with the blanks that follow it, off the text.
std::u16string_view TakeWord(std::u16string_view& text)
{
    // From "ab  cd" it takes "ab  " and leaves "cd". Without a blank both searches find nothing,
    // and the whole rest is taken, so the loop in Wrap ends.
    const std::u16string_view word = text.substr(0, text.find_first_not_of(u' ', text.find(u' ')));
    text.remove_prefix(word.size());
    return word;
}

/// Breaks the line before each word that would pass the width. A word is never split.
void Wrap(const CSkarnFont& font, float width, std::u16string_view text, CHUDString& wrapped)
{
    wrapped.Clear();
    float lineWidth = 0;
    while (!text.empty())
    {
        const std::u16string_view word = TakeWord(text);
        float wordWidth = 0;
        for (const char16_t c : word)
        {
            const char16_t alone[] = {c, 0};
            wordWidth += Measure(font, alone).width;
            // A line break inside the word starts a new line, so only the characters after it
            // count towards the width.
            if (c == u'\n')
                wordWidth = lineWidth = 0;
        }

        lineWidth += wordWidth;
        // With a width of 100, a line at 80 and a word of 30 make 110, so the word goes to a new
        // line that starts at 30. A first word that is too wide also gets a break before it.
        if (lineWidth > width)
        {
            wrapped.Append(u'\n');
            lineWidth = wordWidth;
        }
        wrapped.Append(word);
    }
    // Cut only after wrapping, so the added breaks count towards the limit.
    wrapped.Truncate(MaxMessageLength);
}

} // namespace

void CHUDHelp::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& list = static_cast<const CHUDHelpInfo&>(info);
    m_fMessageTime = list.m_fMessageTime;
    m_pFont = hud.FindFont(list.m_FontName);
    m_Size = list.m_Size;
    m_fFadeTime = list.m_fFadeTime;
    m_bRightAligned = list.m_bRightAligned;
    m_bDownward = list.m_bDownward;
    m_Messages.assign(std::min(list.m_nMaxMessages, MaxMessages), MessageInfo{});
}

void CHUDHelp::AddMessage(const char16_t* text)
{
    // An empty list must stop here, since `size() - 1` below would wrap round to a huge index.
    if (m_Messages.empty() || !m_pFont)
        return;

    // A message that has begun to fade does not move on: a newer one takes its place.
    for (size_t i = m_Messages.size() - 1; i > 0; --i)
        if (m_Messages[i - 1].m_fTimeLeft > 0)
            m_Messages[i] = m_Messages[i - 1];

    MessageInfo& newest = m_Messages.front();
    newest.m_fTimeLeft = m_fMessageTime;
    Wrap(*m_pFont, m_Size.width, ViewOf(text), newest.m_Text);
    newest.m_Size = Measure(*m_pFont, newest.m_Text.c_str());
}

void CHUDHelp::Render()
{
    if (!m_pFont || !IsVisible())
        return;

    const THUDPoint corner = GetPos();
    float y = m_bDownward ? corner.y : corner.y + m_Size.height;
    for (size_t i = 0; i < m_Messages.size(); ++i)
    {
        // Downward, three entries are visited as 2, 1, 0, so the oldest is on top; upward, the
        // newest comes first and stands at the bottom.
        MessageInfo& message = m_Messages[m_bDownward ? m_Messages.size() - 1 - i : i];
        message.m_fTimeLeft -= g_Timer->m_fFrameTime;
        // A message that has faded out is skipped before `y` moves, so it takes no room.
        if (message.m_fTimeLeft < -m_fFadeTime)
        {
            message.m_Text.Clear();
            continue;
        }

        y += m_bDownward ? message.m_Size.height : -message.m_Size.height;
        const float x = m_bRightAligned ? corner.x + m_Size.width - message.m_Size.width : corner.x;
        // Messages that would reach the box's top edge or pass it are not drawn, but they have
        // already aged above.
        if (y > corner.y)
            m_pFont->PrintXY(ToInt(x), ToInt(y), ColorOf(message), 1, 1, message.m_Text.c_str());
    }
}

uint32_t CHUDHelp::ColorOf(const MessageInfo& message) const
{
    if (message.m_fTimeLeft >= 0)
        return Color();
    // Render skips messages past the fade time, so a zero fade time never gets here to divide by.
    // With 0.5 to fade and -0.125 left, the strength is 0.75.
    const float strength = (message.m_fTimeLeft + m_fFadeTime) / m_fFadeTime;
    const auto faded = [&](int (*channel)(uint32_t)) { return ToInt(static_cast<float>(channel(Color())) * strength); };
    return PackARGB(faded(AlphaOf), faded(RedOf), faded(GreenOf), faded(BlueOf));
}
