/*
 * Builds the table of writers that the promise tests run through, wrapping each so that it takes
 * an input, a target and a force flag and returns a WriteOutcome. Commands run as sonara4-cli in a
 * child process and are judged by exit code and stderr. The others are called in this process and
 * judged by their return value and, where they tell anything, by what they said through prompts or
 * a message callback. An entry may also supply the old content for its target and a step that
 * prepares the target's folder.
 */
#include "output_files/output_writers.h"

#include <QPrinter>
#include <filesystem>
#include <optional>

#include "app/settings_files.h"
#include "data/comments_store.h"
#include "data/dump_frame.h"
#include "data/session_file_commands.h"
#include "output_files/limited_run.h"
#include "print/print_graph_size.h"
#include "print/qt/report_print_command.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace sonara4::testing {
namespace {

namespace fs = std::filesystem;

// Each message ends in a line feed, so a search finds words within one message; no messages give
// an empty string.
std::string Joined(const std::vector<std::string>& messages)
{
    std::string all;
    for (const std::string& m : messages) all += m + "\n";
    return all;
}

// The result ends in a slash: "/tmp/a/out" gives "/tmp/a/", and a bare "out" gives "./".
std::string FolderOf(const std::string& path)
{
    const fs::path p(path);
    return (p.has_parent_path() ? p.parent_path() : fs::path(".")).string() + "/";
}

// sonara4-cli with the arguments, --force when forced; what it said on stderr.
WriteOutcome Command(std::vector<std::string> args, bool force)
{
    if (force) args.push_back("--force");
    const LimitedRun run = RunProgram(SONARA4_CLI, args);
    // A run ended by a signal has exit code -1 and a program that could not be started 127, so
    // both count as failed.
    return {run.exitCode == 0, run.err};
}

// The lambda holds args by value because it lives on in the static table after this call. Commands
// need neither old content of their own nor a prepare step, hence the two nulls.
OutputWriter CommandWriter(std::string name, std::string fileName,
                           std::function<std::vector<std::string>(const std::string& input, const std::string& target)> args)
{
    return {std::move(name), std::move(fileName), ExistingFile::KeptUnlessForced, true, true,
            [args](const std::string& input, const std::string& target, bool force) { return Command(args(input, target), force); },
            nullptr, nullptr};
}

// The window's Print command printing to a PDF file chosen in its print dialog.
WriteOutcome WindowPrint(const std::string& input, const std::string& target)
{
    // The report is made up here, and input is not read: only its path goes along, as the last
    // value handed to Print.
    Report report;
    report.program = 2;
    report.kind = ReportKind::Spectrum;
    report.tableColumns = {{"Freq", 120}, {"Leq", 120}};
    report.rows = {"31.5  Hz#63.3 dB", "1.0  kHz#59.5 dB"};
    ReportPrintCommand command;
    std::vector<std::string> told;
    // The three callbacks take the place of windows, so nothing waits for a user. Those that hold
    // target and told by reference are used only while this function runs.
    command.m_askTitle = [](QWidget*, const std::string& title) { return std::optional<std::string>(title); };
    command.m_printDialog = [&target](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(target));
        return true;
    };
    command.m_showMessage = [&told](QWidget*, const std::string& message) { told.push_back(message); };
    const bool ok = command.Print(nullptr, {&report, "SL4420", 3, "", false, input});
    return {ok, Joined(told)};
}

// A function writer that tells through prompts (in messages or questions).
template <typename Write>
WriteOutcome Prompted(Write write)
{
    // The prompts live for one write only, so nothing told in an earlier case can show up in this
    // outcome. Messages come before questions in the text, whatever order they were raised in.
    RecordingPrompts prompts;
    const bool ok = write(prompts);
    return {ok, Joined(prompts.messages) + Joined(prompts.questions)};
}

// The capture a download leaves beside SADumpFile.sal: the session's lines without banner.
void LeaveCapture(const std::string& input, const std::string& folder)
{
    const std::string capture = (fs::path(folder) / kCaptureFileName).string();
    // A capture already there is kept, so a repeated prepare writes nothing. The full disk and the
    // killed write rely on this.
    if (fs::exists(capture)) return;
    const std::string session = ReadBytes(input);
    // Drops everything up to the first line feed. Without one, npos + 1 wraps to 0 and the whole
    // text is kept. The unnamed stream closes at the end of the statement, so the bytes are
    // written before the writer opens the file.
    std::ofstream(capture, std::ios::binary) << session.substr(session.find('\n') + 1);
}

}  // namespace

const std::vector<OutputWriter>& OutputWriters()
{
    // Built at the first call and then shared. The tests refer to writers by index and hold
    // references into the list, so it must not change afterwards.
    static const std::vector<OutputWriter> writers = [] {
        std::vector<OutputWriter> all;
        all.push_back(CommandWriter("CommandPrint", "out.pdf", [](const std::string& in, const std::string& out) {
            return std::vector<std::string>{"print", in, "--section", "2", "-o", out};
        }));
        // The format named, so that a target of another extension (the input) is tried too.
        all.push_back(CommandWriter("CommandExportXlsx", "out.xlsx", [](const std::string& in, const std::string& out) {
            return std::vector<std::string>{"export", in, "--section", "2", "--format", "xlsx", "-o", out};
        }));
        all.push_back(CommandWriter("CommandExportCsv", "out.csv", [](const std::string& in, const std::string& out) {
            return std::vector<std::string>{"export", in, "--section", "2", "--format", "csv", "-o", out};
        }));
        all.push_back(CommandWriter("CommandGraphPng", "out.png", [](const std::string& in, const std::string& out) {
            return std::vector<std::string>{"graph", in, "--section", "2", "--png", out};
        }));
        all.push_back(CommandWriter("CommandSaveSelected", "out.sal", [](const std::string& in, const std::string& out) {
            return std::vector<std::string>{"save-selected", in, "--sections", "1,2", "-o", out};
        }));
        // The window's writers ignore the force flag: their policy is that the dialog has already
        // asked.
        all.push_back({"WindowSaveAs", "copy.sal", ExistingFile::AskedByTheDialog, true, true,
                       [](const std::string& in, const std::string& out, bool) {
                           return Prompted([&](IUserPrompts& p) { return SaveSessionCopy(in, out, p); });
                       },
                       nullptr, nullptr});
        all.push_back({"WindowSaveSelected", "some.sal", ExistingFile::AskedByTheDialog, true, true,
                       [](const std::string& in, const std::string& out, bool) {
                           return Prompted([&](IUserPrompts& p) {
                               return SaveSelectedReports(in, out, {"Section: 1", "Section: 2"}, p);
                           });
                       },
                       nullptr, nullptr});
        all.push_back({"WindowPrintToFile", "printed.pdf", ExistingFile::AskedByTheDialog, true, true,
                       [](const std::string& in, const std::string& out, bool) { return WindowPrint(in, out); }, nullptr,
                       nullptr});
        // The input goes unused here: the writer reads the capture that LeaveCapture put beside
        // the target. MakeSessionFile reports only a number, 0 for success, so the outcome carries
        // no words and the table says so.
        all.push_back({"DownloadSessionFile", kSessionFileName, ExistingFile::ReplacedUnasked, false, false,
                       [](const std::string&, const std::string& out, bool) {
                           const std::string capturePath = (fs::path(FolderOf(out)) / kCaptureFileName).string();
                           std::FILE* capture = std::fopen(capturePath.c_str(), "rb");
                           const int error = MakeSessionFile(capture, out, "SL4420");
                           if (capture) std::fclose(capture);
                           return WriteOutcome{error == 0, ""};
                       },
                       nullptr, LeaveCapture});
        // writePortFile is given only the folder, so the entry's file name must be the one that
        // function writes.
        all.push_back({"PortSettings", kPortFileName, ExistingFile::ReplacedUnasked, false, true,
                       [](const std::string&, const std::string& out, bool) {
                           const PortSettings settings{1, 19200, 8, 0, 0, "H", 0};
                           return Prompted([&](IUserPrompts& p) { return writePortFile(FolderOf(out), settings, p); });
                       },
                       nullptr, nullptr});
        all.push_back({"PrintGraphSettings", "Sonara4.ini", ExistingFile::ReplacedUnasked, false, true,
                       [](const std::string&, const std::string& out, bool) {
                           const PrintGraphSize size{PrintGraphType::Custom, "2800", "1900"};
                           return Prompted([&](IUserPrompts& p) { return WritePrintGraphSize(out, size, p); });
                       },
                       nullptr, nullptr});
        // The target is itself the session being edited, so its old content is a copy of the
        // input's bytes. The new comment text is what must make the file differ afterwards.
        all.push_back({"SessionComments", "meas.sal", ExistingFile::EditedInPlace, false, true,
                       [](const std::string&, const std::string& out, bool) {
                           return Prompted([&](IUserPrompts& p) { return SetFileComments(out, "", "windy day", p); });
                       },
                       [](const std::string& in) { return ReadBytes(in); }, nullptr});
        return all;
    }();
    return writers;
}

}  // namespace sonara4::testing
