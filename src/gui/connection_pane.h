#pragma once

#include <QtWidgets/QLabel>

#include "link/link_prompts.h"

namespace sonara4 {

// The status bar's connection pane: 160 pixels wide, its text on a background that
// tells the state at a glance (yellow disconnected, green connected, red failure).
class ConnectionPane : public QLabel {
    Q_OBJECT
public:
    explicit ConnectionPane(QWidget* parent = nullptr);

    void SetState(LinkStatus status, const QString& text);
    LinkStatus State() const { return m_status; }
    QColor Background() const;

private:
    LinkStatus m_status = LinkStatus::Disconnected;
};

}  // namespace sonara4
