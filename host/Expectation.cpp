/*
 * Answers what a script expects of the running engine, and finds text on the screen.
 * CheckExpectation reads a subject from the script's words: a known question goes to its function
 * through a table, and any other subject is taken for a variable, which cannot follow "no". The
 * questions read the engine's records, its latest frame or the disk. IsWritten, FindWritten and
 * ListWritten share ReadRuns, which matches sprites with the cells of a font file and so turns a
 * frame back into letters.
 */
#include "host/Expectation.h"

#include "host/Typing.h"
#include "host/services/Engine.h"
#include "host/services/Names.h"
#include "host/services/TextFile.h"
#include "shared/system/ByteReader.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace host
{
namespace
{

bool Holds(std::string_view name, std::string_view text)
{
    return FindNoCase(name, text) != name.npos;
}

bool WasPrinted(CEngine& engine, const std::string& text)
{
    return engine.output.HasPrinted(text);
}

bool WasSent(CEngine& engine, const std::string& text)
{
    return std::ranges::any_of(engine.commands.m_Received,
                               [&](const CCommands::TReceived& command) { return command.text.starts_with(text); });
}

bool WasHeard(CEngine& engine, const std::string& text)
{
    return engine.sound.CountStarted(text) > 0;
}

bool IsDrawn(CEngine& engine, const std::string& text)
{
    const auto hasTexture = [&](const auto& list) {
        return std::ranges::any_of(list, [&](const auto& item) {
            const CDraw2D::TTexture* const texture = engine.draw2D.GetTexture(item.texture);
            return texture && Holds(texture->name, text);
        });
    };
    // While a script is held the frame builds no world, and the one on the screen is the last built.
    const TDrawLists* shown = engine.WorldToDraw();
    const TDrawLists& world = shown ? *shown : engine.frame;
    return hasTexture(engine.frame.sprites) || hasTexture(world.billboards) || hasTexture(world.beams) ||
           hasTexture(world.marks) || !engine.render.FindInstances(text).empty() ||
           std::ranges::any_of(world.models, [&](const TDrawnModel& model) { return Holds(model.asset->name, text); });
}

bool IsFile(CEngine& engine, const std::string& path)
{
    return engine.files.Exists(path.c_str());
}

/// The printable ASCII glyphs of a font file, by the top left corner of each on the font's texture.
struct TFontCells
{
    std::string texture; ///< as the game loads it
    std::map<std::pair<float, float>, char> characters;
};

/// A text field of a font file, up to its terminator.
std::string ReadFontText(CByteReader& reader, size_t size)
{
    // All the bytes of the field are consumed however short its text is, which leaves the reader
    // at the next field.
    const std::span<const std::byte> bytes = reader.ReadBytes(size);
    const std::string field(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return field.substr(0, field.find('\0'));
}

/// FONT names the file without ".sfn", as a form or the HUD does.
TFontCells ReadFontCells(const CFiles& files, const std::string& font)
{
    const std::optional<std::string> bytes = files.ReadWhole(font + ".sfn");
    if (!bytes)
        throw std::runtime_error("there is no font '" + font + "'");

    // The magic, the texture's size and name; a font with glyphs beyond ASCII has a version before its cells.
    CByteReader reader(bytes->data(), bytes->size());
    const std::string magic = ReadFontText(reader, 12);
    reader.Skip(2 * sizeof(float));
    TFontCells cells{"font\\" + ReadFontText(reader, 256)};
    if (magic == "!!HXUniFont")
        reader.Skip(sizeof(int32_t));
    else if (magic != "!!SkarnFont")
        throw std::runtime_error("'" + font + "' is no font");

    // The cells start at code 0, so those of the control characters must be read too, though only
    // the 95 from the blank on are kept. Of two characters with the same corner the first stays.
    for (char code = 0; code <= '~'; ++code)
    {
        const float left = reader.Read<float>();
        const float top = reader.Read<float>();
        reader.Skip(2 * sizeof(float));
        if (code >= ' ')
            cells.characters.try_emplace({left, top}, code);
    }
    if (reader.Failed())
        throw std::runtime_error("font '" + font + "' is cut short");
    return cells;
}

/// A line of glyphs of one colour, and where each of them stands.
struct TRun
{
    // Each sprite adds one character here and one pointer below, so an index into the text is also
    // an index into the glyphs.
    std::string text;
    // They point into the engine's list of sprites, so a run must not be kept once the next frame
    // changes that list.
    std::vector<const TSprite*> glyphs;
};

/// The lines that the latest frame spells in the font ("FONT TEXT"), and the text asked for.
std::vector<TRun> ReadRuns(CEngine& engine, const std::string& fontAndText, std::string& text)
{
    // The font ends at the first blank, and the text may hold more of them. Without a blank the
    // text is empty, which is how ListWritten asks for a font's lines.
    const size_t blank = fontAndText.find(' ');
    const TFontCells cells = ReadFontCells(engine.files, fontAndText.substr(0, blank));
    text = blank == fontAndText.npos ? "" : fontAndText.substr(blank + 1);
    const int texture = engine.draw2D.FindTexture(cells.texture);
    if (texture == NoHandle)
        return {};

    std::vector<TRun> runs;
    std::pair<float, uint32_t> place; // of the run: its top and its colour
    for (const TSprite& glyph : engine.frame.sprites)
    {
        // Sprites of other textures are passed over without ending a run. A change of top or
        // colour does end it, even if a later glyph returns to the same place.
        if (glyph.texture != texture)
            continue;
        // A sprite's x and y are its middle. Rounding the top keeps small differences from
        // splitting a line: with a height of 16, a y of 100.2 and one of 100.4 both give 92.
        const std::pair<float, uint32_t> glyphPlace{std::round(glyph.y - glyph.height / 2), glyph.color};
        if (runs.empty() || glyphPlace != place)
            runs.emplace_back();
        place = glyphPlace;
        // The corner must equal the file's floats exactly. A cell that is not found becomes '?',
        // so that text and glyphs stay in step.
        const char* const character = FindIn(cells.characters, std::pair(glyph.rect.u0, glyph.rect.v0));
        runs.back().text += character ? *character : '?';
        runs.back().glyphs.push_back(&glyph);
    }
    return runs;
}

/// "FONT TEXT": the latest frame spells the text in that font, on one line and in one colour.
bool IsWritten(CEngine& engine, const std::string& fontAndText)
{
    std::string text;
    const std::vector<TRun> runs = ReadRuns(engine, fontAndText, text);
    return std::ranges::any_of(runs, [&](const TRun& run) { return run.text.find(text) != run.text.npos; });
}

using TQuestion = bool(CEngine& engine, const std::string& text);

constexpr std::pair<std::string_view, TQuestion*> Questions[] = {
    {"line", WasPrinted}, {"command", WasSent}, {"sound", WasHeard},
    {"drawn", IsDrawn},   {"text", IsWritten},  {"file", IsFile},
};

std::optional<double> AsNumber(std::string_view text)
{
    size_t used = 0;
    const double number = ParseDouble(text, &used);
    // Text counts as a number only if all of it was used: "12" does, "12a" and the empty text do
    // not.
    return used > 0 && used == text.size() ? std::optional(number) : std::nullopt;
}

/// As numbers of a variable's precision if both are numbers, or else as texts.
std::partial_ordering Compare(std::string_view actual, std::string_view wanted)
{
    const std::optional<double> a = AsNumber(actual);
    const std::optional<double> b = AsNumber(wanted);
    // The cut to float lets "0.1" equal a variable that prints as "0.100000001". Numbers also put
    // 9 before 10, which as texts stand the other way round.
    if (a && b)
        return static_cast<float>(*a) <=> static_cast<float>(*b);
    return actual <=> wanted;
}

void CheckVariable(CEngine& engine, const std::string& name, std::istream& words)
{
    const CVar* const variable = engine.variables.Find(name.c_str());
    if (!variable)
        throw std::runtime_error("there is no variable '" + name + "'");

    std::string relation;
    words >> relation;
    const std::string actual = variable->GetString();
    const std::string wanted = ReadRest(words);
    const std::partial_ordering order = Compare(actual, wanted == "\"\"" ? "" : wanted);
    // All six verdicts come from the one ordering. With an actual value of 100 and a wanted one of
    // 50 it is "greater", so !=, > and >= hold.
    const std::pair<std::string_view, bool> verdicts[] = {
        {"==", std::is_eq(order)},   {"!=", std::is_neq(order)}, {"<", std::is_lt(order)},
        {"<=", std::is_lteq(order)}, {">", std::is_gt(order)},   {">=", std::is_gteq(order)},
    };
    const auto verdict = std::ranges::find_if(verdicts, [&](const auto& known) { return known.first == relation; });
    if (verdict == std::end(verdicts))
        throw std::runtime_error("'" + relation + "' is no comparison");
    if (!verdict->second)
        throw std::runtime_error(name + " is \"" + actual + '"');
}

} // namespace

std::optional<platform::TPointerPosition> FindWritten(CEngine& engine, const std::string& fontAndText)
{
    std::string text;
    for (const TRun& run : ReadRuns(engine, fontAndText, text))
    {
        const size_t at = run.text.find(text);
        // An empty text would match at 0 in the first run, so it is refused here and gives no
        // position.
        if (at == run.text.npos || text.empty())
            continue;
        const TSprite& first = *run.glyphs[at];
        return platform::TPointerPosition{ToInt(first.x), ToInt(first.y)};
    }
    return std::nullopt;
}

std::vector<TWrittenLine> ListWritten(CEngine& engine, const std::string& font)
{
    std::string text;
    std::vector<TWrittenLine> lines;
    for (const TRun& run : ReadRuns(engine, font, text))
    {
        TWrittenLine& line = lines.emplace_back(TWrittenLine{run.text});
        // ReadRuns opens a run only for a glyph that it then adds, so there is a first one. The
        // box starts as that glyph's own and then grows; starting from zeros would stretch it to
        // the screen's corner.
        const TSprite& first = *run.glyphs.front();
        line.left = first.x - first.width / 2;
        line.right = first.x + first.width / 2;
        line.top = first.y - first.height / 2;
        line.bottom = first.y + first.height / 2;
        line.glyphs.reserve(run.glyphs.size());
        for (const TSprite* glyph : run.glyphs)
        {
            line.glyphs.push_back({ToInt(glyph->x), ToInt(glyph->y)});
            line.left = std::min(line.left, glyph->x - glyph->width / 2);
            line.right = std::max(line.right, glyph->x + glyph->width / 2);
            line.top = std::min(line.top, glyph->y - glyph->height / 2);
            line.bottom = std::max(line.bottom, glyph->y + glyph->height / 2);
        }
    }
    return lines;
}

void CheckExpectation(CEngine& engine, std::istream& words)
{
    std::string subject;
    words >> subject;
    const bool wanted = subject != "no";
    if (!wanted)
        words >> subject;

    // The questions come first, so a variable named like one of them cannot be compared.
    for (const auto& [name, question] : Questions)
    {
        if (subject != name)
            continue;
        // The script's UTF-8 is turned into the ANSI of the game's texts before it is compared.
        // For "no sound door" wanted is false, and the check passes if WasHeard gives false too.
        if (question(engine, Utf8ToAnsi(ReadRest(words))) != wanted)
            throw std::runtime_error(wanted ? "there is no such " + subject : "there is one");
        return;
    }

    // A comparison has its opposite among the relations, such as != for ==, so "no" is refused
    // before the variable is looked up.
    if (!wanted)
        throw std::runtime_error("'no' does not go with '" + subject + "'");
    CheckVariable(engine, subject, words);
}

} // namespace host
