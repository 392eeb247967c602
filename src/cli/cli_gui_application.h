#pragma once

#include <QtGui/QGuiApplication>

#include <memory>

namespace sonara4::cli {

// The GUI application a drawing command needs (text and fonts need one). The command line
// shows no window and may run without a display: the offscreen platform is used unless the
// caller chose one (QT_QPA_PLATFORM), so that a missing or unreachable display cannot stop it.
// Null when an application exists already; the caller keeps the one returned while it draws.
std::unique_ptr<QGuiApplication> StartGuiApplication();

}  // namespace sonara4::cli
