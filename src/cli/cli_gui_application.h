#pragma once

#include <QtGui/QGuiApplication>

#include <memory>

namespace sonara4::cli {

// The GUI application a drawing command needs (text and fonts need one). A command-line run
// may have no display: unless the caller chose a platform (QT_QPA_PLATFORM) or a display is
// there (DISPLAY, WAYLAND_DISPLAY), the offscreen platform is used, so that Qt does not abort.
// Null when an application exists already; the caller keeps the one returned while it draws.
std::unique_ptr<QGuiApplication> StartGuiApplication();

}  // namespace sonara4::cli
