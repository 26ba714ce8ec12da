#include "shared/system/Text.h"

#include "shared/platform/Environment.h"
#include "shared/platform/Files.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/templates/RotatingBuffers.h"

#include <algorithm>
#include <optional>

namespace
{

using platform::MaxPath;

constexpr std::string_view TokenSeparators = " \t\r\n";

using PathBuffers = TRotatingBuffers<char, 4, 2 * MaxPath>;

constinit PathBuffers g_Paths;
constinit PathBuffers g_StrippedNames;
constinit PathBuffers g_BlanklessTexts;
constinit TRotatingBuffers<char, 16, 128> g_Tokens;
constinit std::optional<bool> g_bUsesUserFolder;

bool SameLetter(char a, char b)
{
    return ToLower(a) == ToLower(b);
}

template <class Char>
int CompareLowered(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, ToLower<Char>, ToLower<Char>);
    if (inA == a.end() || inB == b.end())
        return (inA != a.end()) - (inB != b.end());
    return std::char_traits<Char>::lt(ToLower(*inA), ToLower(*inB)) ? -1 : 1;
}

template <class Char>
size_t CopyCut(std::span<Char> buffer, std::basic_string_view<Char> text)
{
    if (buffer.empty())
        return 0;
    const size_t length = std::min(text.size(), buffer.size() - 1);
    std::char_traits<Char>::move(buffer.data(), text.data(), length);
    buffer[length] = 0;
    return length;
}

template <class Char>
size_t AppendCut(std::span<Char> buffer, std::basic_string_view<Char> text)
{
    if (buffer.empty())
        return 0;
    const auto length = static_cast<size_t>(std::find(buffer.begin(), buffer.end() - 1, Char{}) - buffer.begin());
    return length + CopyCut(buffer.subspan(length), text);
}

bool IsDeveloperMachine()
{
    char marker[2];
    return platform::GetEnvironment(DeveloperMachineVariable, marker) && ParseInt(marker) != 0;
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareLowered(a, b) == 0;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && CompareLowered(a, b) == 0;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    return CompareLowered(a, b);
}

int CompareNoCase(std::u16string_view a, std::u16string_view b)
{
    return CompareLowered(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::string_view text, std::string_view pattern, size_t from)
{
    if (from > text.size())
        return text.npos;
    const auto found = std::search(text.begin() + from, text.end(), pattern.begin(), pattern.end(), SameLetter);
    return found == text.end() && !pattern.empty() ? text.npos : static_cast<size_t>(found - text.begin());
}

size_t CopyText(std::span<char> buffer, std::string_view text)
{
    return CopyCut(buffer, text);
}

size_t CopyText(std::span<char16_t> buffer, std::u16string_view text)
{
    return CopyCut(buffer, text);
}

size_t AppendText(std::span<char> buffer, std::string_view text)
{
    return AppendCut(buffer, text);
}

size_t AppendText(std::span<char16_t> buffer, std::u16string_view text)
{
    return AppendCut(buffer, text);
}

namespace
{
bool AreParenthesesPaired(std::string_view text)
{
    int depth = 0;
    for (const char c : text)
    {
        depth += (c == '(') - (c == ')');
        if (depth < 0)
            return false;
    }
    return depth == 0;
}
} // namespace

bool IsSafeCommandArgument(std::string_view text, EArgumentForm form)
{
    if (!std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == ';' || c == '"'; }))
        return false;
    switch (form)
    {
    case EArgumentForm::Quoted:
        return true;
    case EArgumentForm::Parenthesised:
        return AreParenthesesPaired(text);
    case EArgumentForm::Word:
        return text.find_first_of(" ,()") == std::string_view::npos;
    }
    return false;
}

const char* Str_FixSlashes(std::string_view path)
{
    const std::span<char> copy = g_Paths.Next();
    CopyText(copy, path);
    return Str_FixSlashesOnPlace(copy.data());
}

const char* Str_FixSlashesOnPlace(char* path)
{
    std::replace(path, path + ViewOf(path).size(), '\\', '/');
    return path;
}

const char* Str_StripOffExtension(std::string_view name)
{
    const std::span<char> copy = g_StrippedNames.Next();
    const size_t mark = name.find_last_of("./\\");
    const bool hasExtension = mark != name.npos && mark > 0 && name[mark] == '.';
    CopyText(copy, hasExtension ? name.substr(0, mark) : name);
    return copy.data();
}

const char* Str_ReturnAfter(std::string_view pattern, const char* text)
{
    const std::string_view view = ViewOf(text);
    const size_t found = pattern.empty() ? view.size() : view.find(pattern);
    return found == view.npos ? text : text + found + pattern.size();
}

bool Str_CutBeforeString(char* text, std::string_view pattern)
{
    const std::string_view view = text;
    const size_t found = view.find(pattern);
    if (found == view.npos)
        return false;
    CopyText({text, view.size() + 1}, view.substr(found));
    return true;
}

const char* Str_RemoveLeadingSpaces(const char* text)
{
    const std::string_view view = ViewOf(text);
    if (!view.starts_with(' '))
        return text;

    const std::span<char> copy = g_BlanklessTexts.Next();
    size_t length = 0;
    for (const char c : view)
    {
        if (c != ' ' && length + 1 < copy.size())
            copy[length++] = c;
    }
    copy[length] = 0;
    return length > 0 ? copy.data() : text + view.size();
}

const char* Str_GetFirstToken(const char* list)
{
    std::string_view rest = ViewOf(list);
    rest.remove_prefix(std::min(rest.find_first_not_of(TokenSeparators), rest.size()));
    const std::span<char> token = g_Tokens.Next();
    CopyText(token, rest.substr(0, rest.find_first_of(TokenSeparators)));
    return token.data();
}

bool Str_IsNumeric(std::string_view text, bool strict)
{
    return std::ssize(text) - std::ranges::count_if(text, IsDigit<char>) <= (strict ? 0 : 1);
}

bool VistaCompatibility()
{
    if (!g_bUsesUserFolder.has_value())
        g_bUsesUserFolder = !IsDeveloperMachine();
    return *g_bUsesUserFolder;
}

const char* Str_GetFullSetupPath(const char* path)
{
    char documents[MaxPath];
    if (!VistaCompatibility() || !platform::GetDocumentsFolder(documents))
        return path;

    char fullPath[MaxPath];
    Format(fullPath, "%s/MF2/%s", documents, ViewOf(path));
    return Str_FixSlashes(fullPath);
}
