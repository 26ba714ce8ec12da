#pragma once

#include "shared/templates/SmartStr.h"

#include <string_view>

/// The toolkit's text, in the ANSI code page.
using XStr = TSmartStr<255>;

/// A path, with either kind of slash.
class CFileName : public XStr
{
public:
    using XStr::XStr;
    using XStr::operator=;

    /// What precedes the last slash; empty when there is none.
    std::string_view GetFolder() const;
    /// What follows the last slash.
    std::string_view GetName(bool withExtension) const;
    /// Whether the name has a dot of its own. One that opens the whole path does not count.
    bool HasExtension() const;
    /// Cuts the path at its first dot, unless that belongs to a folder.
    void CutAtFirstDot();

    /// Whether the name fits the mask of literal characters, '*' and '?', in any case of ASCII letters. The mask need
    /// fit only the start of the name, a '?' right after a '*' stands for nothing, and a mask longer than the name
    /// fits none. Both are consumed from the front as the match goes.
    static bool MaskCompare(XStr& mask, XStr& name);
};

/// A type of its own, so that the property editors offer an image browser for it.
class CImageFileName : public CFileName
{
public:
    using CFileName::CFileName;
    using CFileName::operator=;
};
