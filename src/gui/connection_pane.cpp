#include "gui/connection_pane.h"

namespace sonara4 {

ConnectionPane::ConnectionPane(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("connectionPane"));
    setFixedWidth(160);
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
    QPalette p = palette();
    p.setColor(QPalette::Window, Background());
    p.setColor(QPalette::WindowText, Qt::black);  // readable on all three colours
    setPalette(p);
}

}  // namespace sonara4
