/*
 * Measures the frame rate and prints it with the renderer's, sound, entity and memory figures. The
 * frame is counted before anything is printed, so the info column, the FPS line, `cl_fps` and the
 * HUD show the same rate. The info column is passed by reference from the counters to the memory
 * lines, which therefore continue above them.
 */
#include "cl/vid/screen/Screen.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/engine/Sound.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"

namespace
{

/// From this value of `cl_showinfo` on, the memory tags are listed too.
constexpr int InfoWithMemoryTags = 2;

/// Those given by number are the engine's own.
constexpr EMemoryTag ListedMemoryTags[] = {EMemoryTag::Temporary, EMemoryTag{7},       EMemoryTag{9},
                                           EMemoryTag::General,   EMemoryTag{2},       EMemoryTag::Client,
                                           EMemoryTag{5},         EMemoryTag{6},       EMemoryTag{8},
                                           EMemoryTag{10},        EMemoryTag::Toolkit, EMemoryTag::EventStrings,
                                           EMemoryTag::Untagged};

constexpr int FrameRateFont = 0;
constexpr uint32_t FrameRateColor = 0xFFFFFF00;

/// Lines of text that climb from the screen's lower left corner.
class CTextColumn
{
public:
    // With a height of 1080 the first line stands at 1004 and the next at 988, so what is printed
    // first ends up lowest.
    CTextColumn(ICLDrawToolz& tools, const TScreenInfo& screen)
        : m_Tools(tools), m_nY(static_cast<int>(screen.m_nHeight) - 76)
    {
    }

    template <class... Args>
    void Print(const char* format, const Args&... args)
    {
        m_Tools.PrintText(10, m_nY, Va(format, args...));
        Skip();
    }

    void Skip() { m_nY -= 16; }

private:
    ICLDrawToolz& m_Tools;
    int m_nY;
};

void PrintCounters(CTextColumn& column, const TScreenInfo& screen, float frameRate)
{
    // Whole hundredths are split into two integers: 60.0625 becomes 6006 and prints as 60.06. The
    // `%02d` keeps the zero, without which it would read 60.6.
    const int hundredths = ToInt(frameRate * 100);
    column.Print("fps = %d.%02d", hundredths / 100, hundredths % 100);
    column.Print("ntf = %d", screen.m_nTexturedFaces);
    column.Print("nlf = %d", screen.m_nLitFaces);
    column.Print("nvm = %d", screen.m_nVisibleModels);
    column.Print("nvr = %d", screen.m_nVisibleRooms);
    column.Print("nvrm = %d", screen.m_nVisibleRoomModels);
    column.Print("npb = %d", screen.m_nParticleBatches);

    // Without sound statistics the line is left out and the entity line takes its place, with no
    // gap.
    if (TSoundStatistic sound; gm->pSound->GetStatistic(&sound))
        column.Print("VANE: overall %d playing %d channels %d", sound.m_nOverall, sound.m_nPlaying, sound.m_nChannels);

    const TEntityStats& stats = g_pCEM->m_Stats;
    column.Print("CL: total %d snd %d upd %d solid %d", stats.m_nEntities, stats.m_nSounds, stats.m_nUpdated,
                 stats.m_nSolid);
}

void PrintMemory(CTextColumn& column)
{
    const int used = im->GetTotalUsed();
    const int free = im->GetTotalFree();
    // The 100.0 makes the product a double. In 32-bit integers it would overflow once `used`
    // passed 21474836.
    column.Print("MEM: %d/%d (%2.2f%%)", used, free, SafeDivide(used * 100.0, free));
    if (cl_showinfo->GetInt() < InfoWithMemoryTags)
        return;

    column.Skip();
    // Printing through `%s` keeps a percent sign in the usage text from being read as a format.
    for (const EMemoryTag tag : ListedMemoryTags)
        column.Print("%s", im->GetTagUsage(tag));
}

void PrintLevelGeometry(CTextColumn column, const TScreenInfo& screen)
{
    column.Print("pws faces = %d", screen.m_nLevelFaces);
    column.Print("pws tverts = %d", screen.m_nLevelTextureVerts);
    column.Print("pws lverts = %d", screen.m_nLevelLightVerts);
    column.Print("pws tstreams = %d", screen.m_nLevelTextureStreams);
    column.Print("pws lstreams = %d", screen.m_nLevelLightStreams);
}

} // namespace

// Must run once per frame, with a time in seconds. The rate stays as it was until at least a
// second has passed, then becomes the average over the real interval: 50 frames in 1.25 seconds
// give 40. The early return also keeps the divisor from being zero.
void CFrameRateMeter::CountFrame(float now)
{
    ++m_nFrames;
    const float elapsed = now - m_fMeasuredAt;
    if (elapsed < 1)
        return;
    m_fRate = static_cast<float>(m_nFrames) / elapsed;
    m_nFrames = 0;
    m_fMeasuredAt = now;
}

void XCLScreen::DrawStatistic()
{
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    m_FrameRate.CountFrame(g_Timer->m_fTime);
    const float frameRate = m_FrameRate.GetRate();

    if (cl_showinfo->IsSet())
    {
        CTextColumn column(*m_pDrawToolz, screen);
        PrintCounters(column, screen, frameRate);
        PrintMemory(column);
    }
    if (screen.m_nLevelFaces != 0)
        PrintLevelGeometry({*m_pDrawToolz, screen}, screen);
    if (cl_drawfps->IsSet())
        g_pCEM->Print(FrameRateFont, 10, 410, FrameRateColor, 0.5f, false, Va(u"FPS: %2.02f", frameRate), true);
    cl_fps->SetFloat(frameRate);

    g_pCEM->PrintClientInfo(m_pDrawToolz.get());
    g_pCEM->PrintObjectives(m_pDrawToolz.get());
    ShowFrameRateInHUD();
}

void XCLScreen::ShowFrameRateInHUD()
{
    CHUD* const hud = CHUD::ms_pHUD;
    if (!hud)
        return;
    // The slot number is kept between frames and looked up again only when the current HUD does
    // not accept it, as can happen after the HUD is replaced. The second check covers a HUD that
    // has no such slot.
    if (!hud->IsValidSlot(m_nFPSSlot))
        m_nFPSSlot = hud->GetSlotID("fps");
    if (hud->IsValidSlot(m_nFPSSlot))
        hud->SetText(m_nFPSSlot, Va(u"%.1f", m_FrameRate.GetRate()));
}
