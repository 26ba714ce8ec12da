#pragma once

#include "Tulle/RendererWrapper/Image.h"
#include "shared/engine/Types.h"

/// Holds one load of an engine texture, or none.
class CTextureHandle
{
public:
    CTextureHandle() = default;
    explicit CTextureHandle(const char* name) { Load(name); }
    CTextureHandle(const CTextureHandle&) = delete;
    CTextureHandle& operator=(const CTextureHandle&) = delete;
    ~CTextureHandle() { Free(); }

    void Load(const char* name);
    void Free();
    bool IsLoaded() const { return m_hTexture != NoHandle; }
    int Get() const { return m_hTexture; }

private:
    int m_hTexture = NoHandle;
};

/// A toolkit image whose pixels are an engine texture.
class CCustomImage final : public CImage
{
public:
    using CImage::CImage;

    bool Loaded() const override { return m_Texture.IsLoaded(); }
    int ValidateFile(const char* name) override;
    int GetTexture() const { return m_Texture.Get(); }

private:
    /// A picture that cannot be loaded is a run error.
    void LoadImageA() override;
    void UnLoadImage() override { m_Texture.Free(); }

    CTextureHandle m_Texture;
};
