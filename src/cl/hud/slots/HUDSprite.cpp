/*
 * Draws the current entry of a small table of textures, centred on the slot's place. Initialize
 * fills the table and the sprite's own size, and FinalInitialize looks up the slot whose size is
 * added to it. ChangeShader, ChangeWidth and ChangeHeight only record pending values, which Update
 * passes to UpdateValues, while ChangeSprite and the setters write at once. Render and TexRect
 * both work from the summed size.
 */
#include "cl/hud/slots/HUDSprite.h"

#include "cl/hud/HUD.h"
#include "cl/hud/HUDLoader.h"
#include "shared/system/Print.h"

void CHUDSprite::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& sprite = static_cast<const CHUDSpriteInfo&>(info);
    m_Size = sprite.m_Size;
    m_bSizeByX = sprite.m_bSizeByX;
    m_bSizeByY = sprite.m_bSizeByY;
    m_bDrawAsThermo = sprite.m_bDrawAsThermo;
    if (sprite.m_bAutoTexScale)
        m_AutoTexScale = sprite.m_AutoTexScale;
    m_nCurrent = sprite.m_nCurrent;
    // A rejected image takes no entry, so those after it move down: if the second of three fails,
    // the third gets index 1. Render checks m_nCurrent, so an index beyond the table draws
    // nothing.
    for (const CHUDShaderInfo& shader : sprite.m_Shaders)
        AddShader(shader.m_File.c_str(), shader.m_Name.c_str());
}

void CHUDSprite::FinalInitialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::FinalInitialize(info, hud);
    if (const TShortText& name = static_cast<const CHUDSpriteInfo&>(info).m_SizeBy; !name.IsEmpty())
        SizeBy(hud.FindSlot(name));
}

void CHUDSprite::SizeBy(CHUDSlot* slot)
{
    // GetSize asks the other slot for its size in turn, so a loop of sprites would recurse without
    // end. If A is sized by B, then B.SizeBy(A) finds B on A's chain and keeps its old link. A
    // null slot ends the walk at once and clears the link.
    for (const CHUDSlot* link = slot; link && link->Type() == Kind; link = link->As<CHUDSprite>()->m_pSizeBy)
        if (link == this)
            return;
    m_pSizeBy = slot;
}

void CHUDSprite::Unlink(const CHUDSlot& deleted)
{
    CHUDSlot::Unlink(deleted);
    if (m_pSizeBy == &deleted)
        m_pSizeBy = nullptr;
}

bool CHUDSprite::AddShader(const char* file, const char* name)
{
    if (m_nShaders == MaxShaders)
    {
        Printf("HUD: adding shader error - exceed shaders limit %d", MaxShaders);
        return false;
    }
    const int texture = CHUDTexture::Load(file);
    if (texture == NoHandle)
    {
        Printf("HUD: adding shader error - incorrect texture file name '%s'", file);
        return false;
    }
    // An empty name is not found by GetSpriteIndex, so several unnamed images can be added without
    // counting as duplicates.
    if (GetSpriteIndex(name) != NoSprite)
    {
        Printf("HUD: adding shader error - duplicate shader name '%s'", name);
        return false;
    }
    m_Shaders[m_nShaders++] = {texture, name};
    return true;
}

int CHUDSprite::GetSpriteIndex(const char* name) const
{
    const std::string_view wanted = ViewOf(name);
    for (int i = 0; i < m_nShaders && !wanted.empty(); ++i)
        if (m_Shaders[i].m_Name == wanted)
            return i;
    return NoSprite;
}

bool CHUDSprite::ChangeSprite(int index)
{
    if (!CheckSprite(index))
        return false;
    m_nCurrent = index;
    return true;
}

bool CHUDSprite::ChangeShader(int index)
{
    // The index is checked now, so a bad one is refused before it can become a pending value.
    // m_nCurrent keeps its old value here.
    if (!CheckSprite(index))
        return false;
    m_PendingShader.SaveValue(EHUDTransitionType::SpriteShaderID, m_nCurrent, index);
    return true;
}

void CHUDSprite::ChangeWidth(float width)
{
    m_PendingWidth.SaveValue(EHUDTransitionType::SpriteSizeX, m_Size.width, width);
}

void CHUDSprite::ChangeHeight(float height)
{
    m_PendingHeight.SaveValue(EHUDTransitionType::SpriteSizeY, m_Size.height, height);
}

std::optional<THUDSize> CHUDSprite::GetSize() const
{
    // A slot that reports no size counts as 0 by 0. An own size of 10 by 10 that follows a slot of
    // 100 by 20 in width only gives 110 by 10.
    const THUDSize other = m_pSizeBy ? m_pSizeBy->GetSize().value_or(THUDSize{}) : THUDSize{};
    return THUDSize{m_Size.width + (m_bSizeByX ? other.width : 0), m_Size.height + (m_bSizeByY ? other.height : 0)};
}

bool CHUDSprite::Update()
{
    UpdateValues({&m_PendingShader, &m_PendingWidth, &m_PendingHeight});
    return true;
}

void CHUDSprite::Render()
{
    if (!IsVisible() || !CheckSprite(m_nCurrent))
        return;
    // This class's GetSize returns a value on every path, so it can be dereferenced without a
    // test.
    const THUDSize size = *GetSize();
    DrawHUDSprite(m_Shaders[m_nCurrent].m_nTexture, GetPos(), size, Color(),
                  {.flags = m_bDrawAsThermo ? ESpriteFlag::Thermal : TSpriteFlags{}, .rect = TexRect(size)});
}

THUDTexRect CHUDSprite::TexRect(THUDSize size) const
{
    if (!m_AutoTexScale)
        return {};
    // The far edges grow with the sprite, so the texture repeats instead of stretching. A width of
    // 128 pixels with a factor of 0.25 gives a right edge of 64 * 0.25 = 16.
    const THUDSize repeats = HUDUnitsToPixels(size) * 0.5f;
    return {.right = repeats.width * m_AutoTexScale->width, .bottom = repeats.height * m_AutoTexScale->height};
}
