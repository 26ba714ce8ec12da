// The HUD's operations on single slots.

#include "cl/hud/HUD.h"

#include "cl/hud/HUDStorage.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"

#include <type_traits>

// Every operation on a slot goes through here, so an unknown id or a slot of the wrong kind is
// turned away in one place. The caller's lambda runs at most once, and only with a slot that
// exists. The method is const yet passes a slot that can be changed, because the HUD holds its
// slots by pointer.
template <class T, class Action>
bool CHUD::With(int id, Action action) const
{
    T* slot = nullptr;
    // With T as CHUDSlot any kind will do and no conversion is needed. For other kinds As<T> may
    // give null, which the check below treats like an unknown id.
    if constexpr (std::is_same_v<T, CHUDSlot>)
        slot = Slot(id);
    else if (CHUDSlot* any = Slot(id))
        slot = any->As<T>();

    if (!slot)
        return false;
    // An action without a result counts as success, so most setters return true as soon as the
    // slot is found. The test must be made at compile time, since a void call cannot be returned
    // as a bool.
    if constexpr (std::is_void_v<decltype(action(*slot))>)
    {
        action(*slot);
        return true;
    }
    else
        return action(*slot);
}

bool CHUD::SetTransition(int id, const char* name)
{
    // False has two causes here: no slot has the id, or BeginTransition itself returned false.
    return With<CHUDSlot>(id, [&](CHUDSlot& slot) { return slot.BeginTransition(ViewOf(name)); });
}

bool CHUD::SetVisible(int id, bool visible)
{
    return With<CHUDSlot>(id, [&](CHUDSlot& slot) { slot.ChangeVisible(visible); });
}

bool CHUD::SetColor(int id, uint32_t color)
{
    return With<CHUDSlot>(id, [&](CHUDSlot& slot) { slot.ChangeColor(color); });
}

bool CHUD::SetXPosition(int id, float x)
{
    return With<CHUDSlot>(id, [&](CHUDSlot& slot) { slot.ChangeX(x); });
}

bool CHUD::SetYPosition(int id, float y)
{
    return With<CHUDSlot>(id, [&](CHUDSlot& slot) { slot.ChangeY(y); });
}

bool CHUD::GetVisible(int id, bool& visible) const
{
    return With<CHUDSlot>(id, [&](const CHUDSlot& slot) { visible = slot.IsVisible(); });
}

bool CHUD::GetColor(int id, uint32_t& color) const
{
    return With<CHUDSlot>(id, [&](const CHUDSlot& slot) { color = slot.Color(); });
}

bool CHUD::GetPosition(int id, float& x, float& y) const
{
    return With<CHUDSlot>(id, [&](const CHUDSlot& slot) {
        x = slot.X();
        y = slot.Y();
    });
}

bool CHUD::GetSize(int id, float& width, float& height) const
{
    return With<CHUDSlot>(id, [&](const CHUDSlot& slot) {
        // A slot may have no size. Width and height then keep the caller's values although the
        // result is true, so set them before the call.
        if (const std::optional<THUDSize> size = slot.GetSize())
        {
            width = size->width;
            height = size->height;
        }
    });
}

// The template overload ends here once its text is formatted. A call without arguments comes
// straight here, so a percent sign in such text is not taken as a format.
bool CHUD::SetText(int id, const char16_t* text)
{
    return With<CHUDText>(id, [&](CHUDText& slot) { slot.ChangeText(text); });
}

const char16_t* CHUD::GetText(int id) const
{
    // The preset null is the answer when the lambda does not run, so the result of With can be
    // ignored.
    const char16_t* text = nullptr;
    With<CHUDText>(id, [&](const CHUDText& slot) { text = slot.Text(); });
    return text;
}

bool CHUD::SetVAlign(int id, EHUDTextVAlign align)
{
    return With<CHUDText>(id, [&](CHUDText& slot) { slot.ChangeVAlign(align); });
}

bool CHUD::SetHAlign(int id, EHUDTextHAlign align)
{
    return With<CHUDText>(id, [&](CHUDText& slot) { slot.ChangeHAlign(align); });
}

void CHUD::AddHelpMessage(int id, const char16_t* text, int sound)
{
    // The sound belongs to the message: when the id names no help list, nothing is played.
    if (!With<CHUDHelp>(id, [&](CHUDHelp& list) { list.AddMessage(text); }))
        return;
    if (sound == NoHandle)
        PlayHUDSound(EHUDSound::TakeAmmo);
    else
        gm->pSound->PlayInterfaceSound(sound);
}

bool CHUD::SetSpriteXSize(int id, float width)
{
    return With<CHUDSprite>(id, [&](CHUDSprite& sprite) { sprite.ChangeWidth(width); });
}

bool CHUD::SetSpriteYSize(int id, float height)
{
    return With<CHUDSprite>(id, [&](CHUDSprite& sprite) { sprite.ChangeHeight(height); });
}

bool CHUD::ChangeSpriteByName(int id, const char* name)
{
    // The name is looked up among this sprite's own images, since an index has meaning only within
    // one sprite. ChangeShader then decides the result, as it does in ChangeSprite.
    return With<CHUDSprite>(id, [&](CHUDSprite& sprite) { return sprite.ChangeShader(sprite.GetSpriteIndex(name)); });
}

bool CHUD::ChangeSprite(int id, int index)
{
    return With<CHUDSprite>(id, [&](CHUDSprite& sprite) { return sprite.ChangeShader(index); });
}

int CHUD::GetSpriteIndex(int id) const
{
    int index = CHUDSprite::NoSprite;
    With<CHUDSprite>(id, [&](const CHUDSprite& sprite) { index = sprite.CurrentSprite(); });
    return index;
}

bool CHUD::SetProgressBarValues(int id, int value, int max)
{
    return With<CHUDProgressBar>(id, [&](CHUDProgressBar& bar) { bar.SetValues(value, max); });
}

bool CHUD::SetProgressWidth(int id, float width)
{
    return With<CHUDProgressBar>(id, [&](CHUDProgressBar& bar) { bar.ChangeWidth(width); });
}

bool CHUD::SetRepSpriteSpritesCount(int id, int count)
{
    return With<CHUDRepSprite>(id, [&](CHUDRepSprite& row) { row.SetSpritesCount(count); });
}

bool CHUD::BlinkRepSprite(int id, int count, float, CHUDSlot* target, float dx, float dy)
{
    // The float is accepted but has no effect. The offsets dx and dy travel on as one pair.
    return With<CHUDRepSprite>(id, [&](CHUDRepSprite& row) { row.Blink(count, target, {dx, dy}); });
}

CHUDCompas& CHUD::Compas()
{
    // This slot is reached directly in the storage, without an id or a lookup. The reference is
    // good only as long as m_pStorage keeps its object.
    return m_pStorage->m_Compas;
}

CHUDCrosshair& CHUD::Crosshair()
{
    return m_pStorage->m_Crosshair;
}

CHUDAimScale& CHUD::AimScale()
{
    return m_pStorage->m_AimScale;
}

void CHUD::ClearCompasMarks()
{
    Compas().ClearAllMarks();
}

void CHUD::UpdateCompasMark(const CClientFX& message)
{
    Compas().UpdateMark(message);
}

void CHUD::SetCompasMap(int image, float scaleX, float scaleY, float u, float v, float rotation)
{
    // The values fill the map description by position: image, scale, offset, rotation. Reordering
    // that structure's members would mix them up here.
    Compas().SetMap({image, {scaleX, scaleY}, {u, v}, rotation});
}

void CHUD::UpdateDamageDetector(const CClientFX& message)
{
    m_pStorage->m_DamageDetector.UpdateState(message);
}

void CHUD::GetDDCacheShaders(CVarsContainer& names) const
{
    m_pStorage->m_DamageDetector.GetCacheShaders(names);
}
