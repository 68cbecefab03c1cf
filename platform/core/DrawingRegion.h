#pragma once
// A clip region in device pixels: a set of disjoint rectangles. Excluding a rectangle from a
// rectangle leaves up to four pieces, so a region is not always one rectangle.

#include <span>
#include <vector>

#include "platform/core/DrawingFlags.h"
#include "platform/core/Geometry.h"

namespace platform {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);

    void IntersectRect(const Rect& rect);
    void ExcludeRect(const Rect& rect);

    bool IsEmpty() const { return count_ == 0; }
    bool Contains(Point p) const;
    // Whether any part of the rectangle lies inside.
    bool Meets(const Rect& rect) const;
    // The smallest rectangle holding the region ({0,0,0,0} when empty).
    Rect Bounds() const;
    ClipKind Kind() const;
    // The disjoint pieces, in no particular order.
    std::span<const Rect> Rects() const {
        return count_ <= 1 ? std::span<const Rect>(&one_, count_) : std::span<const Rect>(many_);
    }
    // The pieces of a rectangle that lie inside the region.
    std::vector<Rect> Clip(const Rect& rect) const;

    friend bool operator==(const Region& a, const Region& b);

private:
    // Takes the pieces an operation left, joined where they share an edge.
    void Assign(std::vector<Rect> pieces);

    // A clip is nearly always one rectangle (a paint's invalid part, a drawing's own area): it is
    // held in place, without an allocation; more pieces live in the vector.
    Rect one_{};
    std::size_t count_ = 0;
    std::vector<Rect> many_;  // the pieces when there are two or more, else empty
};

// Cuts the segment to the box's pixels (Liang-Barsky); false when nothing of it lies inside.
bool CutLineToBox(double& x0, double& y0, double& x1, double& y1, const Rect& box);

}  // namespace platform
