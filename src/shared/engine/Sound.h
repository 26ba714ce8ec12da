#pragma once

#include "shared/engine/Types.h"

#include <cstdint>

struct XVec3;

enum class ESoundFlags : uint32_t
{
    Interface = 0x2,      ///< no position, and no part of the game's world
    World = 0x10000,      ///< at a place in the world
    AtListener = 0x10002, ///< in the world, at a position relative to the listener
};

/// Stands for "none" among channels.
constexpr int NoChannel = 0;

/// A precached sound's playback parameters. Distances are in world units.
class IArdexSoundInfo
{
public:
    static constexpr int LoopedFlag = 0x1;
    static constexpr int PositionalFlag = 0x2;

    virtual float GetMaxDist() = 0;
    virtual float GetMinDistance() = 0;
    virtual float GetMonoDist() = 0;
    virtual float GetEAXFactor() = 0;
    virtual float GetSampleVolume() = 0;
    virtual bool IsLooped() = 0;
    virtual bool Is3D() = 0;
    virtual int GetPriority() = 0;
    /// In seconds.
    virtual float GetLength() = 0;
    virtual int GetWaveCount() = 0;
    /// Null beyond the count.
    virtual const char* GetWaveName(int index) = 0;
    /// The module never calls it; it holds the entry's place in the engine's table, before `SetParams`.
    virtual void Slot11() = 0;
    /// Each value by its address, as the engine reads them from the caller's record; a null address keeps that value.
    /// `flags` holds `LoopedFlag` and `PositionalFlag`. Sounds already playing keep the old values until restarted.
    virtual void SetParams(const float* maxDist, const float* minDist, const float* monoDist, const float* eaxFactor,
                           const float* volume, const int* flags) = 0;

protected:
    ~IArdexSoundInfo() = default;
};

struct TSoundStatistic
{
    int32_t m_nOverall = 0;
    int32_t m_nPlaying = 0;
    int32_t m_nChannels = 0;
};

/// Sounds, channels, streams and music. Ids, channels and streams that the engine does not know are ignored.
class IArdexSound
{
public:
    /// Nothing is heard before `Start`, nor after `Shutdown`.
    virtual void Start() = 0;
    virtual void Shutdown() = 0;
    /// False when there are no figures.
    virtual bool GetStatistic(TSoundStatistic* statistic) = 0;

    /// Factors from 0 to 1, of the sounds and of the streams.
    virtual void SetVolumes(float sounds, float streams) = 0;
    /// Quieter sounds are not mixed.
    virtual void SetVolumeThreshold(float volume) = 0;
    /// Takes the value of `snd_3dalg`; what each number selects is the engine's.
    virtual void Set3DAlgorithm(int algorithm) = 0;
    /// The speed of all sound; 1 is normal.
    virtual void SetMasterFilter(float timeScale) = 0;
    /// Muffles the world.
    virtual void EnableFilter(bool enable) = 0;
    /// Every playing sound pauses, or the paused ones resume.
    virtual void PauseAll(bool pause) = 0;
    /// Ends every sound and channel, and halts the streams.
    virtual void StopAll() = 0;

    /// Places the listener. The direction need not be of unit length.
    virtual void Slot31(const XVec3& position, const XVec3* velocity, const XVec3& direction, const XVec3& up) = 0;
    /// Recomputes the mix for the listener's place.
    virtual void UpdateListener() = 0;
    /// A room's acoustics by name; `NoHandle` for an unknown one.
    virtual int FindEnvironment(const char* name) = 0;
    /// Takes an answer of `FindEnvironment`, or a room's preset number.
    virtual void SetEnvironment(int environment) = 0;

    /// Null for an unknown id.
    virtual IArdexSoundInfo* GetSoundInfo(int sound) = 0;
    /// Whether the id names a precached sound.
    virtual bool IsValidSample(int sound) = 0;
    /// Plays nothing: it only returns the id of the named sound.
    virtual int PlayEventSound(const char* name, int serverId = NoHandle) = 0;

    /// Plays a sound once and returns its channel, or `NoChannel`.
    virtual int PlaySound3D(int sound, const XVec3* position, ESoundFlags flags, float volume = 1,
                            const XVec3* direction = nullptr, const XVec3* velocity = nullptr,
                            bool interruptible = true) = 0;
    /// Unplaced sounds of the HUD and the menus, by id or by file name.
    virtual void PlayInterfaceSound(int sound) = 0;
    virtual void PlayMenuSound(const char* file) = 0;

    /// A looping channel that waits for `SetChannelPlaying`, or `NoChannel`.
    virtual int CreateChannel(int sound, ESoundFlags flags) = 0;
    /// Starts or holds a channel; `IsChannelPlaying` is false for a channel that has ended or is unknown.
    virtual void SetChannelPlaying(int channel, bool playing) = 0;
    virtual bool IsChannelPlaying(int channel) = 0;
    /// Moves a channel that plays in the world.
    virtual void SetChannelPosition(int channel, const XVec3& position, const XVec3* direction = nullptr,
                                    const XVec3* velocity = nullptr) = 0;
    /// Sets a channel's volume.
    virtual void Slot44(int channel, float volume) = 0;
    /// Sets what lies between a channel and the listener: a handle of `IArdexSoundObstacles`.
    virtual void Slot45(int sound, int channel, int obstacle) = 0;
    /// Ends a channel for good.
    virtual void StopChannel(int channel) = 0;

    /// A stream's handle, or `NoHandle`.
    virtual int LoadStream(const char* name) = 0;
    /// Stops and forgets the stream loaded by that name.
    virtual void FreeStream(const char* name) = 0;
    /// `StopStream` halts the stream and keeps it loaded.
    virtual void PlayStream(int stream, bool loop) = 0;
    virtual void StopStream(int stream) = 0;
    virtual bool IsStreamPlaying(int stream) = 0;
    /// From 0 to 1.
    virtual void SetStreamVolume(int stream, float volume) = 0;
    /// Halts the stream loaded by that name.
    virtual void PauseStream(const char* name) = 0;
    /// Plays a stream by its name.
    virtual void Slot24(const char* name, bool loop) = 0;
    /// Starts a room's ambient sound in place of the last one.
    virtual void Slot16(const char* name) = 0;

    /// The empty name ends the music.
    virtual void PlayMusic(const char* name, bool loop) = 0;
    /// Only pauses, and with false lets the music play on.
    virtual void StopMusic(bool pause) = 0;
    virtual void PauseMusic() = 0;
    virtual bool IsMusicPlaying() = 0;
    /// Empty without music, never null.
    virtual const char* GetMusicName() = 0;

    void PlaceListener(const XVec3& position, const XVec3& direction, const XVec3& up)
    {
        Slot31(position, nullptr, direction, up);
    }
    void SetChannelVolume(int channel, float volume) { Slot44(channel, volume); }
    void SetChannelObstacle(int sound, int channel, int obstacle) { Slot45(sound, channel, obstacle); }
    void PlayNamedStream(const char* name, bool loop) { Slot24(name, loop); }
    void StartAmbient(const char* name) { Slot16(name); }

protected:
    ~IArdexSound() = default;
};

/// The kinds of obstacle that can lie between two rooms, as a list of handles.
class IArdexSoundObstacles
{
public:
    /// Reads the table of obstacles from a file, in place of the last one.
    virtual void Load(const char* path) = 0;
    /// Loads nothing: it returns the list's first handle.
    virtual int Reload() = 0;
    /// The handle after this one; `GetListenerState` ends the list.
    virtual int GetNext(int obstacle) = 0;
    /// The handle for "no obstacle", which also ends the list.
    virtual int GetListenerState() = 0;
    /// Null for an unknown handle.
    virtual const char* GetName(int obstacle) = 0;
    /// The factor on the volume of what is heard through it.
    virtual float GetOcclusion(int obstacle) = 0;

protected:
    ~IArdexSoundObstacles() = default;
};
