/*
 * Checks edits to a sound sample's playback record and turns the record into the sample file's
 * text. The setters refuse a bad value before touching the record, so a caller may go on with it
 * after -1. Nothing here opens a file: the text is returned, and the path check is a separate
 * call.
 */
#include "cl/Tulle/GameEditor/LevelEditor/XSAFile.h"

#include "shared/engine/Sound.h"
#include "shared/system/FileNames.h"
#include "shared/system/Format.h"
#include "shared/system/Print.h"

bool IsSampleFileName(std::string_view path)
{
    for (;;)
    {
        const size_t end = path.find_first_of("/\\");
        if (!IsPlainFileName(path.substr(0, end)))
            return false;
        // The last part must leave here: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would never end. For "ambient/wind.xsa" the parts tested are "ambient", then
        // "wind.xsa".
        if (end == path.npos)
            return true;
        path.remove_prefix(end + 1);
    }
}

int SetSampleVolume(TXSA_InfoStruct& record, float volume)
{
    constexpr float Silent = 0;
    constexpr float Full = 1;
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(volume >= Silent && volume <= Full))
    {
        ConPrintf("Volume %f is not taken: a volume lies from 0 to 1; it stays %f", volume, record.Volume);
        return -1;
    }
    record.Volume = volume;
    return 0;
}

int SetSampleMinDist(TXSA_InfoStruct& record, float distance)
{
    // The two distances check each other, so order matters: to go from 10–50 to 100–200 the
    // maximum is set first, since a minimum of 100 is refused while MaxDist is 50. In a fresh
    // record both are 0, and only 0 passes here.
    if (!(distance >= 0 && distance <= record.MaxDist))
    {
        ConPrintf("MinDist %f is not taken: it lies from 0 to MaxDist, %f; it stays %f", distance, record.MaxDist,
                  record.MinDist);
        return -1;
    }
    record.MinDist = distance;
    return 0;
}

int SetSampleMaxDist(TXSA_InfoStruct& record, float distance)
{
    if (!(distance >= 0 && distance >= record.MinDist))
    {
        ConPrintf("MaxDist %f is not taken: it is no less than MinDist, %f; it stays %f", distance, record.MinDist,
                  record.MaxDist);
        return -1;
    }
    record.MaxDist = distance;
    return 0;
}

std::string XSAText(const TXSA_InfoStruct& record, IArdexSoundInfo& waves)
{
    std::string text = "XSAMPLE 1.0\n{\t//\tReSaved by Tulle editor v-1.-1\n\n";
    const std::pair<const char*, float> values[] = {
        {"min_dist", record.MinDist}, {"max_dist", record.MaxDist},     {"mono_dist", record.MonoDist},
        {"vol", record.Volume},       {"eax_factor", record.EAXFactor},
    };
    // Keys are padded to 20 columns, so "vol" is followed by 17 spaces and the values line up.
    for (const auto& [key, value] : values)
        text += Va("\t%-20s%f\n", key, value);
    text += "\n\n";
    for (int index = 0; index < waves.GetWaveCount(); ++index)
    {
        // Appended, not formatted: a formatted line is cut at the formatter's buffer, and would lose its quote.
        if (const char* wave = waves.GetWaveName(index))
            text.append("\twave\t\t\"").append(wave).append("\"\n");
    }
    text += "}\n\n";
    return text;
}
