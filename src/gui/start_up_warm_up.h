#pragma once

#include <future>
#include <thread>

namespace sonara4 {

// Fills, on a second thread, the process-wide caches that the first paint of the main window
// waits for and that do not depend on the window. From the start of the program: fontconfig's
// configuration (its XML files and font caches, the larger part of the first font lookup,
// which needs no Qt). Once the application object exists (ApplicationMade): Qt's font list
// and the image format plugins (the first icon read from a PNG file, such as the menu and tool
// bars' extension arrows, asks every plugin whether it reads PNG). All of these are guarded
// by their own locks, so the main thread meanwhile starts Qt, reads the settings and builds
// the window, and whichever thread comes first fills a cache for both. Nothing it does is
// visible: the same fonts and plugins are found as without it. Wait() (or the destructor)
// waits for the thread, which must end before the application object goes; an application
// that was never made is not touched.
class StartUpWarmUp {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // The QApplication exists: the thread goes on with what needs it.
    void ApplicationMade();
    // Waits for the thread to end.
    void Wait();

private:
    void Run(std::future<bool> applicationMade);
    // Tells the thread, once, whether the application object was made.
    void Tell(bool applicationMade);

    std::promise<bool> m_applicationMade;
    bool m_told = false;
    std::thread m_thread;
};

}  // namespace sonara4
