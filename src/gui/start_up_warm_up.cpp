#include "gui/start_up_warm_up.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <fontconfig/fontconfig.h>

namespace sonara4 {
namespace {

// The bytes of a maximized window's backing store on the primary screen (4 per pixel), with
// room for what the heap hands out of the same memory meanwhile; 0 when there is no screen or
// the window would be larger than a reserve is worth.
std::size_t MaximizedWindowPixelBytes()
{
    constexpr std::size_t kRoom = 512 * 1024;
    constexpr std::size_t kLargest = 24 * 1024 * 1024;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    const QSize pixels = screen->availableGeometry().size() * screen->devicePixelRatio();
    if (pixels.isEmpty()) return 0;
    const std::size_t bytes = std::size_t(pixels.width()) * std::size_t(pixels.height()) * 4 + kRoom;
    return bytes <= kLargest ? bytes : 0;
}

// The warm-up running in this process; read and written only by the thread that made it.
StartUpWarmUp* g_running = nullptr;

}  // namespace

StartUpWarmUp::StartUpWarmUp()
    : m_thread([this, made = m_applicationMade.get_future()]() mutable { Run(std::move(made)); })
{
    g_running = this;
}

StartUpWarmUp::~StartUpWarmUp()
{
    Wait();
    if (g_running == this) g_running = nullptr;
}

void StartUpWarmUp::WaitForFontConfiguration()
{
    if (g_running) g_running->m_fontConfiguration.wait();
}

void StartUpWarmUp::Wait()
{
    Tell(false);
    if (m_thread.joinable()) m_thread.join();
}

void StartUpWarmUp::WaitForWindowPixels()
{
    // Untold, the thread may still be waiting to hear whether the application exists.
    if (m_told) m_windowPixelsReady.wait();
}

void StartUpWarmUp::ApplicationMade()
{
    if (!m_told) m_windowPixels = HeapReserve(MaximizedWindowPixelBytes());
    Tell(true);
}

void StartUpWarmUp::Tell(bool applicationMade)
{
    if (m_told) return;
    m_told = true;
    m_applicationMade.set_value(applicationMade);
}

void StartUpWarmUp::Run(std::future<bool> applicationMade)
{
    // Loads fontconfig's default configuration once for the process; Qt's font list uses it.
    FcInit();
    m_fontConfigurationLoaded.set_value();
    if (!applicationMade.get()) {
        m_windowPixelsFaultedIn.set_value();
        return;
    }
    // The window's widgets look fonts up first, in the report view: the font list first.
    QFontDatabase::families();
    m_windowPixels.FaultInAndGiveBack();
    m_windowPixelsFaultedIn.set_value();
}

}  // namespace sonara4
