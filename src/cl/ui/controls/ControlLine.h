#pragma once

#include "cl/ui/controls/Control.h"

/// A level or upright line from ("x", "y") to ("x2", "y2"). "width" and "height" are its thickness in screen pixels.
class CControlLine : public CControl
{
public:
    CControlLine(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    virtual void Draw();
    /// A slanting line comes out upright. The thickness reaches to the right, or down.
    void DrawLine(float x1, float y1, float x2, float y2) const;
};

/// A frame of four lines between two corners.
class CControlBox : public CControlLine
{
public:
    CControlBox(CForm* form, const char* name);

protected:
    void Draw() override;
};
