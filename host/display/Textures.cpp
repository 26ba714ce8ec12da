/*
 * Supplies the textures and materials that the drawing code binds, making each on first request
 * and keeping it in a map for later ones. A handle's picture comes from a file if one can be
 * decoded, and is otherwise painted from the asset's description. Both ways end in `Upload`, which
 * needs a current OpenGL context, as does the constructor. `Use` then sets the material's texture,
 * gain and blending for the next draw.
 */
#include "host/display/Textures.h"

#include "host/display/Paint.h"
#include "host/services/Engine.h"
#include "shared/system/ByteReader.h"
#include "shared/system/Text.h"

#include <stb/stb_image.h>

namespace host
{
namespace
{

/// To an effect, mid grey means "as painted".
constexpr float EffectGain = 2;

// Leaves the new texture bound. Four bytes a pixel keep the rows on OpenGL's default alignment at
// any width.
GLuint Upload(int width, int height, GLenum format, const void* pixels)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
    return texture;
}

GLuint Upload(const TImage& image)
{
    // Painted pixels have blue first, while the decoder's have red first.
    return Upload(image.width, image.height, GL_BGRA, image.pixels.data());
}

/// The decoder refuses a true-colour bitmap with a gap behind its headers, such as the toolkit makes of its cursors.
void CloseBitmapGap(std::string& file)
{
    constexpr size_t PixelsOffsetAt = 10, BitsPerPixelAt = 28;
    constexpr uint32_t HeadersSize = 54, Gap = 4;
    // The size check covers both header reads below and the bytes that are erased.
    if (!file.starts_with("BM") || file.size() < HeadersSize + Gap)
        return;

    std::byte* const bytes = reinterpret_cast<std::byte*>(file.data());
    // Pixels at 58 instead of 54 give the gap away. Below 24 bits a palette may follow the
    // headers, and those bytes must stay.
    if (LoadLittleEndian<uint32_t>(bytes + PixelsOffsetAt) == HeadersSize + Gap &&
        LoadLittleEndian<uint16_t>(bytes + BitsPerPixelAt) >= 24)
    {
        // The offset must shrink along with the file, or it would point 4 bytes into the pixels.
        StoreLittleEndian(bytes + PixelsOffsetAt, HeadersSize);
        file.erase(HeadersSize, Gap);
    }
}

/// 0 when it is no picture.
GLuint Decode(std::string file)
{
    CloseBitmapGap(file);
    int width = 0;
    int height = 0;
    // Four channels are asked for whatever the file holds, to match the format given to `Upload`.
    // The pixels are freed on return, after OpenGL has copied them.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                              &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    return pixels ? Upload(width, height, GL_RGBA, pixels.get()) : 0;
}

/// 0 when no file of that name holds a picture.
GLuint LoadFile(const CFiles& files, const std::string& name)
{
    // A name may carry the extension of the engine's own format, in which the demo has no files.
    const std::string stem = name.ends_with(".xrs") ? Str_StripOffExtension(name) : name;
    // The first extension whose file decodes wins; a file that is there but cannot be decoded does
    // not end the search. The empty one comes last and tries the stem itself, which serves names
    // that already end in, say, ".tga".
    for (const char* extension : {".png", ".tga", ".bmp", ".jpg", ""})
    {
        const std::optional<std::string> file = files.ReadWhole(stem + extension);
        if (const GLuint texture = file ? Decode(*file) : 0)
            return texture;
    }
    return 0;
}

bool IsFlame(EShape shape, EBlend blend)
{
    return shape == EShape::Puff && blend == EBlend::Add;
}

template <class Key, class Value, class Make>
Value FindOrMake(std::map<Key, Value>& known, Key key, Make make)
{
    // `make` runs only for a new key, and its result is kept for good: a handle that fell back to
    // a painted picture does not look for its file again.
    const Value* value = FindIn(known, key);
    return value ? *value : known.emplace(key, make()).first->second;
}

} // namespace

CTextures::CTextures(const CEngine& engine)
    : m_Engine(engine), m_hWhite(Upload(PaintShape({}))), m_hNoise(Upload(PaintNoise()))
{
}

TMaterial CTextures::Get(int handle)
{
    const CDraw2D::TTexture* texture = m_Engine.draw2D.GetTexture(handle);
    if (!texture)
        return {m_hWhite};

    return FindOrMake(m_Materials, handle, [&]() -> TMaterial {
        const TTextureAsset& asset = *texture->asset;
        if (const GLuint loaded = LoadFile(m_Engine.files, texture->name))
            return {loaded, asset.blend};
        // Painted effects are drawn at double strength, so a texel of 0.5 gives 0.5 * 2 = 1 and
        // leaves the vertex colour as it is. Solid shapes and loaded files keep a gain of 1.
        return {Upload(PaintShape(asset)), asset.blend, asset.shape == EShape::Solid ? 1 : EffectGain,
                IsFlame(asset.shape, asset.blend)};
    });
}

TMaterial CTextures::GetShape(EShape shape, EBlend blend)
{
    // Only the shape decides the pixels, so one texture serves every blend; the rest of the
    // material is put together anew for each call.
    return {FindOrMake(m_Shapes, shape, [&] { return Upload(PaintShape({shape})); }), blend, 1, IsFlame(shape, blend)};
}

GLuint CTextures::GetSurface(ESurface surface)
{
    return FindOrMake(m_Surfaces, surface, [&] { return Upload(PaintSurface(surface)); });
}

void Use(const TMaterial& material)
{
    glBindTexture(GL_TEXTURE_2D, material.texture);
    // The RGB scale works only in combine mode, whose default is to multiply texture and colour.
    // OpenGL accepts no scales but 1, 2 and 4, which limits `gain`.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvf(GL_TEXTURE_ENV, GL_RGB_SCALE, material.gain);
    SetBlend(material.blend);
}

} // namespace host
