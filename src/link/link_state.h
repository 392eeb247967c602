#pragma once

#include <string>

#include "base/revision.h"
#include "link/port_settings.h"

namespace sonara4 {

// What the instrument link reads and keeps: the revision it speaks, the working folder of
// its files, the port settings, the model found by Connect, and whether a line is open and
// a download is running. The program's session state extends it; the link writes nothing
// else of the program.
struct LinkState {
    Revision m_revision = Revision::New;
    // The one folder of every file the program reads or writes (settings, capture, session
    // file, its backup), ending with "/"; fixed at start-up. The process's current
    // directory is never used for them.
    std::string m_strWorkDir;
    // "SL4410" or "SL4420": the instrument found by Connect. Only the link writes it; the
    // session document asks it for the model of a downloaded file. Never cleared.
    std::string m_strModel;
    PortSettings m_port;
    int m_nCharDelay = 50;         // ms after each command character (new revision)
    bool m_bConnected = false;     // an instrument line is open
    bool m_bDownloading = false;   // a download is running
};

}  // namespace sonara4
