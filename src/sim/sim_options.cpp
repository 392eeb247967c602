/*
 * Turns the argument list into a SimOptions that starts from the defaults. ParseSimOptions splits
 * each option into name and value and hands the pair to Apply, which checks the value and stores
 * it, with ParseMode doing so for --mode. The first error ends the parse, and its text comes back
 * in place of the options, so half-filled options never reach the caller.
 */
#include "sim/sim_options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sonara4::sim {

namespace {

// The speeds --baud accepts; the error text in Apply and the table in pty_link.cpp hold the same
// ten and have to change with it.
constexpr std::array<int, 10> kSpeeds = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Reads the whole text as one decimal number of at least minimum, and writes value only on
// success. from_chars skips neither blanks nor a plus sign, so " 5" and "+5" fail; 12x fails
// because ptr stops at the x, and a number too large for T fails through ec.
template <typename T>
bool ParseNumber(const std::string& text, T& value, T minimum)
{
    T parsed{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    if (ec != std::errc() || ptr != end || text.empty() || parsed < minimum) return false;
    value = parsed;
    return true;
}

// Stores the mode, and for the two counted modes also K. Both share dropAfterBytes, so only the
// mode tells what happens after K bytes.
std::optional<std::string> ParseMode(const std::string& text, SimOptions& options)
{
    if (text == "normal") options.mode = SimMode::Normal;
    else if (text == "silent") options.mode = SimMode::Silent;
    else if (text == "garbage") options.mode = SimMode::Garbage;
    else if (text == "one-byte") options.mode = SimMode::OneByte;
    else if (text.rfind("drop-after:", 0) == 0) {
        options.mode = SimMode::DropAfter;
        // The prefix drop-after: has 11 characters, so drop-after:500 leaves 500. An empty rest
        // fails in ParseNumber. 0L makes T long, the type of the field.
        if (!ParseNumber(text.substr(11), options.dropAfterBytes, 0L))
            return "--mode drop-after:K needs a byte count K >= 0";
    } else if (text.rfind("stall-after:", 0) == 0) {
        options.mode = SimMode::StallAfter;
        if (!ParseNumber(text.substr(12), options.dropAfterBytes, 0L))
            return "--mode stall-after:K needs a byte count K >= 0";
    } else {
        return "unknown --mode '" + text + "'";
    }
    return std::nullopt;
}

// Applies one option with its value; returns an error text or nothing.
std::optional<std::string> Apply(const std::string& name, const std::string& value, SimOptions& options)
{
    if (name == "--model") {
        if (value != "SL4410" && value != "SL4420") return "--model must be SL4410 or SL4420";
        options.model = value;
    } else if (name == "--revision") {
        const auto revision = ParseRevision(value);
        if (!revision) return "--revision must be new or old";
        options.revision = *revision;
    } else if (name == "--baud") {
        // ParseNumber has already stored a number such as 1234 when the table lookup rejects it;
        // the error makes ParseSimOptions discard the options.
        if (!ParseNumber(value, options.baud, 1) ||
            std::find(kSpeeds.begin(), kSpeeds.end(), options.baud) == kSpeeds.end())
            return "--baud must be one of 300 600 1200 2400 4800 9600 19200 38400 57600 115200";
    } else if (name == "--link") {
        if (value.empty()) return "--link needs a path";
        options.linkPath = value;
    } else if (name == "--dump") {
        if (value.empty()) return "--dump needs a file";
        options.dumpFile = value;
    } else if (name == "--sections") {
        if (!ParseNumber(value, options.sections, 0)) return "--sections needs a number >= 0";
    } else if (name == "--history-length") {
        if (!ParseNumber(value, options.historyLength, 0)) return "--history-length needs a number >= 0";
    } else if (name == "--history-blocks") {
        if (!ParseNumber(value, options.historyBlocks, 1)) return "--history-blocks needs a number >= 1";
    } else if (name == "--decay-length") {
        if (!ParseNumber(value, options.decayLength, 0)) return "--decay-length needs a number >= 0";
    } else if (name == "--seed") {
        // from_chars takes no minus sign for an unsigned type, so -1 is refused rather than
        // wrapped.
        if (!ParseNumber(value, options.seed, 0u)) return "--seed needs a number >= 0";
    } else if (name == "--firmware") {
        options.firmware = value;
    } else if (name == "--mode") {
        return ParseMode(value, options);
    } else if (name == "--auto-dump-after") {
        // Parsed into a plain int first because the field is an optional, where unset stays
        // distinct from 0 ms.
        int ms = 0;
        if (!ParseNumber(value, ms, 0)) return "--auto-dump-after needs milliseconds >= 0";
        options.autoDumpAfterMs = ms;
    } else if (name == "--log") {
        if (value.empty()) return "--log needs a file";
        options.logFile = value;
    } else {
        return "unknown option '" + name + "'";
    }
    return std::nullopt;
}

}  // namespace

SimOptionsResult ParseSimOptions(const std::vector<std::string>& args)
{
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // Help takes no value and doesn't end the parse: an error in a later argument still wins.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        std::string value;
        // --baud=9600 has its = at index 6, giving the value 9600 and the name --baud. The value
        // is copied out before resize shortens name. Only the first = splits, so --log=a=b names
        // the file a=b.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else {
            if (name.rfind("--", 0) != 0) return {std::nullopt, "unexpected argument '" + name + "'"};
            if (i + 1 >= args.size()) return {std::nullopt, name + " needs a value"};
            // The next argument is taken whatever it looks like: --log --help logs to a file named
            // --help.
            value = args[++i];
        }
        if (auto error = Apply(name, value, options)) return {std::nullopt, *error};
    }
    return {options, {}};
}

// The defaults in parentheses repeat those of SimOptions by hand, so a changed default has to be
// changed here too.
std::string SimUsage()
{
    return "usage: sl44-sim [options]\n"
           "Simulates an SL4410/SL4420 sound level meter on a pseudo-terminal. The first line\n"
           "on standard output is the path of the terminal to open; the simulator runs until\n"
           "SIGTERM or SIGINT. SIGUSR1 starts a dump as the instrument's keys would.\n"
           "\n"
           "  --model SL4410|SL4420     instrument model (SL4420)\n"
           "  --revision new|old        hardware revision (new)\n"
           "  --baud B                  line speed the host must set (19200)\n"
           "  --link PATH               also make the symlink PATH to the terminal (removed at exit)\n"
           "  --dump FILE               send FILE's bytes as the dump\n"
           "  --sections N              generated dump: number of sections (5)\n"
           "  --history-length L        generated dump: levels per Leq history (20)\n"
           "  --history-blocks B        generated dump: blocks per Leq history (2)\n"
           "  --decay-length D          generated dump: decay lines per reverberation record (40)\n"
           "  --seed S                  generated dump: seed of the levels (1)\n"
           "  --firmware TEXT           firmware revision text (2.04)\n"
           "  --mode MODE               normal | silent | garbage | one-byte | drop-after:K |\n"
           "                            stall-after:K (normal); drop-after sends K bytes of a dump\n"
           "                            and closes the line, stall-after sends K bytes and then\n"
           "                            nothing more, as an instrument that hangs\n"
           "  --auto-dump-after MS      start a dump MS ms after the identification answer\n"
           "                            (or after start when none was asked for)\n"
           "  --log FILE                log what the host sent and what was sent, with timestamps\n"
           "  --help                    this text\n";
}

}  // namespace sonara4::sim
