#pragma once

// A sound sample's definition as the engine reads it: the format line "XSAMPLE 1.0", a block of keyed values and
// the sample's waves. LF line ends; numbers with a full stop whatever the locale.

#include <cstdint>
#include <string>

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
/// record's volume as it was.
int SetSampleVolume(TXSA_InfoStruct& record, float volume);

/// The file's text for the record, with the waves that the sample names (null names are left out).
std::string XSAText(const TXSA_InfoStruct& record, IArdexSoundInfo& waves);
