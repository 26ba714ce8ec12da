// The server's traffic, and the saved games that it leads to.

#include "shared/system/Media.h"
#include "tests/fuzz/Choices.h"
#include "tests/fuzz/Game.h"
#include "tests/fuzz/Traffic.h"

namespace fuzz
{
namespace
{

void RunTraffic(CGame& game, std::string_view input)
{
    CChoices choices(input);
    game.EnterLevel();
    PlayTraffic(game, choices);
}

/// A change to a saved game that leaves its tags alone, since the reader stops at the first wrong one.
class CDamage
{
public:
    explicit CDamage(CChoices& choices) : m_eTag(choices.OneOf(Tags)), m_nPlace(choices.Word())
    {
        choices.Scalar(m_Value.data());
    }

    void Apply(std::string& save) const
    {
        if (m_eTag == ETag::EndOfFile)
            return save.resize(m_nPlace % (save.size() + 1));

        const std::string tag = Encode(m_eTag, 0, 0, 0);
        std::vector<size_t> values;
        for (size_t at = save.find(tag); at != save.npos; at = save.find(tag, at + tag.size()))
            values.push_back(at + tag.size());
        if (values.empty())
            return;

        // Even places count from the start and odd ones from the end, so both stay put when the middle grows.
        const size_t index = m_nPlace / 2 % values.size();
        save.replace(values[m_nPlace % 2 ? values.size() - 1 - index : index], Width(), m_Value.data(), Width());
    }

private:
    using ETag = CMedia::EIntegrityTag;
    static constexpr ETag Tags[] = {ETag::Int,           ETag::Float,  ETag::UnsignedLong, ETag::Vector,
                                    ETag::Bool,          ETag::Euler,  ETag::UnsignedChar, ETag::Short,
                                    ETag::UnsignedShort, ETag::String, ETag::WideText,     ETag::RawBlock,
                                    ETag::FileString,    ETag::Text,   ETag::EndOfFile};

    size_t Width() const { return m_eTag <= ETag::Char ? 1 : m_eTag <= ETag::Short ? 2 : 4; }

    ETag m_eTag;
    uint16_t m_nPlace;
    std::array<char, 4> m_Value{};
};

constexpr int MaxDamages = 15;

/// The input is a list of damages, and then the traffic that makes the game to be saved.
void RunSave(CGame& game, std::string_view input)
{
    CChoices choices(input);
    std::vector<CDamage> damages;
    for (int left = choices.Byte() % (MaxDamages + 1); left > 0; --left)
        damages.emplace_back(choices);

    game.EnterLevel();
    PlayTraffic(game, choices);
    game.Save("fuzz");

    std::string save = game.ReadFile("saves/fuzz.scl");
    for (const CDamage& damage : damages)
        damage.Apply(save);
    game.WriteFile("saves/fuzz.scl", save);

    if (!game.Load("fuzz"))
        return;
    game.Frame();
    game.client->FinishTick(game.player);
    game.Frame(500);
}

TSeeds MakeSaveSeeds(CGame& game)
{
    TSeeds seeds = MakeTrafficSeeds(game);
    for (size_t i = 0; i < seeds.size(); ++i)
        seeds[i].insert(0, Encode(2, 0, i, 0, 0, 1, 1, i, 0, 1, 2));
    return seeds;
}

} // namespace

constexpr TTarget TrafficTarget{"traffic", RunTraffic, MakeTrafficSeeds, 500, false};
constexpr TTarget SaveTarget{"save", RunSave, MakeSaveSeeds, 500, false};

} // namespace fuzz
