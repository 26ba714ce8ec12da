/*
 * Asks for a text and a scope to find it in, and passes the question on as an event. InitInstance
 * builds the children and binds both buttons to one mouse handler; clicks and keys then lead to
 * SendSearchEvent or CloseWindow. The event is given no text: a receiver finds the dialog in it as
 * the sender and can read the answers through GetSearchText and GetScope, so the dialog has to
 * live while the event is handled.
 */
#include "cl/Tulle/SpecificFiles/UISearchControlByTextDialog.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/Forms/SystemButton.h"
#include "Tulle/Forms/SystemButtonsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Text.h"

namespace
{

constexpr int BoxWidth = 200;
constexpr int ButtonMargin = 10;

/// A combo box of the dialog at a place, as wide as the others.
CComboBox* AddComboBox(CBaseControl& dialog, TPoint2D place)
{
    auto* box = CreateChild<CComboBox>(&dialog);
    if (box)
    {
        box->MoveByHand(place);
        // Only the width is forced; the height stays the one that the box was made with.
        box->SizeByHand({BoxWidth, box->size.y});
    }
    return box;
}

/// A button at the dialog's right edge.
CImageButton* AddButton(CBaseControl& dialog, const char16_t* caption, int y)
{
    auto* button = CreateChild<CImageButton>(&dialog);
    if (button)
    {
        button->caption.text = Str_WideCharToMBCS(caption);
        // Placed by the button's own width: one 75 wide goes to 325 - 75 - 10 = 240. The boxes end
        // at 10 + 200 = 210, so a button may be up to 105 wide before it touches them.
        button->MoveByHand({dialog.size.x - button->size.x - ButtonMargin, y});
    }
    return button;
}

// The pointer leads into the box's own string, so it holds only while the box lives and its text
// is unchanged.
const char* TextOf(const CComboBox* box)
{
    return box ? box->text.text.c_str() : "";
}

} // namespace

void CUISearchControlByTextDialog::Register()
{
    RegisterClass<CUISearchControlByTextDialog>()
        .Property<&Self::m_pSearchButton>("")
        .Property<&Self::m_pCancelButton>("")
        .Property<&Self::m_pTextBox>("")
        .Property<&Self::m_pScopeLabel>("")
        .Property<&Self::m_pScopeBox>("");
}

CUISearchControlByTextDialog::CUISearchControlByTextDialog()
{
    // Set before InitInstance runs, because AddButton measures from this width.
    size = {325, 110};
    text.align = {.horz = TAlign::Center, .vert = TAlign::Center};
    abilities.Set({EControlAbility::StayOnTop, EControlAbility::SystemControl});
    abilities.Clear({EControlAbility::HorzSize, EControlAbility::VertSize, EControlAbility::HorzScrollBar,
                     EControlAbility::VertScrollBar});
}

int CUISearchControlByTextDialog::InitInstance()
{
    // A result other than zero from the base is passed on before any child is made here.
    if (const int result = CBaseDialog::InitInstance())
        return result;
    if (sys_buttons)
    {
        sys_buttons->ShowButton(TSystemButtonID::Minimize, false);
        sys_buttons->ShowButton(TSystemButtonID::Maximize, false);
    }
    caption.text = Str_WideCharToMBCS(u"Поиск элемента по тексту");

    m_pTextBox = AddComboBox(*this, {10, 6});

    if (auto* label = CreateChild<CBaseControl>(this))
    {
        label->MoveByHand({10, 28});
        label->SizeByHand({BoxWidth, 20});
        label->draw_flags.Clear({EControlDraw::Border, EControlDraw::Header});
        label->text.text = Str_WideCharToMBCS(u"Область поиска");
        m_pScopeLabel = label;
    }

    if (CComboBox* scope = AddComboBox(*this, {10, 46}))
    {
        for (const char16_t* choice : {TextPropertiesScope, AllPropertiesScope, NamesScope, TypesScope})
            scope->AddItem(Str_WideCharToMBCS(choice));
        // The user picks from the list and does not type, so the text stays one of the four
        // choices. It is stored converted, so a caller that compares GetScope with the scope
        // constants has to convert them the same way.
        scope->state_flags.Set(EControlState::ReadOnly);
        scope->text.text = Str_WideCharToMBCS(TextPropertiesScope);
        m_pScopeBox = scope;
    }

    m_pSearchButton = AddButton(*this, u"Поиск", 10);
    m_pCancelButton = AddButton(*this, u"Отмена", 40);
    for (CImageButton* button : {m_pSearchButton.Get(), m_pCancelButton.Get()})
    {
        // Either button may be null here, since a failed creation is reported only by the return
        // below, after the rest has been built.
        if (button)
            button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::HandleMouseEvent>(this, "HandleMouseEvent");
    }

    return m_pTextBox && m_pScopeLabel && m_pScopeBox && m_pSearchButton && m_pCancelButton ? 0 : -1;
}

THandlerResult CUISearchControlByTextDialog::ThisControlMouseClick(CMouseEvent* event)
{
    // Handling the click may close the dialog, and closing frees it. The result is therefore kept
    // in a local, and the base is called only when nothing was handled.
    const THandlerResult result = HandleMouseEvent(event);
    return IsHandled(result) ? result : CBaseDialog::ThisControlMouseClick(event);
}

THandlerResult CUISearchControlByTextDialog::SomeControlKeyPress(CKeyboardEvent* event)
{
    const THandlerResult result = HandleKeyboardEvent(event);
    return IsHandled(result) ? result : CBaseDialog::SomeControlKeyPress(event);
}

THandlerResult CUISearchControlByTextDialog::HandleKeyboardEvent(CKeyboardEvent* event)
{
    const CBaseControl* from = SenderControl(event);
    // Keys can come from controls elsewhere, so an Enter or Escape that was not pressed inside
    // this dialog is left to others.
    if (!from || !from->HasParentWindow(this))
        return THandlerResult::NotHandled;

    switch (event->key)
    {
    case Key::Enter:
        SendSearchEvent();
        return THandlerResult::Handled;
    case Key::Escape:
        CloseWindow();
        return THandlerResult::Handled;
    default:
        return THandlerResult::NotHandled;
    }
}

THandlerResult CUISearchControlByTextDialog::HandleMouseEvent(CMouseEvent* event)
{
    if (IsSender(event, m_pCancelButton.Get()))
    {
        // The dialog may be gone after this call, so nothing but the return follows it.
        CloseWindow();
        return THandlerResult::Handled;
    }
    if (IsSender(event, m_pSearchButton.Get()))
    {
        SendSearchEvent();
        return THandlerResult::Handled;
    }
    return THandlerResult::NotHandled;
}

void CUISearchControlByTextDialog::SendSearchEvent()
{
    // Without an events list the search is dropped silently, though the callers still report the
    // key or click as handled.
    if (!g_pEventsList)
        return;
    CBaseEvent search;
    search.event_code = EV_UI_SEARCH_BY_TEXT;
    // The sender is stored as an untyped pointer, so the cast settles which base's address goes
    // in. A receiver must cast it back to that same type first.
    search.sender = static_cast<CObjWithProps*>(this);
    search.target = this;
    search.send_event_flags = EProcessEvent::SendToParent;
    g_pEventsList->SendEvent(search);
}

const char* CUISearchControlByTextDialog::GetSearchText() const
{
    return TextOf(m_pTextBox.Get());
}

const char* CUISearchControlByTextDialog::GetScope() const
{
    return TextOf(m_pScopeBox.Get());
}
