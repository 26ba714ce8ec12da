#pragma once

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/families/CreditsBook.h"
#include "cl/vid/fx/families/CreditsText.h"

/// The opening credits, the final credits and the captions of cut scenes. Times are seconds of the frame clock.
class CCredits
{
public:
    CCredits();
    void InitCredits() { m_Book.Load("scripts/fxmsgs.book"); }

    void Start(int mode);
    /// The end of the final credits is also the end of the game.
    void Stop();
    void UpdateCredits();

    ECreditsState State() const { return m_nCreditsState; }
    float EndTime() const { return m_fCreditsEnd; }
    void ForgetEnd() { m_fCreditsEnd = 0; }

private:
    void TakeOverSound();
    void GiveBackSound() const;

    void UpdateScenecuts();
    void DrawOpeningCredits(float time) const;
    void UpdateFinalCredits(float time);
    /// Returns the y below the last row.
    float DrawRoll(float y) const;

    XCreditsBook m_Book;
    XCreditsFonts m_CreditsFonts;
    XCreditsFonts m_CaptionFonts;
    int m_hCreditsUp = NoHandle;
    int m_hCreditsDown = NoHandle;

    ECreditsState m_nCreditsState = ECreditsState::None;
    float m_fCreditsStart = 0;
    float m_fCreditsEnd = 0;
    TShortText m_sSavedMusic; ///< What played before the final credits.
    int m_nSceneCut = 0;      ///< From 1; 0 for none.
    float m_fSceneCutStart = 0;
};
