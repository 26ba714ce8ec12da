/*
 * Gives the exported members their definitions outside the header.
 */
#include "shared/xmath/Viewer.h"

XViewer::XViewer() = default;
XViewer::XViewer(const XViewer& other) = default;
XViewer& XViewer::operator=(const XViewer& other) = default;

int XViewer::GetClassID() const
{
    return ClassID;
}
