#pragma once

#include "cl/hud/HUDSlot.h"

#include <array>

/// One of a few images, centred on the slot's place, at a size of its own or one that follows another slot's.
class CHUDSprite final : public CHUDSlot
{
public:
    static constexpr EHUDSlotType Kind = EHUDSlotType::Sprite;
    static constexpr int MaxShaders = 16;
    static constexpr int NoSprite = -1;

    CHUDSprite() : CHUDSlot(Kind) {}

    void Initialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void FinalInitialize(const CHUDSlotInfo& info, CHUD& hud) override;
    void Unlink(const CHUDSlot& deleted) override;
    bool Update() override;
    void Render() override;
    std::optional<THUDSize> GetSize() const override;

    /// Adds an image, which game code can ask for by `name` unless that is empty.
    bool AddShader(const char* file, const char* name = "");
    /// NoSprite when no image has that name.
    int GetSpriteIndex(const char* name) const;
    bool CheckSprite(int index) const { return index >= 0 && index < m_nShaders; }

    int CurrentSprite() const { return m_nCurrent; }
    /// The sprite's own size, without that of the slot it is sized by.
    THUDSize OwnSize() const { return m_Size; }

    /// Shows the image at once.
    bool ChangeSprite(int index);
    void SetWidth(float width) { m_Size.width = width; }
    void SetHeight(float height) { m_Size.height = height; }
    /// Does nothing when it would close a loop.
    void SizeBy(CHUDSlot* slot);

    /// Shows the image with the next update.
    bool ChangeShader(int index);
    void ChangeWidth(float width);
    void ChangeHeight(float height);

private:
    struct TShader
    {
        int m_nTexture = NoHandle;
        TShortText m_Name;
    };

    THUDTexRect TexRect(THUDSize size) const;

    CHUDValue m_PendingShader;
    CHUDValue m_PendingWidth;
    CHUDValue m_PendingHeight;
    int m_nShaders = 0;
    int m_nCurrent = 0;
    THUDSize m_Size;
    CHUDSlot* m_pSizeBy = nullptr;
    bool m_bSizeByX = true;
    bool m_bSizeByY = true;
    bool m_bDrawAsThermo = false;
    std::optional<THUDSize> m_AutoTexScale; ///< With these factors the texture tiles by the sprite's size in pixels.
    std::array<TShader, MaxShaders> m_Shaders;
};
