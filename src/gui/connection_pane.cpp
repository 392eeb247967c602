#include "gui/connection_pane.h"

#include <algorithm>

namespace sonara4 {
namespace {

constexpr int kMinimumWidth = 160;
constexpr int kTextMargin = 10;

}  // namespace

ConnectionPane::ConnectionPane(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("connectionPane"));
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    SetState(LinkStatus::Disconnected, QString::fromStdString(StatusPaneText(LinkStatus::Disconnected)));
}

QColor ConnectionPane::Background() const
{
    switch (m_status) {
    case LinkStatus::Connected: return QColor(0, 255, 0);
    case LinkStatus::Failed: return QColor(255, 0, 0);
    case LinkStatus::Disconnected: break;
    }
    return QColor(255, 255, 0);
}

void ConnectionPane::SetState(LinkStatus status, const QString& text)
{
    m_status = status;
    setText(text);
    // 160 pixels, or as wide as the text needs ("Connected to COM1 19200 8,N,1" does not fit
    // 160 pixels in every font and at every scale).
    setFixedWidth(std::max(kMinimumWidth, fontMetrics().horizontalAdvance(text) + 2 * kTextMargin));
    QPalette p = palette();
    p.setColor(QPalette::Window, Background());
    p.setColor(QPalette::WindowText, Qt::black);  // readable on all three colours
    setPalette(p);
}

}  // namespace sonara4
