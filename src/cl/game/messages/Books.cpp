// Texts from the message books, and the manager's own fonts.

#include "cl/game/ClEntManager.h"
#include "cl/hud/SkarnFont.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/platform/Clock.h"
#include "shared/system/FixedSeed.h"
#include "shared/system/Random.h"
#include "shared/system/VarsContainer.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int NoVariant = -1;

const char* VariantKey(const char* key, int variant)
{
    return Va("%s%d", key, variant);
}

/// One of `count` variants in ascending order, `variantAt(0)` the first. The draw leaves one place out and steps over
/// the variant that was shown last, so that none comes twice in a row.
template <class VariantAt>
int PickVariant(int count, int last, VariantAt variantAt)
{
    const int index = count > 2 ? Rand() % (count - 1) : 0;
    const int variant = variantAt(index);
    return variant >= last && index + 1 < count ? variantAt(index + 1) : variant;
}

/// Picks among the variants from 1 to `total` that the arguments after the first do not name.
int PickUnlisted(int total, int last, const CVarsContainer& args)
{
    const auto isListed = [&](int variant) {
        return std::any_of(args.begin() + 1, args.end(),
                           [&](const CEventVar& arg) { return arg.GetInteger() == variant; });
    };
    const auto variantAt = [&](int index) {
        int variant = 1;
        while (isListed(variant) || index-- > 0)
            ++variant;
        return variant;
    };

    int count = 0;
    for (int variant = 1; variant <= total; ++variant)
        count += !isListed(variant);
    return count > 0 ? PickVariant(count, last, variantAt) : NoVariant;
}

int ChooseVariant(int total, int last, const CVarsContainer& args)
{
    const std::string_view mode = args.GetToken(0);
    if (mode == "full")
        return PickVariant(total, last, [](int index) { return index + 1; });
    if (mode == "direct")
        return PickVariant(args.Count() - 1, last, [&](int index) { return args.GetInteger(index + 1); });
    if (mode == "exclusive")
        return PickUnlisted(total, last, args);
    return NoVariant;
}

} // namespace

const std::array<const char*, 18> CClEntManager::msHUDMap{
    "objective_slot",       "help_slot",
    "dialog_slot",          "use_slot",
    "emotion_slot",         "SYS_technics_use",
    "SYS_item_use",         "SYS_object_use",
    "SYS_bomb_use",         "SYS_special_message1",
    "SYS_special_message2", "SYS_special_message3",
    "SYS_lowgrav",          "SYS_invisibility",
    "SYS_damageboost",      "SYS_speedboost",
    "SYS_invulnerability",  "SYS_shocker",
};

bool CClEntManager::IsMessageExists(const char* key, BookType book) const
{
    return gm->LOC_GetBook()->IsMessageExists(key, book);
}

const char16_t* CClEntManager::GetMessageA(const char* key, BookType book) const
{
    return gm->LOC_GetBook()->GetMessage(key, book);
}

float CClEntManager::GetMessageTime(const char* key, BookType book) const
{
    return gm->LOC_GetBook()->GetMessageTime(key, book);
}

int CClEntManager::GetMessageSound(const char* key, BookType book) const
{
    return gm->LOC_GetBook()->GetMessageSound(key, book);
}

int CClEntManager::GetMessageStream(const char* key, BookType book) const
{
    return gm->LOC_GetBook()->GetMessageStream(key, book);
}

const char* CClEntManager::GetMessageSlot(const char* key, BookType book) const
{
    return gm->LOC_GetBook()->GetMessageSlot(key, book);
}

const char16_t* CClEntManager::GetRandomMessage(const char* key, const CVarsContainer& args, BookType book)
{
    // The key may lie in one of the buffers that the counting goes through.
    const CStaticString<1024> stem = key;
    int total = 0;
    while (IsMessageExists(VariantKey(stem.c_str(), total + 1), book))
        ++total;

    if (!GetFixedSeed())
        SeedRandom(platform::GetTicks());
    m_nLastVariant = ChooseVariant(total, m_nLastVariant, args);
    return TranslateMessage(GetMessageA(VariantKey(stem.c_str(), m_nLastVariant), book));
}

int CClEntManager::GetMessageSlotByName(const char* name)
{
    int queue = 0;
    while (queue < NumHUDQueues && !EqualsNoCase(ViewOf(name), msHUDMap[queue]))
        ++queue;
    return queue;
}

CSkarnFont* CClEntManager::GetFont(int font) const
{
    return font >= 0 && font < NumFonts ? m_apFonts[font].get() : nullptr;
}

float CClEntManager::Print(int font, float x, float y, uint32_t color, float scale, bool center, const char16_t* text,
                           bool shadow) const
{
    const CSkarnFont* const face = GetFont(font);
    if (!face)
        return 0;

    const float width = face->GetTextWidth(scale, text);
    if (center)
        x = (LayoutWidth - width) * 0.5f;
    if (shadow)
        m_apShadowFonts[font]->PrintXYEx(x + 1, y + 1, color, scale, scale, text);
    face->PrintXYEx(x, y, color, scale, scale, text);
    return width;
}

void CClEntManager::GetTextSizeEx(int font, float scale, const char16_t* text, float& width, float& height) const
{
    width = height = 0;
    if (const CSkarnFont* const face = GetFont(font))
        face->GetTextSizeEx(scale, scale, text, width, height);
}
