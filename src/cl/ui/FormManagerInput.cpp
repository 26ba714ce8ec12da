/*
 * Turns keys, pointer positions and typed characters into input for the menus, and keeps the queue
 * of message boxes. Each key check moves the current keys to the previous ones and hands both to
 * the front box or, without one, to the current form, which can so tell a new press from a held
 * key. Characters and servers go to the current form even while a box is shown.
 */
#include "cl/ui/FormManager.h"

#include "Tulle/RendererWrapper/DrawTypes.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/base/MsgBox.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Input.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <utility>

namespace
{

/// Where no control can be.
constexpr CFormManager::TCursor FarAway = {-10000, -10000};

constexpr std::pair<EKey, EMenuKey> KeyMap[] = {
    {EKey::Escape, EMenuKey::Escape},          {EKey::Up, EMenuKey::Up},        {EKey::Down, EMenuKey::Down},
    {EKey::Enter, EMenuKey::Accept},           {EKey::Space, EMenuKey::Accept}, {EKey::MouseLeft, EMenuKey::LeftButton},
    {EKey::MouseRight, EMenuKey::RightButton},
};

TMenuKeys ReadKeys()
{
    IArdexInput& input = *gm->pInput;
    TMenuKeys keys;
    for (const auto& [key, menuKey] : KeyMap)
    {
        if (input.IsKeyDown(key))
            keys.Set(menuKey);
    }
    if (input.IsKeyDown(input.GetKeyForCommand("console_showhide", EKeyEvent::Press)))
        keys.Set(EMenuKey::Console);
    // Set only when no key above is down: Up held together with an unmapped key reads as Up alone.
    if (keys.IsEmpty() && input.GetSystemKeys())
        keys.Set(EMenuKey::Other);
    return keys;
}

} // namespace

void CFormManager::CheckSystemKeys()
{
    const TMenuKeys down = ReadKeys();
    // While the wait lasts, the keys read as empty. If Enter opened the form, it stays unseen
    // while held; the first check with nothing down ends the wait, and the next press counts. The
    // test below uses `down`, since the member is blank during the wait.
    m_PreviousKeys = std::exchange(m_CurrentKeys, m_bWaitForRelease ? TMenuKeys() : down);
    if (down.IsEmpty())
        m_bWaitForRelease = false;

    UpdateCursor();

    if (CMsgBox* box = GetTopMessageBox())
        box->SetKeys(m_PreviousKeys, m_CurrentKeys);
    else if (CForm* form = GetCurrentForm())
        form->SetKeys(m_PreviousKeys, m_CurrentKeys);
}

void CFormManager::UpdateCursor()
{
    std::optional<TPoint2D> pointer = GetScreenPointer();
    // Without a pointer position the cursor stays where it was.
    if (!pointer)
        return;

    if (!cl_show_ui_editor->IsSet())
    {
        const TScale2D scale = GetCoordsScale();
        m_Cursor = {static_cast<float>(pointer->x) * scale.x, static_cast<float>(pointer->y) * scale.y};
    }
    else if (g_pDevTools && g_pDevTools->IsToolWindowAt(*pointer, EToolWindows::Drawn))
        m_Cursor = FarAway;
    else
    {
        // With the editor on, the cursor moves in whole form units; otherwise it keeps its
        // fractions.
        CorrectCoords(*pointer);
        m_Cursor = {static_cast<float>(pointer->x), static_cast<float>(pointer->y)};
    }
}

TScale2D CFormManager::GetCoordsScale()
{
    // A screen that reports no size along an axis leaves that axis unscaled.
    const auto ratio = [](float units, uint32_t pixels) { return pixels ? units / static_cast<float>(pixels) : 1.0f; };
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    // On a screen 1080 pixels high the vertical ratio is 480 / 1080, so pixel 540 becomes 240.
    return {ratio(static_cast<float>(screen.m_nLayoutWidth), screen.m_nWidth), ratio(LayoutHeight, screen.m_nHeight)};
}

void CFormManager::CorrectCoords(TPoint2D& point)
{
    const TScale2D scale = GetCoordsScale();
    point = {ToInt(static_cast<float>(point.x) * scale.x), ToInt(static_cast<float>(point.y) * scale.y)};
}

void CFormManager::SendChar(char16_t character)
{
    if (CForm* form = GetCurrentForm())
        form->SendChar(character);
}

void CFormManager::AddToSrvList(const CSrvInfo& server)
{
    if (CForm* form = GetCurrentForm())
        form->AddToSrvList(server);
}

void CFormManager::MessageBoxA(const char16_t* text, const char16_t* title)
{
    // The first free place lies behind the waiting boxes, so boxes are shown in the order they
    // came. A fifth one is refused and logged.
    const auto place = std::ranges::find(m_MessageBoxes, nullptr, &std::unique_ptr<CMsgBox>::get);
    if (place != m_MessageBoxes.end())
    {
        *place = MakeUnique<CMsgBox>(EMemoryTag::Temporary, EMBType::Ok, title, text);
        return;
    }

    constexpr const char* Refusal = "CFormManager::MessageBox : Can't create Message Box, stack is full";
    ConPrintf(Refusal);
    Printf(Refusal);
}

bool CFormManager::RemoveTopMessageBox()
{
    m_MessageBoxes.front().reset();
    // Moving a pointer out leaves null behind, so the last place becomes free. An empty queue
    // passes through unchanged.
    std::shift_left(m_MessageBoxes.begin(), m_MessageBoxes.end(), 1);
    return GetTopMessageBox() != nullptr;
}
