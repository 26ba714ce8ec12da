#pragma once

// A sound sample's definition as the engine reads it: the format line "XSAMPLE 1.0", a block of keyed values and
// the sample's waves. LF line ends; numbers with a full stop whatever the locale.

#include <cstdint>
#include <string>
#include <string_view>

class IArdexSoundInfo;

/// A sample's playback parameters. The two flags are carried from the engine back to it and are not written.
struct TXSA_InfoStruct
{
    float MaxDist = 0;
    float MinDist = 0;
    float MonoDist = 0;
    float EAXFactor = 0;
    float Volume = 0;
    uint8_t m_bLooped = 0;
    uint8_t m_b3D = 0;
};

/// Takes a volume within the engine's range, from silence at 0 to full at 1; -1 for any other, which leaves the
/// record's volume as it was and says why on the console.
int SetSampleVolume(TXSA_InfoStruct& record, float volume);
/// Take a distance that keeps the minimum at or below the maximum, and is not negative; -1 for any other, which leaves
/// the record as it was and says why on the console.
int SetSampleMinDist(TXSA_InfoStruct& record, float distance);
int SetSampleMaxDist(TXSA_InfoStruct& record, float distance);

/// Whether the name can stand for a sample file of the game's folders, as the engine finds it, on every build:
/// relative, and each of its folders and the file itself a plain name (no drive, no way up, no wildcard, no device).
/// Either slash separates.
bool IsSampleFileName(std::string_view path);

/// The file's text for the record, with the waves that the sample names (null names are left out).
std::string XSAText(const TXSA_InfoStruct& record, IArdexSoundInfo& waves);
