#pragma once

#include "shared/engine/World.h"
#include "shared/xmath/BBox.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The level editor's entity file: the entities made in the editor, and what it changed of the level's own, one block
// of `key value` lines an entity. docs/host.md gives the format.

namespace host
{

/// The longest name, model or sound track that an entity holds, in bytes, as the engine's fixed fields hold them.
constexpr size_t MaxEntityTextLength = 127;

/// The text cut to `MaxEntityTextLength` bytes; a text of UTF-8 is cut before the character that does not fit whole.
std::string CutToFit(std::string_view text);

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
    /// The blank lines just before it, as they stand.
    std::string blanksBefore;
    /// The line of each key that it gives.
    std::vector<std::pair<std::string_view, int>> keyLines;

    /// The line of the key in the file; nothing when the record does not give it.
    std::optional<int> GivenIn(std::string_view key) const;
};

/// Lines that did not read, kept as they stand.
struct TUnreadLines
{
    int line = 0; ///< the first, counted from 1
    std::string text;
    /// The blank lines just before them, as they stand; written again before them.
    std::string blanksBefore;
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
    /// Something was taken otherwise than it stood (a text cut to fit, a NUL left out of the lines kept): the next
    /// file would not hold those bytes, so the old file is to be kept beside it.
    bool altered = false;
};

/// Reads what it can, today's blocks and the one-line entities of earlier saves (`sound "hum" 1.5 2 -3 0`).
TEntityFile ReadEntityFile(std::string_view text);
/// The records, then the unread lines as they stand; nothing for neither.
std::string WriteEntityFile(std::span<const TEntityRecord> records, std::span<const TUnreadLines> unread);
/// The first key that the record gives and an entity of the type has not (a light's `sample`), with its line; nothing
/// when every key applies.
std::optional<std::pair<std::string_view, int>> ForeignKey(const TEntityRecord& record, TEntityType type);

} // namespace host
