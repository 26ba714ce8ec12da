// The server's messages for streams, music, sounds at a point and the rooms' ambience.
#include "cl/game/ClEntManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"

namespace
{
// The values arrive as plain numbers in `fx.entity`, so their order is part of the message: Pause
// is 0, Free is 3. A new command goes at the end.
enum class EStreamCommand : int32_t
{
    Pause,
    Play,
    Load,
    Free,
};

enum class EMusicCommand : int32_t
{
    Pause,
    Resume,
    Play,
    Stop,
};
} // namespace

void CClEntManager::StreamControl(const CClientFX& fx)
{
    IArdexSound& sound = *gm->pSound;
    const char* const name = fx.text.c_str();
    // A number outside the enumeration matches no case and is ignored.
    switch (EStreamCommand{fx.entity})
    {
    case EStreamCommand::Pause:
        sound.PauseStream(name);
        break;
    case EStreamCommand::Play:
        sound.PlayNamedStream(name, fx.param != 0);
        break;
    case EStreamCommand::Load:
        sound.LoadStream(name);
        break;
    case EStreamCommand::Free:
        sound.FreeStream(name);
        break;
    }
}

void CClEntManager::AudioControl(const CClientFX& fx)
{
    if (IsLoadingStartScene())
        return;

    IArdexSound& sound = *gm->pSound;
    switch (EMusicCommand{fx.entity})
    {
    case EMusicCommand::Pause:
        sound.StopMusic(true);
        break;
    case EMusicCommand::Resume:
        sound.StopMusic(false);
        break;
    case EMusicCommand::Play:
        // A request for the track that is already current does not start it over.
        if (fx.text != sound.GetMusicName())
        {
            sound.PlayMusic(fx.text.c_str(), fx.param != 0);
            // Lifts a pause that an earlier Pause command may have left, which the new track would
            // otherwise inherit.
            sound.StopMusic(false);
        }
        break;
    case EMusicCommand::Stop:
        if (sound.IsMusicPlaying() && *sound.GetMusicName())
            sound.PlayMusic("", true);
        break;
    }
}

void CClEntManager::AddPointSound(const CClientFX& fx)
{
    const int sound = static_cast<int>(fx.extra);
    // The volume travels in `entity` as a number from 0 to 255: 51 gives 0.2.
    const float volume = static_cast<float>(static_cast<uint32_t>(fx.entity)) / 255;
    const int channel = gm->pSound->PlaySound3D(sound, &fx.pos, ESoundFlags::World, volume);
    // `param` is the room of the sound, from which the obstruction is taken.
    if (channel != NoChannel)
        gm->pSound->SetChannelObstacle(sound, channel, GetObstruction(fx.param));
}

void CClEntManager::SetRoomAmbient(const CClientFX& fx)
{
    CClientRoom* const room = m_Rooms.Find(fx.param);
    if (!room)
        return;

    // The room keeps the name even when the viewer is elsewhere. Only the viewer's own room is
    // heard at once, and `m_CurrentAmbient` then records what is playing.
    room->m_Ambient = fx.text;
    if (fx.param == m_View.m_Viewer.m_nRoom)
    {
        gm->pSound->StartAmbient(fx.text.c_str());
        m_Rooms.m_CurrentAmbient = fx.text;
    }
}
