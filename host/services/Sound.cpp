/*
 * Turns names into samples and samples into voices, whose remaining time Advance counts down.
 * Precache yields the handle that CreateChannel and PlaySound3D look up; Play takes a voice's
 * length from the assets and appends a copy of the voice to m_Started. Channels and streams draw
 * their ids from one counter, so a number given to one is not given to the other. m_ReadFile and
 * m_NotReadWhole have to be set before the Precache calls that should use them. CObstacles stands
 * apart and serves names and factors from a text file.
 */
#include "host/services/Sound.h"

#include "host/services/TextFile.h"
#include <algorithm>
#include <istream>
#include <locale>
#include <sstream>
#include <string>

namespace host
{
namespace
{

constexpr std::string_view SampleFormat = "XSAMPLE 1.0";

// A name's place here is the handle that FindEnvironment returns, "hall" being 2, so a change of
// order changes the handles.
constexpr std::string_view Environments[] = {"generic", "room", "hall", "cave", "outdoors", "underwater"};

/// Returns whether the voice has now come to its end.
bool RunOut(TVoice& voice, float seconds)
{
    // A looping voice keeps its time and goes on until something stops it; a stopped one cannot
    // end a second time.
    if (!voice.playing || voice.looping)
        return false;
    voice.timeLeft -= seconds;
    voice.playing = voice.timeLeft > 0;
    return !voice.playing;
}

/// Follows the braces about a sample's values. A line after the closing "}" is read all the same; the "}" that
/// closed too early is told once, and the last one, which it stood for, is not told again.
class CSampleBraces
{
public:
    /// What is wrong with a line that begins with the word, as "line N: why"; nothing for a line in its place.
    std::optional<std::string> Take(std::string_view word, int line)
    {
        if (word == "{")
        {
            m_bOpened = true;
            return std::nullopt;
        }
        if (word == "}")
        {
            const int closed = m_nClosed;
            m_nClosed = line;
            if (!closed || m_bEarly)
                return std::nullopt;
            return At(line, "a '}' that closes nothing");
        }
        if (!m_nClosed || m_bEarly)
            return std::nullopt;
        m_bEarly = true;
        return At(m_nClosed,
                  "'}' closes the sample before line " + std::to_string(line) + ", which is read all the same");
    }

    /// What is wrong with a text that ends at that line.
    std::optional<std::string> End(int line) const
    {
        if (!m_bOpened)
            return At(line, "no '{' opens the sample");
        if (m_nClosed)
            return std::nullopt;
        return At(line, "the text ends before the sample's closing '}'");
    }

private:
    static std::string At(int line, std::string_view why)
    {
        return "line " + std::to_string(line) + ": " + std::string(why);
    }

    bool m_bOpened = false;
    int m_nClosed = 0; ///< The line of the last "}", 0 before any.
    bool m_bEarly = false;
};

} // namespace

// Each sample starts out positional, and looped if its asset is. The asset is kept by pointer and
// must outlive the sample. m_Waves is filled from m_sName, so the name has to stay declared before
// it.
CSample::CSample(std::string_view name, const TSoundAsset& asset)
    : m_sName(name), m_nFlags(PositionalFlag | (asset.looping ? LoopedFlag : 0)), m_pAsset(&asset)
{
}

std::vector<std::string> CSample::ReadDefinition(std::string_view text)
{
    std::vector<std::string> unread;
    std::istringstream lines{std::string(text)};
    lines.imbue(std::locale::classic());
    std::string line;
    // Only the beginning of the first line is compared, so more may follow the format there. The
    // return comes before any field is touched.
    if (!std::getline(lines, line) || std::string_view(line).substr(0, SampleFormat.size()) != SampleFormat)
        return {"line 1: not \"" + std::string(SampleFormat) + "\", so nothing is read"};

    // The pointers lead into this sample's own fields, so a key that is found is written straight
    // to its place.
    const std::pair<std::string_view, float*> keys[] = {{"min_dist", &m_fMinDist},
                                                        {"max_dist", &m_fMaxDist},
                                                        {"mono_dist", &m_fMonoDist},
                                                        {"vol", &m_fVolume},
                                                        {"eax_factor", &m_fEAXFactor}};
    std::vector<std::string> waves;
    CSampleBraces braces;
    int number = 2;
    for (; std::getline(lines, line); ++number)
    {
        const auto miss = [&](std::string_view why) {
            unread.push_back("line " + std::to_string(number) + ": " + std::string(why));
        };
        // Read on as any other line: the NUL is told, not passed over.
        if (line.find('\0') != line.npos)
            miss("holds a NUL byte");
        std::istringstream words(line.substr(0, line.find("//")));
        // A new stream takes the global locale, under which the point in "0.5" might not be read
        // as a decimal point.
        words.imbue(std::locale::classic());
        std::string key;
        if (!(words >> key))
            continue;
        if (const std::optional<std::string> fault = braces.Take(key, number))
            unread.push_back(*fault);
        if (key == "{" || key == "}")
            continue;
        if (key == "wave")
        {
            // The quotes are sought in the whole line, not in the part before "//", so a wave's
            // name may hold slashes. In wave "a.wav" they stand at 5 and 11, which gives the 5
            // letters from 6 on.
            const size_t open = line.find('"');
            const size_t close = open == line.npos ? line.npos : line.find('"', open + 1);
            if (close != line.npos)
                waves.push_back(line.substr(open + 1, close - open - 1));
            else
                miss("a wave without its name in quotes");
            continue;
        }
        const auto known = std::ranges::find(keys, key, &std::pair<std::string_view, float*>::first);
        // Read apart from the field, so that a missing or unreadable number leaves the field as it
        // was.
        float value = 0;
        if (known == std::end(keys))
            miss("an unknown key");
        else if (!(words >> value))
            miss("no value");
        else
        {
            *known->second = value;
            // The value is kept all the same: "vol 0.5 loud" sets 0.5 and is reported.
            if (std::string rest; words >> rest)
                miss("words after the value");
        }
    }
    if (const std::optional<std::string> fault = braces.End(number - 1))
        unread.push_back(*fault);
    // Without a readable wave line the list stays as it was, at first the sample's own name.
    if (!waves.empty())
        m_Waves = std::move(waves);
    return unread;
}

// The pointer belongs to m_Waves and holds only until that list changes.
const char* CSample::GetWaveName(int index)
{
    return index >= 0 && index < std::ssize(m_Waves) ? m_Waves[static_cast<size_t>(index)].c_str() : nullptr;
}

// A null argument leaves its field alone. The flags are replaced as a whole, so a caller who wants
// to change one must pass the others too.
void CSample::SetParams(const float* maxDist, const float* minDist, const float* monoDist, const float* eaxFactor,
                        const float* volume, const int* flags)
{
    const auto take = [](auto& field, const auto* value) {
        if (value)
            field = *value;
    };
    take(m_fMaxDist, maxDist);
    take(m_fMinDist, minDist);
    take(m_fMonoDist, monoDist);
    take(m_fEAXFactor, eaxFactor);
    take(m_fVolume, volume);
    take(m_nFlags, flags);
}

void CSound::Advance(float seconds)
{
    // Music that ends loses its name as well, while paused music keeps name and time for
    // StopMusic(false) to go on with. The mixer's pause does not hold it.
    if (RunOut(m_Music, seconds))
        m_Music = {};
    // A stream that ends stays in the map, so its handle can be played again.
    for (auto& [handle, stream] : m_Streams)
        RunOut(stream, m_Mixer.paused ? 0 : seconds);

    for (auto channel = m_Channels.begin(); channel != m_Channels.end();)
    {
        // A pause holds the channels of the game but lets those of the interface run on.
        const bool held = m_Mixer.paused && channel->second.flags != ESoundFlags::Interface;
        // A channel that ends is erased and its id finds nothing from then on. One that was
        // created but not started does not count as ended and stays.
        channel = !held && RunOut(channel->second, seconds) ? m_Channels.erase(channel) : std::next(channel);
    }
}

// A server's id replaces the sample under it on each call, while a name without one is read once
// and keeps its handle. The first new name gets 0x1000, the next 0x1001, and the first asked for
// again 0x1000.
int CSound::Precache(std::string_view name, const int* serverId)
{
    if (name.empty())
        return NoHandle;
    if (serverId)
    {
        m_Samples.insert_or_assign(*serverId, MakeSample(name));
        return *serverId;
    }

    const auto [entry, isNew] = m_SampleIds.try_emplace(std::string(name), m_nNextSample);
    if (isNew)
        m_Samples.try_emplace(m_nNextSample++, MakeSample(name));
    return entry->second;
}

// Without a reader or a file the sample keeps its default values. One that was read only in part
// is reported and still used.
CSample CSound::MakeSample(std::string_view name) const
{
    CSample sample(name, m_Assets.Sound(name));
    if (std::optional<std::string> text = m_ReadFile ? m_ReadFile(name) : std::nullopt)
    {
        const std::vector<std::string> unread = sample.ReadDefinition(*text);
        if (!unread.empty() && m_NotReadWhole)
            m_NotReadWhole(name, unread);
    }
    return sample;
}

// Counts starts, not voices: a voice played twice counts twice, and one since erased still counts.
int CSound::CountStarted(std::string_view text) const
{
    const auto matches = [&](const TVoice& voice) { return FindNoCase(voice.name, text) != text.npos; };
    return static_cast<int>(std::ranges::count_if(m_Started, matches));
}

// Starts from the full length, even for a voice that is playing. The copy is taken last, so volume
// and position must be set before the call to show in m_Started.
void CSound::Play(TVoice& voice, bool loop)
{
    voice.playing = true;
    voice.looping = loop;
    voice.timeLeft = m_Assets.Sound(voice.name).length;
    m_Started.push_back(voice);
}

void CSound::Shutdown()
{
    // StopAll leaves the music alone, so it is cleared separately. Samples and loaded streams keep
    // their handles.
    StopAll();
    m_Music = {};
    m_Mixer.started = false;
}

// The counts are filled in whether or not the mixer has started; only the result tells that. With
// three channels of which one plays, they are 1 playing and 3 in all.
bool CSound::GetStatistic(TSoundStatistic* statistic)
{
    const auto playing = std::ranges::count_if(m_Channels, [](const auto& entry) { return entry.second.playing; });
    *statistic = {static_cast<int32_t>(m_Samples.size()), static_cast<int32_t>(playing),
                  static_cast<int32_t>(m_Channels.size())};
    return m_Mixer.started;
}

void CSound::SetVolumes(float sounds, float streams)
{
    m_Mixer.soundVolume = sounds;
    m_Mixer.streamVolume = streams;
}

// Channels are dropped with their ids, but streams are only stopped and can be played by the same
// handle.
void CSound::StopAll()
{
    m_Channels.clear();
    m_Mixer.ambient.clear();
    for (auto& [handle, stream] : m_Streams)
        stream.playing = false;
}

void CSound::Slot31(const XVec3& position, const XVec3*, const XVec3& direction, const XVec3& up)
{
    m_Mixer.listener = position;
    m_Mixer.listenerDirection = direction;
    m_Mixer.listenerUp = up;
}

int CSound::FindEnvironment(const char* name)
{
    const auto found = std::ranges::find_if(Environments, [&](auto known) { return EqualsNoCase(known, name); });
    return found == std::end(Environments) ? NoHandle : static_cast<int>(found - std::begin(Environments));
}

// Starts no voice: it registers the name and returns the sample's handle, with NoHandle standing
// for no server id.
int CSound::PlayEventSound(const char* name, int serverId)
{
    return Precache(ViewOf(name), serverId == NoHandle ? nullptr : &serverId);
}

int CSound::PlaySound3D(int sound, const XVec3* position, ESoundFlags flags, float volume, const XVec3* direction,
                        const XVec3* velocity, bool interruptible)
{
    const int channel = CreateChannel(sound, flags);
    if (channel == NoChannel)
        return NoChannel;

    // Without a position the voice's own stays empty, which tells it from a sound at the origin.
    if (position)
        SetChannelPosition(channel, *position, direction, velocity);
    TVoice& voice = m_Channels[channel];
    voice.volume = volume;
    voice.interruptible = interruptible;
    // Played once even when the sample is looped, so that Advance can end and erase the channel.
    Play(voice, false);
    return channel;
}

// The channel is silent until SetChannelPlaying starts it, and then loops until it is stopped. Ids
// begin at 1.
int CSound::CreateChannel(int sound, ESoundFlags flags)
{
    const CSample* sample = GetSoundInfo(sound);
    if (!sample)
        return NoChannel;
    m_Channels[++m_nLastVoice] = {.name = sample->m_sName, .looping = true, .flags = flags};
    return m_nLastVoice;
}

void CSound::SetChannelPlaying(int channel, bool playing)
{
    TVoice* voice = FindIn(m_Channels, channel);
    if (!voice)
        return;
    // Only a stopped channel is started, so repeated calls with true neither restart it nor add to
    // m_Started.
    if (playing && !voice->playing)
        Play(*voice, voice->looping);
    voice->playing = playing;
}

bool CSound::IsChannelPlaying(int channel)
{
    const TVoice* voice = FindIn(m_Channels, channel);
    return voice && voice->playing;
}

void CSound::SetChannelPosition(int channel, const XVec3& position, const XVec3*, const XVec3* velocity)
{
    if (TVoice* voice = FindIn(m_Channels, channel))
    {
        voice->position = position;
        // A call without a velocity resets the old one instead of keeping it.
        voice->velocity = velocity ? *velocity : g_vNull;
    }
}

void CSound::Slot44(int channel, float volume)
{
    if (TVoice* voice = FindIn(m_Channels, channel))
        voice->volume = volume;
}

void CSound::Slot45(int, int channel, int obstacle)
{
    if (TVoice* voice = FindIn(m_Channels, channel))
        voice->obstacle = obstacle;
}

int CSound::FindStream(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_Streams, [&](const auto& s) { return EqualsNoCase(s.second.name, name); });
    return found == m_Streams.end() ? NoHandle : found->first;
}

// A stream already loaded is returned as it is, whatever the case of its name, and an empty name
// adds none. The name must not be null.
int CSound::LoadStream(const char* name)
{
    if (const int loaded = FindStream(name); loaded != NoHandle || !*name)
        return loaded;
    m_Streams[++m_nLastVoice].name = name;
    return m_nLastVoice;
}

void CSound::PlayStream(int stream, bool loop)
{
    if (TVoice* voice = FindIn(m_Streams, stream))
        Play(*voice, loop);
}

// The handle stays good, but the next PlayStream begins from the full length.
void CSound::StopStream(int stream)
{
    if (TVoice* voice = FindIn(m_Streams, stream))
        voice->playing = false;
}

bool CSound::IsStreamPlaying(int stream)
{
    const TVoice* voice = FindIn(m_Streams, stream);
    return voice && voice->playing;
}

void CSound::SetStreamVolume(int stream, float volume)
{
    if (TVoice* voice = FindIn(m_Streams, stream))
        voice->volume = volume;
}

void CSound::PlayMusic(const char* name, bool loop)
{
    // The whole voice is replaced, so an empty name ends the music that was playing.
    m_Music = {.name = std::string(ViewOf(name))};
    if (!m_Music.name.empty())
        Play(m_Music, loop);
}

void CObstacles::Load(const char* path)
{
    m_sLoaded = path;
    // The built-in kinds go before the file is read, so a missing file leaves the list empty.
    m_Kinds.clear();
    ReadStatements(m_Files, path, [this](const std::string& name, std::istream& words) {
        return !(words >> m_Kinds.emplace_back(name, 1.0f).second).fail();
    });
}

// With three kinds, 0 leads to 1, 1 to 2, and 2 to NoHandle, which ends the walk.
int CObstacles::GetNext(int obstacle)
{
    return GetName(obstacle + 1) ? obstacle + 1 : NoHandle;
}

const char* CObstacles::GetName(int obstacle)
{
    return obstacle >= 0 && obstacle < std::ssize(m_Kinds) ? m_Kinds[obstacle].first.c_str() : nullptr;
}

float CObstacles::GetOcclusion(int obstacle)
{
    // GetName checks the range; an unknown obstacle gives the factor 1, which changes no volume.
    return GetName(obstacle) ? m_Kinds[obstacle].second : 1;
}

} // namespace host
