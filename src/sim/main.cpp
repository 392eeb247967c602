// sl44-sim: an SL4410 / SL4420 sound level meter on a pseudo-terminal, for demos and for
// end-to-end tests without hardware.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sim/dump_generator.h"
#include "sim/instrument_simulator.h"
#include "sim/pty_link.h"
#include "sim/signal_pipe.h"
#include "sim/sim_log.h"
#include "sim/sim_options.h"
#include "sim/slave_symlink.h"

namespace {

// Start-up failures give exit status 2, apart from the 1 that Run returns when poll fails. The
// message goes to stderr because stdout carries the terminal's path.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "sl44-sim: %s\n", message.c_str());
    return 2;
}

bool LoadDump(const sonara4::sim::SimOptions& options, std::string& dump, std::string& error)
{
    if (options.dumpFile.empty()) {
        sonara4::DumpRecipe dumpRecipe;
        dumpRecipe.model = options.model;
        dumpRecipe.revision = options.revision;
        dumpRecipe.sections = options.sections;
        dumpRecipe.historyLength = options.historyLength;
        dumpRecipe.historyBlocks = options.historyBlocks;
        dumpRecipe.decayLength = options.decayLength;
        dumpRecipe.seed = options.seed;
        dump = sonara4::GenerateDump(dumpRecipe);
        return true;
    }
    // The file is sent as it stands, so the options for sections and history have no effect on it.
    // Binary mode keeps its line ends unchanged.
    std::ifstream in(options.dumpFile, std::ios::binary);
    if (!in) {
        error = "--dump: cannot read " + options.dumpFile;
        return false;
    }
    dump.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace sonara4::sim;
    const auto parsed = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) return Fail(parsed.error + " (see --help)");
    const SimOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }

    std::string error;
    // Installed before the path is printed: whoever reads the path may send SIGUSR1 at once, and
    // its default action would end the process.
    SignalPipe signals;
    if (!signals.Install(error)) return Fail(error);
    std::string dump;
    if (!LoadDump(options, dump, error)) return Fail(error);
    SimLog log;
    if (!options.logFile.empty() && !log.Open(options.logFile, error)) return Fail(error);
    PtyLink link;
    if (!link.Open(error)) return Fail(error);
    // Declared after the link, so it is destroyed before it.
    SlaveSymlink symlink;
    if (!options.linkPath.empty() && !symlink.Create(options.linkPath, link.SlavePath(), error)) return Fail(error);

    std::printf("%s\n", link.SlavePath().c_str());
    // Into a pipe stdout is buffered in full, and a reader waiting for the path would otherwise
    // get it only at exit.
    std::fflush(stdout);

    InstrumentSimulator simulator(options, std::move(dump), link, log);
    return simulator.Run(signals);
}
