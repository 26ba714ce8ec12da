// Form files as the tools read them. The reader stops at the first fault and records it as a message of the
// interpreter. An entry joins the form before its body is read, so one that a fault cuts short stays.

#include "cl/ui/base/Form.h"

#include "Tulle/GUIShared/AdvIOStream.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "cl/sys/DevTools.h"
#include "shared/system/FileReplacement.h"
#include "shared/system/Print.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <vector>

namespace
{

/// Stays inside an element's name, so that "$1" is one word.
constexpr std::string_view ParameterSign = "$";

// Returns xError so that a caller can record the message and give up in one statement.
template <class... Args>
int Fail(CBaseInterpriter& reader, const char16_t* format, const Args&... args)
{
    reader.SendMessageA(EMessageLevel::MenuError, xError, Str_WideCharToMBCS(format), args...);
    return xError;
}

/// The word that a failed `ExpectWord` met.
XStr RereadWord(CBaseInterpriter& reader)
{
    // UnGetWord steps back over the word ExpectWord has just taken, so this has to be called
    // before anything else is read.
    XStr word;
    reader.UnGetWord();
    reader.GetWord(word);
    return word;
}

int ExpectBody(CBaseInterpriter& reader)
{
    if (reader.ExpectWord("{") == xOK)
        return xOK;
    return Fail(reader, u"Ожидался символ начала блока '{', а найдено '%s'", RereadWord(reader));
}

/// Hands each entry of a body its first word, until the closing brace, the end of the text or an error.
template <class ReadEntry>
int ReadBody(CBaseInterpriter& reader, ReadEntry readEntry)
{
    // Entries read their own nested bodies up to the closing brace, so the first "}" met here ends
    // this body. The word is overwritten on the next turn; an entry that needs it later has to
    // copy it.
    for (XStr word; reader.GetWord(word) == xOK && word != "}";)
    {
        if (const int result = readEntry(word))
            return result;
    }
    return xOK;
}

/// The rest of the line without leading blanks and comment; nothing when the text ends before the line.
std::optional<std::string_view> ReadArguments(CBaseInterpriter& reader)
{
    const std::string_view text = reader.GetText();
    // Line ends are not skipped, so a command without arguments gives an empty text and not the
    // following line. If nothing but blanks is left, start is npos, the search for the line's end
    // fails as well, and the caller gets nothing.
    const size_t start = text.find_first_not_of(" \t", static_cast<size_t>(reader.GetTextOffset()));
    const size_t end = text.find_first_of("\r\n", start);
    if (end == text.npos)
        return std::nullopt;

    // Moved to the line's end before the comment is cut off, so the comment is not met as words by
    // the next read.
    reader.SetTextOffset(static_cast<int>(end));
    const std::string_view line = text.substr(start, end - start);
    // From "menu fade // slow" this keeps "menu fade " with its last blank. The result is a view
    // into the reader's text and holds only as long as that text does.
    return line.substr(0, line.find("//"));
}

int ReadFontFile(CUIFont& font, CBaseInterpriter& reader)
{
    XStr file;
    if (reader.ExpectString(file) != xOK)
        return xError;

    font.FontLoad(file.c_str());
    return font.IsLoaded() ? xOK : Fail(reader, u"Шрифт '%s' не загружен, FontState %d", file, font.GetStatus());
}

int ReadFontScale(CUIFont& font, CBaseInterpriter& reader)
{
    float scale = 0;
    if (reader.ExpectFloat(scale) != xOK)
        return xError;

    font.SetScale(scale);
    return xOK;
}

/// Gives both ends of the action a property like `model`, and reads their values.
int ReadEnds(CAction& action, const CProperty& model, CBaseInterpriter& reader)
{
    // Cloning gives both ends the model's type, whose own reader then takes the values in file
    // order, start before end. Both lists grow together, so they pair up by position. After a
    // fault in the first value the second is not read and keeps what was cloned.
    CProperty& from = action.m_From.AddObject(model.Clone());
    CProperty& to = action.m_To.AddObject(model.Clone());
    return from.LoadFrom_(reader) == xOK && to.LoadFrom_(reader) == xOK ? xOK : xError;
}

int ReadActionLine(CAction& action, const CControl& control, const XStr& name, CBaseInterpriter& reader)
{
    // The line gives no type, as the control's own property supplies it; ReadElementLine has no
    // control to ask and reads the type first.
    if (const CProperty* property = control.m_Props.FindProperty(name.c_str(), true))
        return ReadEnds(action, *property, reader);
    return Fail(reader, u"Не могу найти свойство %s у элемента UI %s", name, action.m_Element);
}

int ReadElementLine(CAction& action, const XStr& type, CBaseInterpriter& reader)
{
    XStr name;
    reader.GetWord(name);
    if (const auto property = CProperty::Create(type, name))
        return ReadEnds(action, *property, reader);
    return Fail(reader, u"Не могу создать свойство %s типа %s у элемента UI %s", name, type, action.m_Element);
}

int ReadWholeFile(const char* path, std::vector<char>& bytes)
{
    const THostStream stream = AllocateHostStream();
    if (const int result = stream->OpenStream(path, OpenFlag::ForLoading))
    {
        ReportRunError("failure to open stream");
        return result;
    }

    const int result = stream->ReadWhole(bytes);
    stream->CloseStream();
    return result;
}

/// Tells of text after the "}" that ended a form read whole: the first one at form level ends it, be it the last one
/// of the file or one too many in the middle. Whether there is any.
bool ReportTextAfterForm(CBaseInterpriter& reader, const char* path)
{
    // After a form that its brace ended, the offset stands just past that brace. Both offsets are
    // taken before GetWord moves on. If the text ran out without a brace, no word follows and they
    // go unused.
    const int brace = reader.GetTextOffset() - 1;
    const int after = reader.GetTextOffset();
    XStr word;
    reader.GetWord(word);
    if (word.IsEmpty())
        return false;
    ConPrintf("UI form \"%s\", line %d: '}' ends the form, and what follows from line %d on is not read", path,
              reader.GetWordPlace(brace).y, reader.GetWordPlace(after).y);
    return true;
}

} // namespace

int CForm::LoadFromFile(const char* name)
{
    const CStaticString<260> path = GetEditorPath(name);
    std::vector<char> bytes;
    if (const int result = ReadWholeFile(path.c_str(), bytes))
        return result;

    // Comes after the file has been read, so a file that cannot be opened leaves the form as it
    // was. It must come before ReadFromString, which adds to what the form holds.
    Clear();
    const std::string_view text(bytes.data(), bytes.size());
    const int nulLine = LineOfFirstNul(text);
    if (nulLine)
        ReportRunError(Va("UI form \"%s\" holds a NUL byte in line %d", path, nulLine));
    CBaseInterpriter reader;
    const int result = ReadFromString(TSmartStr<255>(text), reader);
    for (const TInterpriterMessage& message : reader.m_Messages)
        ConPrintf("UI form \"%s\", line %d: %s", path, reader.GetWordPlace(message.m_nOffset).y, message.m_sText);
    // An empty file fails without a message of the reader, so it gets one here.
    if (result != 0 && reader.m_Messages.empty())
        ConPrintf("UI form \"%s\" holds no form", path);
    // Looked for only after success, when the reader stands behind the form; after a fault it
    // stands somewhere inside.
    const bool textAfter = result == 0 && ReportTextAfterForm(reader, path.c_str());
    // What the reading left out, or read otherwise than it stands, is kept when the form is written back.
    NoteFileRead(path.c_str(), result == 0 && !nulLine && reader.m_Messages.empty() && !textAfter);
    return result;
}

CStaticString<260> CForm::GetEditorPath(const char* name) const
{
    // A given name is taken as the path itself; for null, a form named "main" gives
    // "ui\main.form".
    return name ? name : Va("ui\\%s.form", GetName());
}

int CForm::ReadFromString(const TSmartStr<255>& text)
{
    // This reader's messages are lost on return; a caller that wants them passes its own reader.
    CBaseInterpriter reader;
    return ReadFromString(text, reader);
}

int CForm::ReadFromString(const TSmartStr<255>& text, CBaseInterpriter& reader)
{
    if (text.IsEmpty())
        return xError;

    reader.SetText(text);
    return LoadFrom_(reader);
}

int CForm::Access(CAdvIOStream*)
{
    return xError;
}

int CForm::LoadFrom_(CBaseInterpriter& reader)
{
    if (reader.ExpectWord("form") != xOK)
        return Fail(reader, u"Ожидалось слово 'form', а найдено '%s'", RereadWord(reader));
    if (ExpectBody(reader) != xOK)
        return xError;

    const auto readEntry = [&](const XStr& word) {
        if (word == "font")
            return LoadFontFrom_(reader);
        if (word == "block")
            return LoadBlockFrom_(reader);
        if (word == "transition")
            return LoadTransitionFrom_(reader);
        // The words "font", "block" and "transition" are tested first, so they win over a property
        // of that name, and a property wins over a control type.
        if (CProperty* property = m_Props.FindProperty(word.c_str(), true))
            return property->LoadFrom_(reader);
        reader.UnGetWord();
        return LoadControlFrom_(reader);
    };
    if (const int result = ReadBody(reader, readEntry))
        return result;

    // Not reached after a fault, so a form read in part gets neither the backup nor the
    // OnFormLoaded call, though its finished controls have been announced through
    // OnControlCreated.
    BackUpControlsPropertys();
    if (g_pDevTools)
        g_pDevTools->OnFormLoaded(*this);
    return xOK;
}

int CForm::LoadFontFrom_(CBaseInterpriter& reader)
{
    XStr name;
    if (reader.GetWord(name) != xOK)
        return Fail(reader, u"Неожиданный конец файла, при чтении имени шрифта.");
    if (ExpectBody(reader) != xOK)
        return xError;

    // Added after the brace is checked, so a missing brace leaves no font behind.
    CUIFont& font = *m_Fonts.Emplace(name.c_str());
    const auto readSetting = [&](const XStr& word) {
        if (word == "file")
            return ReadFontFile(font, reader);
        if (word == "scale")
            return ReadFontScale(font, reader);
        return Fail(reader, u"Обнаружен не распознанный токен при загрузке настроек шрифта '%s'", word);
    };
    return ReadBody(reader, readSetting);
}

int CForm::LoadBlockFrom_(CBaseInterpriter& reader)
{
    XStr word;
    if (reader.GetWord(word) != xOK)
        return Fail(reader, u"Конец файла. Ожидался тип длока.");
    const EEvent event = EventFromString(word);
    if (event == EEvent::None)
        return Fail(reader, u"Не распознанный тип события '%s'", word);
    if (reader.GetWordKeeping(word, ParameterSign) != xOK)
        return Fail(reader, u"Конец файла. Ожидалось имя блока.");

    CCommandBlock& block = *m_Blocks.Emplace();
    block.m_Event = event;
    block.m_Element = word.View();
    if (reader.ExpectWord("{") != xOK)
        return xError;

    // ReadBody does not fit here: ReadArguments can take the closing brace along with the line,
    // and the loop then has to end from within without an error. A command and its arguments share
    // one line.
    while (reader.GetWord(word) == xOK && word != "}")
    {
        const EEventCommand code = CommandFromString(word);
        if (code == EEventCommand::None)
            return Fail(reader, u"Неизвестный тип блока '%s'.", word);

        CEvCommand& command = *block.m_Commands.Emplace(code);
        const std::optional<std::string_view> arguments = ReadArguments(reader);
        if (!arguments)
            return Fail(reader, u"Конец файла. Ожидались параметры.");
        // A command with "}" right after it on the same line comes here. The brace is already
        // taken, so without the break the text after the block would be read as commands. The
        // command stays in the block, with no arguments.
        if (*arguments == "}")
            break;
        // Kept as written; execution reads m_Arguments, which this reader leaves alone.
        command.m_ArgumentsAsRead = *arguments;
    }
    return xOK;
}

int CForm::LoadTransitionFrom_(CBaseInterpriter& reader)
{
    XStr name;
    if (reader.GetWord(name) != xOK)
        return Fail(reader, u"Неожиданный конец файла. Ожидалось имя транзиции.");

    CTransition& transition = *m_Transitions.Emplace();
    transition.m_Name = name.View();
    if (reader.ExpectWord("{") != xOK)
        return xError;

    const auto readEntry = [&](const XStr& word) -> int {
        if (word == "duration")
            return reader.ExpectFloat(transition.m_fDuration) == xOK ? xOK : xError;
        if (word != "action" && word != "element")
            return Fail(reader, u"Не распознанный токен при чтении транзиции. %s", word);
        // Put back because ReadAction_ reads the keyword itself to tell which kind of entry it
        // has.
        reader.UnGetWord();
        return ReadAction_(transition, reader);
    };
    return ReadBody(reader, readEntry);
}

int CForm::ReadAction_(CTransition& transition, CBaseInterpriter& reader)
{
    XStr keyword;
    XStr name;
    if (reader.GetWord(keyword) != xOK || reader.GetWordKeeping(name, ParameterSign) != xOK)
        return Fail(reader, u"Конец файла.");

    CAction& action = *transition.m_Actions.Emplace();
    action.m_Element = action.m_ElementAsRead = name.View();
    action.m_bControlEntry = keyword == "action";

    // An "action" is matched to its control now, so that control has to stand above the transition
    // in the file. An "element" is not looked up and may hold a name such as "$1".
    const CControl* control = action.m_bControlEntry ? FindControl(true, action.m_Element.c_str()) : nullptr;
    if (action.m_bControlEntry && !control)
        return Fail(reader, u"Не могу найти элемент UI %s", name);
    if (reader.ExpectWord("{") != xOK)
        return xError;

    const auto readLine = [&](const XStr& word) {
        return control ? ReadActionLine(action, *control, word, reader) : ReadElementLine(action, word, reader);
    };
    return ReadBody(reader, readLine);
}

int CForm::LoadControlFrom_(CBaseInterpriter& reader)
{
    XStr type;
    XStr name;
    if (reader.GetWord(type) != xOK || reader.GetWord(name) != xOK)
        return Fail(reader, u"Обнагужен конец файла при попытке получения имени элемента UI");

    CControl* control = CControl::Create(*this, type, name.c_str());
    if (!control)
        return Fail(reader, u"Элемент UI не создан. Тип %s, имя %s", type, name);
    if (ExpectBody(reader) != xOK)
        return xError;

    const auto readProperty = [&](const XStr& word) {
        // The file can set just those properties the control already has; an unknown name is an
        // error and ends the reading.
        if (CProperty* property = control->m_Props.FindProperty(word.c_str(), true))
            return property->LoadFrom_(reader);
        return Fail(reader, u"Не могу найти свойство '%s' у элемента UI %s", word, control->GetName());
    };
    if (const int result = ReadBody(reader, readProperty))
        return result;

    // Called once the properties hold their values from the file, but before the rest of the form
    // is read.
    if (g_pDevTools)
        g_pDevTools->OnControlCreated(*control);
    return xOK;
}
