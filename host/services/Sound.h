#pragma once

#include "host/services/Assets.h"
#include "shared/engine/Sound.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host
{

class CSample final : public IArdexSoundInfo
{
public:
    CSample(std::string_view name, const TSoundAsset& asset);

    /// Takes the values and the waves of a sample file ("XSAMPLE 1.0"); a text of another format changes nothing.
    /// Returns the lines that it could not read, each as "line N: why".
    std::vector<std::string> ReadDefinition(std::string_view text);

    float GetMaxDist() override { return m_fMaxDist; }
    float GetMinDistance() override { return m_fMinDist; }
    float GetMonoDist() override { return m_fMonoDist; }
    float GetEAXFactor() override { return m_fEAXFactor; }
    float GetSampleVolume() override { return m_fVolume; }
    bool IsLooped() override { return (m_nFlags & LoopedFlag) != 0; }
    bool Is3D() override { return (m_nFlags & PositionalFlag) != 0; }
    int GetPriority() override { return m_nPriority; }
    float GetLength() override { return m_pAsset->length; }
    int GetWaveCount() override { return static_cast<int>(m_Waves.size()); }
    const char* GetWaveName(int index) override;
    /// Nothing of the module reaches it.
    void Slot11() override {}
    void SetParams(const float* maxDist, const float* minDist, const float* monoDist, const float* eaxFactor,
                   const float* volume, const int* flags) override;

    std::string m_sName;
    /// As its file names them; a sample without a file is its own wave.
    std::vector<std::string> m_Waves{m_sName};
    float m_fMaxDist = 30000;
    float m_fMinDist = 2000;
    float m_fMonoDist = 500;
    float m_fEAXFactor = 1;
    float m_fVolume = 1;
    int m_nPriority = 0;
    int m_nFlags;

private:
    const TSoundAsset* m_pAsset;
};

/// A channel, a stream or the music.
struct TVoice
{
    std::string name;
    bool playing = false;
    bool looping = false;
    float timeLeft = 0;
    float volume = 1;
    ESoundFlags flags = ESoundFlags::Interface;
    std::optional<XVec3> position;
    XVec3 velocity;
    int obstacle = NoHandle;
    bool interruptible = true;
};

/// The mixer's settings as last made.
struct TMixer
{
    bool started = false;
    bool paused = false;
    bool filtered = false;
    float soundVolume = 1;
    float streamVolume = 1;
    float threshold = 0;
    float timeScale = 1;
    int algorithm = 0;
    int environment = NoHandle;
    std::string ambient;
    XVec3 listener;
    XVec3 listenerDirection = AxisX;
    XVec3 listenerUp = AxisY;
    int listenerUpdates = 0;
};

/// Sound as bookkeeping: nothing is heard, but everything starts, runs and ends.
class CSound final : public IArdexSound
{
public:
    explicit CSound(CAssets& assets) : m_Assets(assets) {}

    /// A sample file's text, read where the engine's files are; none when there is no such file.
    std::function<std::optional<std::string>(std::string_view path)> m_ReadFile;
    /// Hears of a sample file that did not read whole, with the lines that it could not read.
    std::function<void(std::string_view path, const std::vector<std::string>& unread)> m_NotReadWhole;

    void Advance(float seconds);
    /// The server's ids lie below 0x1000.
    int Precache(std::string_view name, const int* serverId = nullptr);
    /// How many of `m_Started` have the text in their name.
    int CountStarted(std::string_view text) const;

    void Start() override { m_Mixer.started = true; }
    void Shutdown() override;
    bool GetStatistic(TSoundStatistic* statistic) override;
    void SetVolumes(float sounds, float streams) override;
    void SetVolumeThreshold(float volume) override { m_Mixer.threshold = volume; }
    void Set3DAlgorithm(int algorithm) override { m_Mixer.algorithm = algorithm; }
    void SetMasterFilter(float timeScale) override { m_Mixer.timeScale = timeScale; }
    void EnableFilter(bool enable) override { m_Mixer.filtered = enable; }
    void PauseAll(bool pause) override { m_Mixer.paused = pause; }
    void StopAll() override;
    void Slot31(const XVec3& position, const XVec3* velocity, const XVec3& direction, const XVec3& up) override;
    void UpdateListener() override { ++m_Mixer.listenerUpdates; }
    int FindEnvironment(const char* name) override;
    void SetEnvironment(int environment) override { m_Mixer.environment = environment; }
    CSample* GetSoundInfo(int sound) override { return FindIn(m_Samples, sound); }
    bool IsValidSample(int sound) override { return m_Samples.contains(sound); }
    int PlayEventSound(const char* name, int serverId = NoHandle) override;
    int PlaySound3D(int sound, const XVec3* position, ESoundFlags flags, float volume = 1,
                    const XVec3* direction = nullptr, const XVec3* velocity = nullptr,
                    bool interruptible = true) override;
    void PlayInterfaceSound(int sound) override { PlaySound3D(sound, nullptr, ESoundFlags::Interface); }
    void PlayMenuSound(const char* file) override { PlayInterfaceSound(Precache(ViewOf(file))); }
    int CreateChannel(int sound, ESoundFlags flags) override;
    void SetChannelPlaying(int channel, bool playing) override;
    bool IsChannelPlaying(int channel) override;
    void SetChannelPosition(int channel, const XVec3& position, const XVec3* direction = nullptr,
                            const XVec3* velocity = nullptr) override;
    void Slot44(int channel, float volume) override;
    void Slot45(int sound, int channel, int obstacle) override;
    void StopChannel(int channel) override { m_Channels.erase(channel); }
    int LoadStream(const char* name) override;
    void FreeStream(const char* name) override { m_Streams.erase(FindStream(name)); }
    void PlayStream(int stream, bool loop) override;
    void StopStream(int stream) override;
    bool IsStreamPlaying(int stream) override;
    void SetStreamVolume(int stream, float volume) override;
    void PauseStream(const char* name) override { StopStream(FindStream(name)); }
    void Slot24(const char* name, bool loop) override { PlayStream(LoadStream(name), loop); }
    void Slot16(const char* name) override { m_Mixer.ambient = ViewOf(name); }
    void PlayMusic(const char* name, bool loop) override;
    void StopMusic(bool pause) override { m_Music.playing = !pause && !m_Music.name.empty(); }
    void PauseMusic() override { StopMusic(true); }
    bool IsMusicPlaying() override { return m_Music.playing; }
    const char* GetMusicName() override { return m_Music.name.c_str(); }

    /// `NoHandle` unless it is loaded.
    int FindStream(std::string_view name) const;

    TMixer m_Mixer;
    std::map<int, TVoice> m_Channels;
    std::map<int, TVoice> m_Streams;
    TVoice m_Music;
    /// Every voice as it was when it began to play.
    std::vector<TVoice> m_Started;

private:
    void Play(TVoice& voice, bool loop);
    CSample MakeSample(std::string_view name) const;

    CAssets& m_Assets;
    TNameMap<int> m_SampleIds;
    std::map<int, CSample> m_Samples;
    int m_nNextSample = 0x1000;
    int m_nLastVoice = 0;
};

/// A fixed list of obstacles; a handle is a place in it.
class CFiles;

class CObstacles final : public IArdexSoundObstacles
{
public:
    explicit CObstacles(const CFiles& files) : m_Files(files) {}

    /// The file has a name and a volume factor on each line.
    void Load(const char* path) override;
    int Reload() override { return GetNext(NoHandle); }
    int GetNext(int obstacle) override;
    int GetListenerState() override { return NoHandle; }
    const char* GetName(int obstacle) override;
    float GetOcclusion(int obstacle) override;

    /// Name and volume factor.
    std::vector<std::pair<std::string, float>> m_Kinds = {{"door", 0.5f}, {"wall", 0.25f}, {"rock", 0.0f}};
    std::string m_sLoaded;

private:
    const CFiles& m_Files;
};

} // namespace host
