// Texts from the message books.

#include "cl/game/ClEntManager.h"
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
