#pragma once

#include "cl/ui/base/MenuKeys.h"
#include "shared/templates/StaticString.h"

#include <cstdint>

/// Every kind looks and closes alike.
enum class EMBType
{
    Ok,
};

/// A notice in the middle of the screen that takes the input from the form until it is dismissed.
class CMsgBox
{
public:
    CMsgBox(EMBType kind, const char16_t* title, const char16_t* text);
    ~CMsgBox();
    CMsgBox(const CMsgBox&) = delete;
    CMsgBox& operator=(const CMsgBox&) = delete;

    void SetKeys(TMenuKeys previous, TMenuKeys current) { m_Keys = {previous, current}; }
    /// When the box is dismissed it has the form manager delete it.
    void Think();
    void Draw();

    EMBType GetKind() const { return m_Kind; }
    const char16_t* GetTitle() const { return m_Title.c_str(); }
    const char16_t* GetText() const { return m_Text.c_str(); }

private:
    struct TArea
    {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    void WrapText();
    void DrawOk();

    EMBType m_Kind;
    CStaticString<128, char16_t> m_Title;
    CStaticString<128, char16_t> m_Text;
    TKeyState m_Keys;
    int32_t m_nTexture;
    float m_fWidth = 0;
    float m_fHeight = 0;
    float m_fTitleHeight = 0;
    float m_fTextHeight = 0;
    /// Where "OK" was last drawn.
    TArea m_OkArea;
    bool m_bOverOk = false;
};
