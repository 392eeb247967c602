#include "gui/start_up_warm_up.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QImageReader>

#include <fontconfig/fontconfig.h>

namespace sonara4 {

StartUpWarmUp::StartUpWarmUp()
    : m_thread([this, made = m_applicationMade.get_future()]() mutable { Run(std::move(made)); })
{
}

StartUpWarmUp::~StartUpWarmUp()
{
    Wait();
}

void StartUpWarmUp::Wait()
{
    Tell(false);
    if (m_thread.joinable()) m_thread.join();
}

void StartUpWarmUp::ApplicationMade()
{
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
    if (!applicationMade.get()) return;
    // The window's widgets look fonts up first, in the report view: the font list first.
    QFontDatabase::families();
    QImageReader::supportedImageFormats();
}

}  // namespace sonara4
