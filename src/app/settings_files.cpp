/*
 * Reads two settings files from the working folder and writes one of them back. readSettingsFile
 * sets m_strWorkDir, which readPortFile puts before its file name, so it has to run first. Port
 * lines are matched by substring search, and a marker carried from line to line decides whether
 * the file is accepted. writePortFile puts FLOW_CTRL last, the key that the reader needs to
 * recognise last.
 */
#include "app/settings_files.h"

#include <string>

#include "base/atomic_file_replacement.h"
#include "base/file_problem.h"
#include "base/text_line_reader.h"
#include "base/text_slices.h"
#include "base/translatable_text.h"

namespace sonara4 {

using text::Contains;

void readSettingsFile(SessionState& state, const std::string& currentDir, IUserPrompts& prompts)
{
    state.m_strWorkDir = currentDir;
    // The empty test comes first because back() on an empty string is undefined; an empty
    // currentDir becomes "/".
    if (state.m_strWorkDir.empty() || state.m_strWorkDir.back() != '/') state.m_strWorkDir += '/';
    state.m_strHandbook.clear();

    TextLineReader file;
    if (!file.Open(state.m_strWorkDir + kSettingsFileName)) {
        prompts.ShowMessage(UiText("Message", "Unable to open Sonara4.ini"), MessageIcon::None);
        return;
    }
    std::string line;
    for (int i = 0; i < 2 && file.ReadLine(line); ++i) {
        if (Contains(line, "HANDBOOK")) {
            state.m_strHandbook = text::Trim(text::Mid(line, text::Find(line, '=') + 1));
            return;
        }
    }
}

namespace {

// Applies one line (or piece of a line) of port.ini; returns the marker of the last key
// recognised in it, or 0 when it holds none.
int ApplyPortLine(const std::string& line, PortSettings& port)
{
    int marker = 0;
    // This key leaves marker at 0, so its place in the file has no effect on whether the file is
    // accepted.
    if (Contains(line, "AUTODETECT=")) {
        if (Contains(line, "1")) port.m_bAutoDetect = true;
        else if (Contains(line, "0")) port.m_bAutoDetect = false;
    }
    if (Contains(line, "COM=")) {
        for (int p = 1; p <= 4; ++p)
            if (Contains(line, "COM" + std::to_string(p))) port.m_nComPort = p;
        marker = 2;
    }
    if (Contains(line, "BAUDRATE=")) {
        // A later match overwrites an earlier one, so the ascending order of kPortSpeeds matters:
        // "9600" also contains "600", which sets 600 first and is then replaced by 9600.
        for (int speed : kPortSpeeds)
            if (Contains(line, std::to_string(speed))) port.m_nBaudRate = speed;
        marker = 3;
    }
    if (Contains(line, "NUMBIT=")) {
        if (Contains(line, "7")) port.m_nDataBits = 7;
        if (Contains(line, "8")) port.m_nDataBits = 8;
        marker = 4;
    }
    if (Contains(line, "PARITY=")) {
        if (Contains(line, "O")) port.m_nParity = 1;
        if (Contains(line, "E")) port.m_nParity = 2;
        if (Contains(line, "N")) port.m_nParity = 0;
        marker = 5;
    }
    if (Contains(line, "BITSTOP=")) {
        // "1,5" also contains "1", so the line first stores code 0 and the next test corrects it
        // to 1. With the two tests swapped, 1,5 stop bits would be read as 1.
        if (Contains(line, "1")) port.m_nStopBits = 0;
        if (Contains(line, "1,5")) port.m_nStopBits = 1;
        if (Contains(line, "2")) port.m_nStopBits = 2;
        marker = 6;
    }
    if (Contains(line, "FLOW_CTRL=")) {
        for (const char* letter : {"H", "S", "N"})
            if (Contains(line, letter)) port.m_strFlowCtrl = letter;
        marker = 7;
    }
    return marker;
}

}  // namespace

void readPortFile(SessionState& state, IUserPrompts& prompts)
{
    PortSettings& port = state.m_port;
    // Any value but 7 leads to the defaults, so a missing file and one without a known key end the
    // same way.
    int marker = 1;
    TextLineReader file;
    if (file.Open(state.m_strWorkDir + kPortFileName)) {
        std::string line;
        while (file.ReadLine(line, 79)) {
            // A line without a marker keeps the previous one: a blank line after FLOW_CTRL does no
            // harm, but a COM= line there sets 2 and the file is rejected.
            if (const int m = ApplyPortLine(line, port)) marker = m;
        }
    }
    if (marker == 7) return;

    prompts.ShowMessage(UiText("Message", "Error : port setup file not found.\nLoad default configuration (9600,N,8,1)"),
                        MessageIcon::Warning);
    // These assignments also overwrite whatever a rejected file had already stored in port.
    port.m_nComPort = 2;
    port.m_nBaudRate = 9600;
    port.m_nDataBits = 8;
    port.m_nStopBits = 0;
    port.m_nParity = 0;
    port.m_strFlowCtrl.assign(1, 'H');  // (not = "H": GCC 12 warns falsely on that in Release)
}

// The file name is appended directly, so workDir must end in a slash, as readSettingsFile leaves
// it.
bool writePortFile(const std::string& workDir, const PortSettings& s, IUserPrompts& prompts)
{
    // Both tables are indexed by the codes ApplyPortLine stores, for example parity 1 for "O" and
    // stop bits 1 for "1,5"; change them together.
    static const char* const kParity[] = {"N", "O", "E"};
    static const char* const kStopBits[] = {"1", "1,5", "2"};
    AtomicFileReplacement replacement(workDir + kPortFileName);
    if (!replacement.Open()) {
        prompts.ShowMessage(UiText("Message", "Error : fail saving port configuration.") + "\n" +
                                FileProblemLine(replacement.Target(), replacement.Error()),
                            MessageIcon::Warning);
        return false;
    }
    TextFileWriter& file = replacement.Writer();
    const auto pick = [](const char* const* names, int code) {
        return code >= 0 && code <= 2 ? names[code] : "";
    };
    const auto line = [&file](const char* key, const std::string& value) {
        file.Write(key);
        file.Write(value);
        file.Write("\n");
    };
    file.Write(s.m_bAutoDetect ? "AUTODETECT=1\n" : "AUTODETECT=0\n");
    // Port 2 gives "COM= COM2", which holds both the key "COM=" and the "COM2" the reader searches
    // for.
    line("COM= COM", std::to_string(s.m_nComPort));
    line("BAUDRATE= ", std::to_string(s.m_nBaudRate));
    line("PARITY= ", pick(kParity, s.m_nParity));
    line("NUMBIT= ", std::to_string(s.m_nDataBits));
    line("BITSTOP= ", pick(kStopBits, s.m_nStopBits));
    line("FLOW_CTRL= ", s.m_strFlowCtrl);
    if (!replacement.Commit()) {
        prompts.ShowMessage(UiText("Message", "Error : fail saving port configuration.") + "\n" +
                                FileProblemLine(replacement.Target(), replacement.Error()),
                            MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace sonara4
