#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sonara4 {

// One point of a graph: x then y, no unit attached (the axis formats give them meaning).
struct GraphPoint {
    double x = 0.0;
    double y = 0.0;
};

// The point store of one graph, with its extent kept up to date.
//
// A sorted collection keeps its points in ascending x. With duplicates allowed a point whose
// x is already present is put in front of the run of equal x values; without duplicates it
// replaces the old point (that is how a baseline point is overwritten by a data value).
// Positions count from 0 and every access by position is range-checked. Points with a
// non-finite coordinate (NaN, infinity) are refused with -1: they have no place on an axis,
// and letting NaN into a sorted store would break its ordering.
//
// The extent is widened as points come. When a point leaves with recompute set, the extent
// is only marked for a recount, which the next read of the extent does in one pass: a graph
// builder that replaces a point at every step (a baseline overwritten by data values, point
// by point) stays linear instead of recounting all points at every step.
//
// A sorted collection may also hold breaks: x values where its line is cut. No line joins two
// neighbouring points when a break lies after the first and at or before the second, so a
// pause in a measurement shows as a gap without a made-up point in it. Breaks are few (one per
// pause), are kept apart from the points and take no part in the extent.
class CPointsCollection {
public:
    CPointsCollection(bool sorted, bool allowDuplicates);

    // Stores the point and returns its position (-1 for a non-finite point). The extent is
    // widened first; a replaced point's values leave the extent only when recompute is set.
    int AddPoint(double x, double y, bool recompute);
    // Stores the points as AddPoint(x, y, true) would one after another, with the same result
    // point for point: in one pass while they come in ascending x after the last point, and
    // otherwise with one sort and one merge. A history whose clock went back (or whose dates
    // wrapped at a century) then costs n log n instead of moving the store once per point.
    void AddPoints(std::vector<GraphPoint> points);
    // Inserts before `position` (unsorted) or hands over to AddPoint (sorted, or position ==
    // count). -1 when the position is below 0 or above the count. Without recompute the
    // extent is left as it was.
    int InsertPoint(int position, double x, double y, bool recompute);
    // Replaces the point at `position`; a sorted store re-places it by x. -1 if no such point.
    // The old point's values stay in the extent unless the new point replaces another one
    // with recompute set (the extent is then counted over the points as they are).
    int SetPoint(int position, double x, double y, bool recompute);
    // Removes the point at `position`; nothing if there is no such point. Its values leave
    // the extent only when recompute is set.
    void RemovePoint(int position, bool recompute);
    void Clear();
    // Makes room for `count` points, so that a builder that knows how many points come adds
    // them without the store moving.
    void ReservePoints(std::size_t count);
    // Counts the extent over the points now.
    void RecomputeExtent();

    // Cuts the line at x (ignored for a non-finite x, an x already a break, or an unsorted
    // store, whose line follows the storage order).
    void AddBreak(double x);
    // AddBreak for each x, with one sort and merge when they do not come in ascending order.
    void AddBreaks(std::vector<double> xs);
    // The breaks in ascending order.
    const std::vector<double>& Breaks() const { return m_breaks; }
    // Whether the line into the point at `position` from the one before it is cut (false for
    // position 0 and for positions that are not points).
    bool IsCutBefore(int position) const;

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    // The point at `position`, or nullptr when there is none.
    const GraphPoint* GetPoint(int position) const;
    const std::vector<GraphPoint>& Points() const { return m_points; }

    // Lowest and highest y of each run of kYBlock points, in storage order (the last run may be
    // shorter). Drawing a dense graph reads these for the inside of each pixel column instead
    // of every point. Appends keep them up to date; any other change has them built again
    // (one pass) the next time they are asked for.
    struct YRange {
        double low, high;
    };
    static constexpr std::size_t kYBlock = 64;
    const std::vector<YRange>& YBlocks() const;

    // Grows with every change of the points or breaks, so that what is worked out from them
    // (the drawn segments) can be kept until they change.
    std::uint64_t Revision() const { return m_revision; }

    bool IsSorted() const { return m_bSorted; }
    bool AllowsDuplicates() const { return m_bAllowDuplicates; }
    // The extent: lowest and highest x and y (all 0 for an empty store).
    double MinX() const { return SettledExtent().minX; }
    double MaxX() const { return SettledExtent().maxX; }
    double MinY() const { return SettledExtent().minY; }
    double MaxY() const { return SettledExtent().maxY; }

protected:
    std::vector<GraphPoint> m_points;
    std::vector<double> m_breaks;
    bool m_bSorted;
    bool m_bAllowDuplicates;

private:
    struct Extent {
        double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    };
    // The extent, recounted first when a recount is due.
    const Extent& SettledExtent() const;
    // A point left with recompute set: the extent is recounted when it is next read.
    void DueRecount() { m_bRecountDue = true; }
    // Before a change that keeps a leaving point's values in the extent (or does not widen
    // it by a new point), a recount still due is done over the points as they are now, so
    // that it cannot later drop or take in the values this change leaves as they are.
    void SettleBeforeChange() const { (void)SettledExtent(); }
    mutable Extent m_extent;
    mutable bool m_bRecountDue = false;

    void NoteAppend(double y);
    void NoteChange()
    {
        ++m_revision;
        m_bBlocksValid = false;
    }
    std::uint64_t m_revision = 0;
    mutable std::vector<YRange> m_yBlocks;
    mutable bool m_bBlocksValid = true;

    bool ValidPosition(int position) const { return position >= 0 && position < GetPointCount(); }
    void WidenExtent(double x, double y);
    int InsertAt(std::size_t position, double x, double y);
    void MergePoints(std::vector<GraphPoint> points);
};

}  // namespace sonara4
