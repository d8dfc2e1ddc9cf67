/*
 * Builds 3-D transforms: rotation about an axis, scale, translation, and the product of two
 * matrices. Rows are vectors, so a.concatenating(b) applies a first, then b, and translation sits
 * in the fourth row.
 */
#include "platform/view/Geometry.h"

namespace platform {

Transform3D Transform3D::rotation(double radians, double x, double y, double z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    // An axis of length zero has no direction, so the result is the identity.
    if (length == 0)
        return identity();
    // The axis is made unit length before use. As a check, a rotation by π/2 about z gives m12 = 1
    // and m21 = -1, so the row vector (1, 0) becomes (0, 1), as AffineTransform::rotation gives.
    x /= length, y /= length, z /= length;
    const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    Transform3D r;
    r.m11 = t * x * x + c, r.m12 = t * x * y + z * s, r.m13 = t * x * z - y * s;
    r.m21 = t * x * y - z * s, r.m22 = t * y * y + c, r.m23 = t * y * z + x * s;
    r.m31 = t * x * z + y * s, r.m32 = t * y * z - x * s, r.m33 = t * z * z + c;
    return r;
}

Transform3D Transform3D::scale(double sx, double sy, double sz) {
    Transform3D r;
    r.m11 = sx, r.m22 = sy, r.m33 = sz;
    return r;
}

Transform3D Transform3D::translation(double tx, double ty, double tz) {
    Transform3D r;
    r.m41 = tx, r.m42 = ty, r.m43 = tz;
    return r;
}

Transform3D Transform3D::concatenating(const Transform3D& o) const {
    const double a[4][4] = {
        {m11, m12, m13, m14}, {m21, m22, m23, m24}, {m31, m32, m33, m34}, {m41, m42, m43, m44}};
    const double b[4][4] = {{o.m11, o.m12, o.m13, o.m14},
                            {o.m21, o.m22, o.m23, o.m24},
                            {o.m31, o.m32, o.m33, o.m34},
                            {o.m41, o.m42, o.m43, o.m44}};
    double c[4][4] = {};
    // This is the plain row-by-column product c = a·b. With row vectors, that applies this
    // transform before `o`.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return {c[0][0], c[0][1], c[0][2], c[0][3], c[1][0], c[1][1], c[1][2], c[1][3],
            c[2][0], c[2][1], c[2][2], c[2][3], c[3][0], c[3][1], c[3][2], c[3][3]};
}

} // namespace platform
