#include "host/Expectation.h"

#include "host/Typing.h"
#include "host/services/Engine.h"
#include "host/services/TextFile.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <compare>
#include <istream>
#include <stdexcept>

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
    const TDrawLists& frame = engine.frame;
    return hasTexture(frame.sprites) || hasTexture(frame.billboards) || hasTexture(frame.beams) ||
           hasTexture(frame.marks) || !engine.render.FindInstances(text).empty() ||
           std::ranges::any_of(frame.models, [&](const TDrawnModel& model) { return Holds(model.asset->name, text); });
}

bool IsFile(CEngine& engine, const std::string& path)
{
    return engine.files.Exists(path.c_str());
}

using TQuestion = bool(CEngine& engine, const std::string& text);

constexpr std::pair<std::string_view, TQuestion*> Questions[] = {
    {"line", WasPrinted}, {"command", WasSent}, {"sound", WasHeard}, {"drawn", IsDrawn}, {"file", IsFile},
};

std::optional<double> AsNumber(std::string_view text)
{
    size_t used = 0;
    const double number = ParseDouble(text, &used);
    return used > 0 && used == text.size() ? std::optional(number) : std::nullopt;
}

/// As numbers of a variable's precision if both are numbers, or else as texts.
std::partial_ordering Compare(std::string_view actual, std::string_view wanted)
{
    const std::optional<double> a = AsNumber(actual);
    const std::optional<double> b = AsNumber(wanted);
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

void CheckExpectation(CEngine& engine, std::istream& words)
{
    std::string subject;
    words >> subject;
    const bool wanted = subject != "no";
    if (!wanted)
        words >> subject;

    for (const auto& [name, question] : Questions)
    {
        if (subject != name)
            continue;
        if (question(engine, Utf8ToAnsi(ReadRest(words))) != wanted)
            throw std::runtime_error(wanted ? "there is no such " + subject : "there is one");
        return;
    }

    if (!wanted)
        throw std::runtime_error("'no' does not go with '" + subject + "'");
    CheckVariable(engine, subject, words);
}

} // namespace host
