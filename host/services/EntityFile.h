#pragma once

#include "shared/xmath/BBox.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The level editor's entity file: the entities made in the editor, and what it changed of the level's own, one block
// of `key value` lines an entity. docs/host.md gives the format.

namespace host
{

/// What the editor exchanges with the world object of one entity; a value not given stays as it is.
struct TEntityValues
{
    std::optional<std::string> name;
    std::optional<XVec3> origin;
    std::optional<XVec3> angles;
    std::optional<XBBox> box; ///< in the world
    std::optional<std::string> sm;
    std::optional<float> hitPoints;
    std::optional<bool> active;
    std::optional<std::string> sample; ///< a sound's, by the name of its file; empty for none
    std::optional<int32_t> triggerType;
    std::optional<float> damage;
    std::optional<float> period;
    std::optional<int32_t> effect;
    std::optional<std::string> soundTrack;
    std::optional<int32_t> objectMask;
};

/// One entity of the file.
struct TEntityRecord
{
    enum class EKind
    {
        Made,      ///< in the editor, of `type`
        Changed,   ///< one of the level's own, by its key
        Destroyed, ///< one of the level's own, by its key
    };

    EKind kind = EKind::Made;
    std::string type;
    /// The key of one of the level's own: its name in the level's file, or its number where it has none.
    std::string levelName;
    int32_t number = 0;
    TEntityValues values;
    /// Where it was read: its first line, counted from 1, and its lines as they stand.
    int line = 0;
    std::string text;
};

/// Lines that did not read, kept as they stand.
struct TUnreadLines
{
    int line = 0; ///< the first, counted from 1
    std::string text;
};

struct TEntityFileProblem
{
    int line = 0;
    std::string reason;
};

struct TEntityFile
{
    std::vector<TEntityRecord> records;
    /// A block with a line that does not read is kept whole, and none of it is read.
    std::vector<TUnreadLines> unread;
    std::vector<TEntityFileProblem> problems;
};

/// Reads what it can, today's blocks and the one-line entities of earlier saves (`sound "hum" 1.5 2 -3 0`).
TEntityFile ReadEntityFile(std::string_view text);
/// The records, then the unread lines as they stand; nothing for neither.
std::string WriteEntityFile(std::span<const TEntityRecord> records, std::span<const TUnreadLines> unread);

} // namespace host
