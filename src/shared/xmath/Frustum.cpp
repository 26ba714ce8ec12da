/*
 * Defines the defaulted members out of line, giving the exported declarations their definitions.
 */
#include "shared/xmath/Frustum.h"

XFrustum::XFrustum() = default;
XFrustum::XFrustum(const XFrustum& other) = default;
XFrustum& XFrustum::operator=(const XFrustum& other) = default;
