/*
 * Parses colours and does the plane geometry of rectangles and affine transforms, giving a default
 * or empty value where there is no proper result.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cstring>
#include <numbers>

namespace engine {

Color Color::fromHex(const char* hex) {
    if (!hex || hex[0] != '#') return {};
    const std::size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return {};
    auto nibble = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < n / 2; ++i) {
        const int hi = nibble(hex[1 + 2 * i]), lo = nibble(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        // #FF8000 gives 1, 128/255 (about 0.5) and 0; with six digits alpha stays 1.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Rect Rect::intersect(const Rect& o) const {
    const float l = std::max(left(), o.left()), r = std::min(right(), o.right());
    const float b = std::max(bottom(), o.bottom()), t = std::min(top(), o.top());
    // Rectangles that only touch do not overlap: spans 0 to 4 and 4 to 9 give l = r = 4.
    if (r <= l || t <= b) return {{l, b}, {0, 0}};
    return {{(l + r) / 2, (b + t) / 2}, {r - l, t - b}};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift goes through the inverted linear part: x' = 2x + 6 has ia = 0.5 and shift -(0.5 *
    // 6) = -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine::rotationDegrees() const {
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

Vec2 Affine::scale() const {
    // These are lengths of the transformed unit axes, so mirroring does not show in the sign.
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

} // namespace engine
