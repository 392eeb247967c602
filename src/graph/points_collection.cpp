#include "graph/points_collection.h"

#include <algorithm>
#include <cmath>

namespace sonara4 {

namespace {
bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }
}  // namespace

CPointsCollection::CPointsCollection(bool sorted, bool allowDuplicates)
    : m_bSorted(sorted), m_bAllowDuplicates(allowDuplicates)
{
}

void CPointsCollection::WidenExtent(double x, double y)
{
    Extent& e = m_extent;
    if (m_points.empty()) {
        e = {x, x, y, y};
        return;
    }
    e.maxX = std::max(e.maxX, x);
    e.minX = std::min(e.minX, x);
    e.maxY = std::max(e.maxY, y);
    e.minY = std::min(e.minY, y);
}

void CPointsCollection::NoteAppend(double y)
{
    ++m_revision;
    if (!m_bBlocksValid) return;
    if ((m_points.size() - 1) % kYBlock == 0) {
        m_yBlocks.push_back({y, y});
        return;
    }
    YRange& last = m_yBlocks.back();
    last.low = std::min(last.low, y);
    last.high = std::max(last.high, y);
}

const std::vector<CPointsCollection::YRange>& CPointsCollection::YBlocks() const
{
    if (m_bBlocksValid) return m_yBlocks;
    m_yBlocks.clear();
    m_yBlocks.reserve(m_points.size() / kYBlock + 1);
    for (std::size_t i = 0; i < m_points.size(); i += kYBlock) {
        YRange r{m_points[i].y, m_points[i].y};
        const std::size_t end = std::min(i + kYBlock, m_points.size());
        for (std::size_t j = i + 1; j < end; ++j) {
            r.low = std::min(r.low, m_points[j].y);
            r.high = std::max(r.high, m_points[j].y);
        }
        m_yBlocks.push_back(r);
    }
    m_bBlocksValid = true;
    return m_yBlocks;
}

int CPointsCollection::InsertAt(std::size_t position, double x, double y)
{
    const bool append = position == m_points.size();
    if (!append) NoteChange();
    m_points.insert(m_points.begin() + static_cast<std::ptrdiff_t>(position), GraphPoint{x, y});
    if (append) NoteAppend(y);
    return static_cast<int>(position);
}

int CPointsCollection::AddPoint(double x, double y, bool recompute)
{
    if (!Finite(x, y)) return -1;
    if (!recompute) SettleBeforeChange();
    WidenExtent(x, y);
    const std::size_t count = m_points.size();
    if (!m_bSorted || count == 0 || x > m_points.back().x) return InsertAt(count, x, y);
    if (x < m_points.front().x) return InsertAt(0, x, y);
    // The first point whose x is not below the new x: either an equal x or the insertion place.
    const auto it = std::lower_bound(m_points.begin(), m_points.end(), x,
                                     [](const GraphPoint& p, double value) { return p.x < value; });
    const auto position = static_cast<std::size_t>(it - m_points.begin());
    if (it->x == x && !m_bAllowDuplicates) {
        *it = GraphPoint{x, y};
        NoteChange();
        if (recompute) DueRecount();
    } else {
        InsertAt(position, x, y);
    }
    return static_cast<int>(position);
}

void CPointsCollection::AddPoints(std::vector<GraphPoint> points)
{
    std::erase_if(points, [](const GraphPoint& p) { return !Finite(p.x, p.y); });
    if (points.empty()) return;
    // The leading run in ascending x after the last point goes at the end, as AddPoint would
    // put it; the rest is merged in.
    std::size_t run = points.size();
    if (m_bSorted) {
        if (!m_points.empty() && !(points.front().x > m_points.back().x)) {
            run = 0;
        } else {
            const auto notAscending = [](const GraphPoint& a, const GraphPoint& b) { return !(a.x < b.x); };
            const auto last = std::adjacent_find(points.begin(), points.end(), notAscending);
            if (last != points.end()) run = static_cast<std::size_t>(last - points.begin()) + 1;
        }
    }
    std::vector<GraphPoint> rest(points.begin() + static_cast<std::ptrdiff_t>(run), points.end());
    points.resize(run);
    if (m_points.empty()) {
        // A new store takes the builder's vector itself, so that the points are never held twice.
        m_points = std::move(points);
        m_extent = {m_points.front().x, m_points.front().x, m_points.front().y, m_points.front().y};
        for (const GraphPoint& p : m_points) WidenExtent(p.x, p.y);
        // The y blocks are made now, as appends would have kept them, not at the first paint.
        NoteChange();
        (void)YBlocks();
    } else {
        m_points.reserve(m_points.size() + run);
        for (const GraphPoint& p : points) {
            WidenExtent(p.x, p.y);
            InsertAt(m_points.size(), p.x, p.y);
        }
    }
    if (!rest.empty()) MergePoints(std::move(rest));
}

void CPointsCollection::MergePoints(std::vector<GraphPoint> points)
{
    // Added one after another, a later point of equal x lands in front of the earlier ones, or
    // replaces them in a store without duplicates: order by x with the latest first.
    std::reverse(points.begin(), points.end());
    std::stable_sort(points.begin(), points.end(), [](const GraphPoint& a, const GraphPoint& b) { return a.x < b.x; });
    bool replaced = false;
    std::size_t matches = 0;
    if (!m_bAllowDuplicates) {
        const auto end = std::unique(points.begin(), points.end(),
                                     [](const GraphPoint& a, const GraphPoint& b) { return a.x == b.x; });
        replaced = end != points.end();
        points.erase(end, points.end());
        // Points whose x the store holds already replace the point there.
        auto old = m_points.cbegin();
        for (const GraphPoint& p : points) {
            old = std::lower_bound(old, m_points.cend(), p.x, [](const GraphPoint& q, double x) { return q.x < x; });
            if (old != m_points.cend() && old->x == p.x) ++matches;
        }
        replaced = replaced || matches > 0;
    }
    // The store is not empty here, so each point only widens the extent.
    for (const GraphPoint& p : points) WidenExtent(p.x, p.y);
    // Merged from the back in place, so that the store is never held twice.
    std::size_t kept = m_points.size();
    std::size_t added = points.size();
    std::size_t write = kept + added - matches;
    m_points.resize(write);
    while (added > 0) {
        const GraphPoint& p = points[added - 1];
        if (kept > 0 && (m_points[kept - 1].x > p.x || (m_bAllowDuplicates && m_points[kept - 1].x == p.x))) {
            m_points[--write] = m_points[--kept];
            continue;
        }
        if (kept > 0 && m_points[kept - 1].x == p.x) --kept;  // replaced
        m_points[--write] = p;
        --added;
    }
    NoteChange();
    if (replaced) DueRecount();
}

int CPointsCollection::InsertPoint(int position, double x, double y, bool recompute)
{
    if (position < 0 || position > GetPointCount()) return -1;
    if (position == GetPointCount() || m_bSorted) return AddPoint(x, y, recompute);
    if (!Finite(x, y)) return -1;
    if (recompute)
        DueRecount();
    else
        SettleBeforeChange();
    InsertAt(static_cast<std::size_t>(position), x, y);
    return position;
}

int CPointsCollection::SetPoint(int position, double x, double y, bool recompute)
{
    if (!ValidPosition(position) || !Finite(x, y)) return -1;
    SettleBeforeChange();
    m_points.erase(m_points.begin() + position);
    NoteChange();
    if (m_bSorted) return AddPoint(x, y, recompute);
    return InsertPoint(position, x, y, recompute);
}

void CPointsCollection::RemovePoint(int position, bool recompute)
{
    if (!ValidPosition(position)) return;
    if (recompute)
        DueRecount();
    else
        SettleBeforeChange();
    m_points.erase(m_points.begin() + position);
    NoteChange();
}

void CPointsCollection::Clear()
{
    ++m_revision;
    m_points.clear();
    m_breaks.clear();
    m_yBlocks.clear();
    m_bBlocksValid = true;
    m_extent = {};
    m_bRecountDue = false;
}

void CPointsCollection::ReservePoints(std::size_t count)
{
    m_points.reserve(count);
    m_yBlocks.reserve(count / kYBlock + 1);
}

void CPointsCollection::RecomputeExtent()
{
    DueRecount();
    SettledExtent();
}

const CPointsCollection::Extent& CPointsCollection::SettledExtent() const
{
    if (!m_bRecountDue) return m_extent;
    m_bRecountDue = false;
    Extent& e = m_extent;
    if (m_points.empty()) {
        e = {};
        return e;
    }
    e = {m_points.front().x, m_points.front().x, m_points.front().y, m_points.front().y};
    for (const GraphPoint& p : m_points) {
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

void CPointsCollection::AddBreak(double x)
{
    if (!m_bSorted || !std::isfinite(x)) return;
    ++m_revision;
    // A builder adds its breaks in order of x: each one goes at the end.
    if (m_breaks.empty() || x > m_breaks.back()) {
        m_breaks.push_back(x);
        return;
    }
    const auto at = std::lower_bound(m_breaks.begin(), m_breaks.end(), x);
    if (at == m_breaks.end() || *at != x) m_breaks.insert(at, x);
}

void CPointsCollection::AddBreaks(std::vector<double> xs)
{
    if (!m_bSorted) return;
    ++m_revision;
    std::erase_if(xs, [](double x) { return !std::isfinite(x); });
    // A store without breaks takes the builder's vector itself.
    if (m_breaks.empty())
        m_breaks = std::move(xs);
    else
        m_breaks.insert(m_breaks.end(), xs.begin(), xs.end());
    // Only what follows the leading ascending run is sorted, then merged in.
    const auto sortedEnd = std::is_sorted_until(m_breaks.begin(), m_breaks.end());
    if (sortedEnd != m_breaks.end()) {
        std::sort(sortedEnd, m_breaks.end());
        std::inplace_merge(m_breaks.begin(), sortedEnd, m_breaks.end());
    }
    m_breaks.erase(std::unique(m_breaks.begin(), m_breaks.end()), m_breaks.end());
}

bool CPointsCollection::IsCutBefore(int position) const
{
    if (position <= 0 || !ValidPosition(position) || m_breaks.empty()) return false;
    const double from = m_points[static_cast<std::size_t>(position) - 1].x;
    const double to = m_points[static_cast<std::size_t>(position)].x;
    const auto next = std::upper_bound(m_breaks.begin(), m_breaks.end(), from);
    return next != m_breaks.end() && *next <= to;
}

const GraphPoint* CPointsCollection::GetPoint(int position) const
{
    return ValidPosition(position) ? &m_points[static_cast<std::size_t>(position)] : nullptr;
}

}  // namespace sonara4
