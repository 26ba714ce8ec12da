/*
 * Plays the opening roll, the final roll and the captions of cut scenes, with texts from m_Book.
 * Start chooses by mode: the two credit modes set the state, and other values become a caption
 * number that runs beside either roll on its own clock. UpdateCredits draws whatever is active
 * from the time since its start. The final roll also takes over the sound, and both ways out of
 * it, Stop and a switch to the opening roll, give it back.
 */
#include "cl/vid/fx/families/Credits.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Drawing.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Input.h"
#include "shared/engine/MemoryManager.h"
#include "shared/engine/Sound.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <utility>

namespace
{

// Row times of the opening credits count from here: a row that starts at 3 shows 20 seconds after
// Start.
constexpr float OpeningDelay = 17;
constexpr float CaptionTime = 14;

/// Where and when the three lines of a caption show.
struct XCaptionLine
{
    float m_fY;
    float m_fStart;
    float m_fDuration;
};
// The lines come in half a second apart and all end at 11 seconds, before CaptionTime clears the
// caption.
constexpr XCaptionLine CaptionLines[] = {{340, 3, 8}, {355, 3.5f, 7.5f}, {370, 4, 7}};

template <class Row>
bool IsShowing(const Row& row, float time)
{
    return time >= row.m_fStart && time <= row.m_fStart + row.m_fDuration;
}

template <class Row>
float ProgressOf(const Row& row, float time)
{
    return SafeDivide(time - row.m_fStart, row.m_fDuration);
}

float SpaceBefore(ECreditsRow kind)
{
    return kind == ECreditsRow::Title ? 45 : kind == ECreditsRow::Subtitle ? 6 : 0;
}

/// Has the entity manager forget the room's sound, so that it applies all of it again.
void RestoreRoomSound()
{
    TRooms& rooms = g_pCEM->m_Rooms;
    rooms.m_CurrentTrack.Clear();
    // The exchange sets the current room to NoRoom before the call begins, so ChangeRoomTo sees
    // the room being entered and not one it is already in.
    g_pCEM->ChangeRoomTo(std::exchange(rooms.m_nCurrentRoom, NoRoom));
}

} // namespace

CCredits::CCredits()
{
    im->Checkpoint("before FontLoad");
    m_CreditsFonts.Load("font/credits");
    m_CaptionFonts.Load("font/dsmonst");
    m_hCreditsUp = LoadShader("textures/system/credits_up");
    m_hCreditsDown = LoadShader("textures/system/credits_down");
}

void CCredits::Start(int mode)
{
    const float now = g_Timer->m_fTime;
    if (mode == XCLFXManager::FinalCredits)
    {
        // Has to come before the state changes: TakeOverSound saves the music's name only if the
        // state is not yet Final. A restart of the final roll would otherwise save the credits'
        // own track as the one to return to.
        TakeOverSound();
        m_nCreditsState = ECreditsState::Final;
        m_fCreditsStart = now;
        m_fCreditsEnd = 0;
    }
    else if (mode == XCLFXManager::OpeningCredits)
    {
        // The sound is given back here because the state that tells Stop to do so is overwritten
        // next.
        if (m_nCreditsState == ECreditsState::Final)
            GiveBackSound();
        m_nCreditsState = ECreditsState::Opening;
        m_fCreditsStart = now;
    }
    else
    {
        m_nSceneCut = mode;
        m_fSceneCutStart = now;
    }
}

void CCredits::Stop()
{
    if (m_nCreditsState == ECreditsState::Final)
    {
        // Without an entity manager, or while it loads the start scene, the credits end but the
        // game does not.
        if (g_pCEM && !g_pCEM->IsLoadingStartScene())
            gm->pCommands->Execute("shutdown", EExecute::Deferred);
        GiveBackSound();
        m_fCreditsEnd = g_Timer->m_fTime;
    }
    m_nCreditsState = ECreditsState::None;
    m_nSceneCut = 0;
}

void CCredits::TakeOverSound()
{
    IArdexSound& sound = *gm->pSound;
    if (m_nCreditsState != ECreditsState::Final)
        m_sSavedMusic = sound.GetMusicName();
    sound.SetVolumes(0, 0);
    sound.EnableFilter(true);
    sound.PlayMusic("credits.ogg", true);
    sound.StopMusic(false);
}

void CCredits::GiveBackSound() const
{
    IArdexSound& sound = *gm->pSound;
    sound.SetVolumes(cl_vol_snd->GetFloat(), cl_vol_stream->GetFloat());
    sound.EnableFilter(false);
    if (g_pCEM && g_pCEM->IsLevelStarted())
        RestoreRoomSound();
    // Comes after the room's sound is restored, so the saved track has the last word on the music.
    if (!m_sSavedMusic.IsEmpty())
        sound.PlayMusic(m_sSavedMusic.c_str(), true);
}

void CCredits::UpdateCredits()
{
    if (m_nSceneCut != 0)
        UpdateScenecuts();

    const float time = g_Timer->m_fTime - m_fCreditsStart;
    if (m_nCreditsState == ECreditsState::Opening)
        DrawOpeningCredits(time - OpeningDelay);
    else if (m_nCreditsState == ECreditsState::Final)
        UpdateFinalCredits(time);
}

void CCredits::UpdateScenecuts()
{
    const float time = g_Timer->m_fTime - m_fSceneCutStart;
    if (time > CaptionTime)
        m_nSceneCut = 0;
    // Covers a caption that has just run out as well as negative numbers, and keeps an empty book
    // from the modulo by zero below.
    if (m_nSceneCut < 1 || m_Book.m_SceneCuts.empty())
        return;

    // Numbers count from 1 and wrap around: with 5 sets, number 7 gives index 6 % 5 = 1, the
    // second set.
    const TextEntry3& caption = m_Book.m_SceneCuts[static_cast<size_t>(m_nSceneCut - 1) % m_Book.m_SceneCuts.size()];
    for (size_t i = 0; i < caption.m_szText.size(); ++i)
    {
        const XCaptionLine& line = CaptionLines[i];
        if (IsShowing(line, time))
            DrawTypedText(m_CaptionFonts, caption.m_szText[i].c_str(), -290, line.m_fY, ProgressOf(line, time));
    }
}

void CCredits::DrawOpeningCredits(float time) const
{
    for (const TextEntry& row : m_Book.m_StartCredits)
    {
        // For the first 17 seconds after Start the time is negative, so rows with a start of 0 or
        // later stay hidden.
        if (!IsShowing(row, time))
            continue;
        if (row.m_bDecode)
            DrawDecodedText(m_CreditsFonts, row, time);
        else
            DrawTypedText(m_CreditsFonts, row.m_szText.c_str(), 0, row.m_fY, ProgressOf(row, time));
    }
}

void CCredits::UpdateFinalCredits(float time)
{
    // Over the first second the flash weakens from 1 to 0 while the two border sprites brighten
    // from 0 to 1.
    const float fade = std::min(time, 1.0f);
    g_pCLFX->QueueFlash(Grey(0, 1 - fade));

    // The roll's place follows from the time alone, at 20 units a second: its first row is at 500
    // at the start and at 300 after 10 seconds.
    const float bottom = DrawRoll(500 - 20 * time);
    // Ends when the last row is well above the screen; an empty book gets there after 30 seconds.
    // Escape counts only after half a second, so a press that was meant for something earlier does
    // not skip the credits.
    if (bottom < -100 || (gm->pInput->IsKeyDown(EKey::Escape) && time > 0.5f))
        Stop();

    gm->pDraw2D->DrawSpriteEx(m_hCreditsUp, ViewWidth / 2, 43, 650, 90, Grey(fade));
    gm->pDraw2D->DrawSpriteEx(m_hCreditsDown, ViewWidth / 2, 437, 650, 90, Grey(fade));
}

float CCredits::DrawRoll(float y) const
{
    const auto& rows = m_Book.m_FinishCredits;
    float x = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const ECreditsRow kind = rows[i].m_nKind;
        const char16_t* const text = rows[i].m_szText.c_str();
        const bool isTitle = kind == ECreditsRow::Title || kind == ECreditsRow::Subtitle;
        const XTextScale& scale = isTitle ? m_Book.m_TitleScale : m_Book.m_TextScale;

        if (isTitle || kind == ECreditsRow::Centered)
            x = ViewWidth / 2 - 0.5f * m_CreditsFonts.WidthOf(text) * scale.x;
        else if (kind == ECreditsRow::FirstColumn)
            x = ViewWidth / 2 + cl_credits_align_offset->GetFloat();
        else if (kind == ECreditsRow::SecondColumn)
            x = ViewWidth / 2 + cl_credits_align_offset2->GetFloat();

        // Rows outside the screen are not printed but still take up their height, since the
        // returned y decides when the roll ends.
        if (y > -20 && y < ViewHeight)
            m_CreditsFonts.m_Face.PrintXYEx(x, y, 0x80FFFFFF, scale.x, scale.y, text);
        // The gap belongs to the row that follows: 16 + 45 = 61 before a title, 22 before a
        // subtitle, 16 otherwise. The modulo lets the last row look at the first instead of past
        // the end.
        y += 16 + SpaceBefore(rows[(i + 1) % rows.size()].m_nKind);
    }
    return y;
}
