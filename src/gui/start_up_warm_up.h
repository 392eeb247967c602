#pragma once

#include <future>
#include <thread>

#include "base/heap_reserve.h"

namespace sonara4 {

// Fills, on a second thread, the process-wide caches that the first paint of the main window
// waits for and that do not depend on the window. From the start of the program: fontconfig's
// configuration (its XML files and font caches, the larger part of the first font lookup,
// which needs no Qt). Once the application object exists (ApplicationMade): Qt's font list,
// and then the memory that the main window's pixels will take, faulted in (HeapReserve). The
// caches are guarded by their own locks, so the main thread meanwhile starts Qt, reads the
// settings and builds the window, and whichever thread comes first fills a cache for both.
// Nothing it does is visible: the same fonts are found as without it. Wait() (or the destructor)
// waits for the thread, which must end before the application object goes; an application
// that was never made is not touched.
//
// Qt's first font lookup loads fontconfig's configuration itself when none is loaded yet:
// a lookup that came while the thread was still loading it would load all of it a second
// time, beside the thread. So the first window waits for the thread's load before it
// measures text (WaitForFontConfiguration).
class StartUpWarmUp {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // The QApplication exists: the thread goes on with what needs it. Keeps aside, from the
    // calling thread's heap, the memory for a maximized window's pixels on the primary screen.
    void ApplicationMade();
    // Waits for the thread to end.
    void Wait();
    // Waits until the memory for the window's pixels has been faulted in and given back to the
    // heap, so that the first paint takes it: the thread faults it in no slower than the first
    // paint would, and has started earlier.
    void WaitForWindowPixels();
    // Waits until the running warm-up, if there is one, has loaded fontconfig's configuration.
    // Called on the thread that made the warm-up, before its first font lookup.
    static void WaitForFontConfiguration();

private:
    void Run(std::future<bool> applicationMade);
    // Tells the thread, once, whether the application object was made.
    void Tell(bool applicationMade);

    std::promise<bool> m_applicationMade;
    HeapReserve m_windowPixels;
    std::promise<void> m_windowPixelsFaultedIn;
    std::future<void> m_windowPixelsReady = m_windowPixelsFaultedIn.get_future();
    bool m_told = false;
    std::promise<void> m_fontConfigurationLoaded;
    std::future<void> m_fontConfiguration = m_fontConfigurationLoaded.get_future();
    std::thread m_thread;
};

}  // namespace sonara4
