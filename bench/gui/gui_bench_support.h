#pragma once

#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_timing.h"

// Helpers of the desktop program's timed tools: the median of a few runs, a watcher of
// paint events and the start-up files the program reads from its working folder.
namespace sonara4::bench {

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0) return 0.0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Calls onPaint for every paint event that reaches a watched object for which accepts is
// true (before the widget paints itself).
class PaintWatcher : public QObject {
public:
    PaintWatcher(std::function<bool(QObject*)> accepts, std::function<void()> onPaint)
        : m_accepts(std::move(accepts)), m_onPaint(std::move(onPaint))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_accepts(watched)) m_onPaint();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QObject*)> m_accepts;
    std::function<void()> m_onPaint;
};

// Sonara4.ini and a complete port.ini, so that start-up shows no message.
inline void WriteStartFiles(const std::filesystem::path& dir)
{
    WriteBytes((dir / "Sonara4.ini").string(), "HANDBOOK=handbook.pdf\n");
    WriteBytes((dir / "port.ini").string(),
               "AUTODETECT=0\nCOM= COM1\nBAUDRATE= 9600\nPARITY= N\nNUMBIT= 8\nBITSTOP= 1\nFLOW_CTRL= H\n");
}

}  // namespace sonara4::bench
