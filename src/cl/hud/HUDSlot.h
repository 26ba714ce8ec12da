#pragma once

#include "cl/hud/HUDDraw.h"
#include "cl/hud/HUDValue.h"
#include "shared/engine/IHUD.h"
#include "shared/engine/Types.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

class CHUD;
class CHUDTransition;
class CMedia;
struct CHUDSlotInfo;

enum class EHUDSlotType : uint8_t
{
    None,
    Text,
    Sprite,
    Compas,
    GameItem,
    ProgressBar,
    RepSprite,
    WpnSlots,
    Help,
    Crosshair,
    DamageDetector,
    AimScale,
    Scheme, ///< A script may declare one, but the HUD makes no slot for it.
    Groupe,
};

/// An element of the HUD: a name, a place that may hang off another slot, a colour, a visibility and transitions.
///
/// The Set operations act at once. The Change operations record a change that the slot's update applies when its
/// transitions allow; only texts, sprites, bars, repeated sprites and the compass apply them.
class CHUDSlot
{
public:
    CHUDSlot(const CHUDSlot&) = delete;
    CHUDSlot& operator=(const CHUDSlot&) = delete;
    virtual ~CHUDSlot() = default;

    /// Takes a record of the slot's own kind.
    virtual void Initialize(const CHUDSlotInfo& info, CHUD& hud);
    /// Looks up the slots that the record names, once all of them exist. A link that would close a loop is left out.
    virtual void FinalInitialize(const CHUDSlotInfo& info, CHUD& hud);
    /// Drops every link to a slot that is being deleted.
    virtual void Unlink(const CHUDSlot& deleted);

    /// Answers false to have the slot deleted.
    virtual bool Update() { return true; }
    virtual void Render() {}
    virtual void Archive(CMedia&) {}

    virtual std::optional<THUDSize> GetSize() const { return std::nullopt; }
    /// The place on the screen, with the linked slot's and the widescreen shift.
    virtual float GetXPos() const;
    virtual float GetYPos() const;
    THUDPoint GetPos() const { return {GetXPos(), GetYPos()}; }

    virtual void ChangeColor(uint32_t color);
    virtual void ChangeVisible(bool visible);
    void ChangeX(float x);
    void ChangeY(float y);

    EHUDSlotType Type() const { return m_eType; }
    const char* Name() const { return m_Name.c_str(); }
    bool HasName(std::string_view name) const { return m_Name == name; }
    /// The slot's own offsets.
    float X() const { return m_fX; }
    float Y() const { return m_fY; }
    uint32_t Color() const { return m_dwColor; }
    /// Its own flag, its render mask and the slot that it is visible by must all agree.
    bool IsVisible() const;

    void SetX(float x) { m_fX = x; }
    void SetY(float y) { m_fY = y; }
    void SetColor(uint32_t color) { m_dwColor = color; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    void SetWidescreen(bool shifts) { m_bWidescreen = shifts; }
    void LinkTo(CHUDSlot* slot) { Link(&CHUDSlot::m_pLinkedTo, slot); }

    /// The slot as the kind T; null when it is of another.
    template <class T>
    T* As()
    {
        return m_eType == T::Kind ? static_cast<T*>(this) : nullptr;
    }
    template <class T>
    const T* As() const
    {
        return m_eType == T::Kind ? static_cast<const T*>(this) : nullptr;
    }

    bool BeginTransition(std::string_view name);
    CHUDTransition* FindTransition(std::string_view name) const;
    CHUDTransition* FirstTransition() const { return m_pTransitions; }

protected:
    explicit CHUDSlot(EHUDSlotType type) : m_eType(type) {}

    void SetName(const char* name) { m_Name = name; }
    /// Announces and applies the changes of place, colour and visibility, then the kind's own, and runs the
    /// transitions.
    void UpdateValues(std::initializer_list<CHUDValue*> own = {});
    void UpdateTransitions();

private:
    void Link(CHUDSlot* CHUDSlot::*link, CHUDSlot* target);
    void LoadTransitions(const CHUDSlotInfo& info, CHUD& hud);
    bool AllTransitionsIdle() const;

    EHUDSlotType m_eType;
    bool m_bVisible = false;
    bool m_bWidescreen = true;
    uint32_t m_dwRenderMask = HUDRenderMode::Normal;
    uint32_t m_dwColor = ColorWhite;
    float m_fX = 0;
    float m_fY = 0;
    CHUDSlot* m_pLinkedTo = nullptr;
    CHUDSlot* m_pVisibleBy = nullptr;
    CHUDTransition* m_pTransitions = nullptr; ///< They live in the HUD's pool.
    CHUDValue m_PendingX;
    CHUDValue m_PendingY;
    CHUDValue m_PendingColor;
    CHUDValue m_PendingVisible;
    TShortText m_Name;
};
