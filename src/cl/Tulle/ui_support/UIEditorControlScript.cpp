// The inspector panel's Script page: reloading the current form from its file, saving it, fetching its script text
// into the editor, and rebuilding the live form from the text typed there.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"
#include "shared/system/RunError.h"
#include "shared/system/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace
{

/// The longest error text shown: the reader's messages beyond it are left out.
constexpr int MaxErrorText = 4000;

CForm* CurrentForm()
{
    return g_pFM ? g_pFM->GetCurrentForm() : nullptr;
}

/// The form starts again as when it is shown anew.
void Restart(CForm& form)
{
    form.OnDeactivate();
    form.OnActivate();
}

void ShowBox(const char16_t* caption, const char* text)
{
    const XStr title = Str_WideCharToMBCS(caption);
    xMessageBox(nullptr, text, title.c_str());
}

/// What a save tells on the console, as the other tools tell theirs: the file written, or that it was not.
void TellSaved(const CForm& form, int result)
{
    const CStaticString<260> file = form.GetEditorPath(nullptr);
    if (result == 0)
        ConPrintf("Form \"%s\" saved to \"%s\"", form.GetName(), file.c_str());
    else
        ConPrintf("Failure to save form \"%s\" to \"%s\"", form.GetName(), file.c_str());
}

/// Why the form's text would not read back as it stands: a record that a reader needs a name for has none, or an
/// action names a control that the form no longer has. Nothing when it would.
std::optional<XStr> FindUnreadableRecord(const CForm& form)
{
    const auto unnamed = [](const char16_t* what, const char* owner) {
        XStr text = Str_WideCharToMBCS(what);
        text.Add(owner);
        return std::optional<XStr>(text);
    };
    for (const CUIFont* font : form.m_Fonts)
    {
        if (!*font->GetName())
            return unnamed(u"Форма не сохранена: у шрифта нет имени.", "");
    }
    for (const CControl* control : form.m_Controls)
    {
        if (!control->m_bCompanion && !*control->GetName())
            return unnamed(u"Форма не сохранена: у элемента UI нет имени.", "");
    }
    for (const CTransition* transition : form.m_Transitions)
    {
        if (!*transition->m_Name.c_str())
            return unnamed(u"Форма не сохранена: у перехода нет имени.", "");
        for (const CAction* action : transition->m_Actions)
        {
            const char* element = action->m_ElementAsRead.c_str();
            if (!*element)
                return unnamed(u"Форма не сохранена: у действия нет имени элемента. Переход ",
                               transition->m_Name.c_str());
            if (action->m_bControlEntry && !form.FindControl(true, element))
                return unnamed(u"Форма не сохранена: действие называет элемент UI, которого нет: ", element);
        }
    }
    for (const CCommandBlock* block : form.m_Blocks)
    {
        if (!*block->m_Element.c_str())
            return unnamed(u"Форма не сохранена: у блока команд нет имени элемента.", "");
    }
    return std::nullopt;
}

/// The head line and then each message of the reader, line and column first, up to a bounded length.
XStr DescribeReadFailure(int code, const CBaseInterpriter& reader)
{
    XStr text = Va(Str_WideCharToMBCS(u"Ошибка чтения скрипта, код %d\n"), code);
    for (const TInterpriterMessage& met : reader.m_Messages)
    {
        const char* piece = Va("%d:%d -> %s", met.m_Pos.y, met.m_Pos.x, met.m_sText);
        if (text.Length() + static_cast<int>(std::string_view(piece).size()) > MaxErrorText)
            break;
        text.Add(piece);
    }
    return text;
}

/// The script in the toolkit's code page, which the editor shows, from the form file's UTF-8; as long as it is.
std::string ScriptToEditorText(std::string_view utf8)
{
    std::u16string wide(utf8.size() + 1, u'\0');
    wide.resize(Utf8ToWide(wide, utf8));
    std::string ansi(2 * wide.size() + 1, '\0');
    ansi.resize(platform::WideToAnsi(wide, ansi));
    return ansi;
}

/// The editor's text back in the form file's UTF-8, which the reader takes.
std::string EditorTextToScript(std::string_view ansi)
{
    std::u16string wide(ansi.size() + 1, u'\0');
    wide.resize(platform::AnsiToWide(ansi, wide));
    constexpr size_t MaxBytesPerUnit = 3;
    std::string utf8(MaxBytesPerUnit * wide.size() + 1, '\0');
    utf8.resize(WideToUtf8(utf8, wide));
    return utf8;
}

} // namespace

void CUIEditorControl::ScriptEditorLoadClick(CMouseEvent*)
{
    CForm* form = CurrentForm();
    if (!form)
        return;
    const TControlWatch self(this);
    ModelChanging(EModelChange::Commit);
    if (self.Lost() || CurrentForm() != form)
        return;
    if (form->LoadFromFile(nullptr) != 0)
    {
        ConPrintf("Script Load Error !\n");
        ReportRunError("Error Loading Form");
    }
    Restart(*form);
}

void CUIEditorControl::ScriptEditorSaveClick(CMouseEvent*)
{
    CForm* form = CurrentForm();
    if (!form)
        return;
    // The lists stay as they are, and a running transitions test too: its values are not the ones saved.
    const TControlWatch self(this);
    HideEditorControls();
    if (self.Lost() || CurrentForm() != form)
        return;
    if (const std::optional<XStr> fault = FindUnreadableRecord(*form))
    {
        ConPrintf("%s", fault->c_str());
        return ShowBox(u"Ошибка сохранения", fault->c_str());
    }
    inspector::BackUpUnlessTesting(form);
    TellSaved(*form, form->SaveToFile(nullptr));
    Restart(*form);
}

void CUIEditorControl::ScriptEditorGetClick(CMouseEvent*)
{
    CForm* form = CurrentForm();
    CAdvEdit* editor = se_ae;
    if (!form || !editor)
        return;
    TSmartStr<255> text;
    form->SaveToString(text);
    editor->text.text = ScriptToEditorText(text.View()).c_str();
    // The writer put the controls back to their values as read, which are those before the form's showing
    // transitions: it starts again as Load and Save leave it, or it would stay unseen until another form is shown.
    Restart(*form);
}

void CUIEditorControl::ScriptEditorSetClick(CMouseEvent*)
{
    CForm* form = CurrentForm();
    if (!form || !se_ae)
        return;
    // The scratch form's own notices may close the editors too: what they hold is written first.
    const TControlWatch self(this);
    ModelChanging(EModelChange::Commit);
    if (self.Lost() || CurrentForm() != form || !se_ae)
        return;
    std::unique_ptr<CForm> scratch = form->NewInstance();
    if (!scratch)
        return;
    CBaseInterpriter reader;
    const std::string script = EditorTextToScript(se_ae->text.text.View());
    reader.SetText(script);
    scratch->Clear();
    if (const int code = scratch->LoadFrom_(reader))
    {
        scratch.reset();
        return ShowBox(u"Ошибка чтения скрипта", DescribeReadFailure(code, reader).c_str());
    }

    if (self.Lost() || CurrentForm() != form)
        return;
    form->Clear();
    // Moved in order, without copying: the destination is empty.
    form->m_Controls.TakeItemsFrom(scratch->m_Controls);
    for (CControl* control : form->m_Controls)
        control->m_pForm = form;
    form->m_Transitions.TakeItemsFrom(scratch->m_Transitions);
    form->m_Blocks.TakeItemsFrom(scratch->m_Blocks);
    form->m_Fonts.TakeItemsFrom(scratch->m_Fonts);
    form->m_Props.CopyValuesFrom(&scratch->m_Props, false);
    scratch.reset();

    if (g_pDevTools)
        g_pDevTools->OnFormLoaded(*form);
    if (self.Lost())
        return;
    ShowBox(u"Информация", Str_WideCharToMBCS(u"Состояние формы из скрипта\nзагружено успешно."));
}
