#pragma once

#include "host/services/Names.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Mat3.h"

#include <cstdint>
#include <vector>

namespace host
{

enum class EBlend
{
    Alpha,
    Add,
    Multiply,
    Veil, ///< alpha is how much of the picture shows through; the colour is added
};

/// What is painted for a texture that has no file.
enum class EShape
{
    Solid,
    Glow,
    Puff,
    Ring,
    Streak,
    Splat,
    Hole,
};

struct TTextureAsset
{
    EShape shape = EShape::Solid;
    uint32_t tint = 0xFFFFFFFF;
    EBlend blend = EBlend::Alpha;
    bool missing = false; ///< loading it fails
};

/// How a particle model behaves. Times are in seconds.
struct TEmitter
{
    static constexpr float BurstTime = 0.25f;

    bool looping = false; ///< emits until told to play out, not just for `BurstTime`
    float puffLife = 0;   ///< 0 for a model that is a mesh
    float puffSize = 0;
    float speed = 0;
    float lift = 0; ///< upward acceleration
};

struct TModelTag
{
    std::string name;
    XVec3 position; ///< in the model's frame
    XMat3 axes = XMat3_Identity;
};

struct TAnimCommand
{
    int animation = 0;
    float frame = 0;
    std::string text;
};

/// What a model's box is shown as.
enum class EForm
{
    Box,
    Crate,
    Lump,
    Shell,
    Barrel,
    Machine,
    Medkit,
    Vest,
    Key,
    Helmet,
    Figure,
    Pistol,
    Rifle,
    Launcher,
};

constexpr XBBox CharacterBounds{{-250, 0, -300}, {250, 1800, 300}};
constexpr XBBox WeaponBounds{{-100, -50, -25}, {600, 50, 25}};

/// A model is a box, or a source of puffs.
struct TModelAsset
{
    bool IsParticles() const { return emitter.puffLife > 0; }

    std::string name;
    XBBox bounds;
    uint32_t tint = 0xFFFFFFFF;
    EBlend blend = EBlend::Alpha;
    TEmitter emitter;
    EForm form = EForm::Box;
    int surfaceFlags = 0;
    std::vector<TModelTag> tags;
    TNameMap<std::string> slotItems;
    std::vector<TAnimCommand> animCommands;
};

struct TSoundAsset
{
    float length = 1; ///< seconds
    bool looping = false;
};

/// The stand-in for the game's art: what a texture, model or sound is like follows from its name.
/// Entries are made on first use and last, so a level or a test may adjust them.
class CAssets
{
public:
    TTextureAsset& Texture(std::string_view name);
    TModelAsset& Model(std::string_view name);
    TSoundAsset& Sound(std::string_view name);

private:
    TNameMap<TTextureAsset> m_Textures;
    TNameMap<TModelAsset> m_Models;
    TNameMap<TSoundAsset> m_Sounds;
};

} // namespace host
