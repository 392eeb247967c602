/*
 * Builds the text of a memory dump from a recipe, and turns such text into session file bytes. A
 * writer appends line after line to one string, while its clock, gain and random engine carry on
 * from section to section. The engine moves on with each number drawn, so the order of the draws
 * is part of the result: adding, removing or swapping one changes what follows for the same seed.
 * No statement draws more than once, because C++ leaves the order in which function arguments are
 * evaluated open.
 */
#include "sim/dump_generator.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace sonara4 {

namespace {

constexpr std::array<const char*, 12> kMonths = {"GEN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<const char*, 10> kOctaveBands = {"31.5", "63",   "125",  "250",  "500",
                                                      "1.0k", "2.0k", "4.0k", "8.0k", "16.0k"};

// Text beyond 255 characters is cut. vsnprintf returns the length the whole text would have had,
// so that length is limited to what the buffer holds; a formatting error gives an empty string.
__attribute__((format(printf, 1, 2))) std::string Format(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) return {};
    return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

// Reproducible numbers: the raw output of mt19937 is fixed by the language standard, and the
// mapping to ranges is done here (the standard distributions may differ between libraries).
class Randomness {
public:
    explicit Randomness(unsigned seed) : m_engine(seed) {}
    double Uniform(double low, double high)
    {
        // 4294967295 is the engine's largest output, so raw 0 gives low and the largest raw value
        // gives high, up to rounding.
        return low + (high - low) * (static_cast<double>(m_engine()) / 4294967295.0);
    }
    int Integer(int low, int high)  // inclusive
    {
        // For Integer(1, 3) a raw value of 7 gives 1 + 7 % 3 = 2. high must not be below low: one
        // less would already mean a modulo by zero.
        return low + static_cast<int>(m_engine() % static_cast<std::uint32_t>(high - low + 1));
    }
    // One decimal, as the instrument prints its levels.
    double Level(double low, double high) { return static_cast<int>(Uniform(low, high) * 10.0) / 10.0; }

private:
    std::mt19937 m_engine;
};

// Date and time of the instrument's clock, advanced between measurements.
struct Stamp {
    int day = 1;
    int month = 0;  // 0 = January
    int year = 24;  // two digits
    int secondOfDay = 0;

    // Months count 28 days, so the date exists whatever the month. From second 86390 of 28 DEC 99,
    // Advance(20) leads to second 10 of 1 GEN 00. Only time going forward is handled.
    void Advance(int seconds)
    {
        secondOfDay += seconds;
        while (secondOfDay >= 86400) {
            secondOfDay -= 86400;
            if (++day > 28) {
                day = 1;
                if (++month > 11) {
                    month = 0;
                    year = (year + 1) % 100;
                }
            }
        }
    }
    std::string Text() const
    {
        return Format("%02d %s %02d @ %02d:%02d:%02d", day, kMonths[static_cast<std::size_t>(month)], year,
                      secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
    }
};

// A writer is good for one dump, since Generate moves the collected text out. It keeps a reference
// to the recipe, which has to outlive it.
class DumpWriter {
public:
    explicit DumpWriter(const DumpRecipe& dumpRecipe) : m_spec(dumpRecipe), m_random(dumpRecipe.seed) {}

    std::string Generate();

private:
    bool IsOld() const { return m_spec.revision == Revision::Old; }
    bool IsSl4410() const { return m_spec.model == "SL4410"; }
    void Line(const std::string& text)
    {
        m_out += text;
        m_out += "\r\n";
    }
    void Section(int number, int program);
    void CommonHead(int memoryUnit);
    void SingleData();
    void SingleDataOld();
    void LeqHistory();
    void Statistics(std::vector<double> levels);
    void Spectrum();
    void Reverb();

    const DumpRecipe& m_spec;
    Randomness m_random;
    Stamp m_clock;
    int m_gain = 20;
    std::string m_out;
};

std::string DumpWriter::Generate()
{
    m_clock.day = m_random.Integer(1, 28);
    m_clock.month = m_random.Integer(0, 11);
    m_clock.year = IsOld() ? m_random.Integer(95, 99) : m_random.Integer(20, 25);
    m_clock.secondOfDay = m_random.Integer(8 * 3600, 10 * 3600);

    Line(Format("ARVICON %s  MEMORY DUMP", m_spec.model.c_str()));
    Line("");
    const int reverb = ReverbProgram(m_spec.revision);
    const std::array<int, 4> cycle = {0, 1, 2, reverb};
    // An explicit program list sets the count by its size. Without one, five sections get the
    // programs 0, 1, 2, reverb, 0; a count of zero or less leaves the head line and the empty line
    // alone.
    const int count = m_spec.programs.empty() ? m_spec.sections : static_cast<int>(m_spec.programs.size());
    for (int i = 0; i < count; ++i) {
        const int program = m_spec.programs.empty() ? cycle[static_cast<std::size_t>(i % 4)]
                                                    : m_spec.programs[static_cast<std::size_t>(i)];
        // Section uses the number as an index into its titles when it is below 5, so a negative
        // one must be stopped here. The exception discards the sections already written.
        if (program < 0 || program > 9) throw std::invalid_argument("program number outside 0..9");
        Section(i + 1, program);
    }
    // m_out is a member, so without the move the whole text would be copied.
    return std::move(m_out);
}

void DumpWriter::Section(int number, int program)
{
    // Indexed by program number. The last two titles are equal because the reverberation program
    // is 4 on the new revision and 3 on the old.
    static constexpr std::array<const char*, 5> kTitles = {
        "SINGLE DATA RECORD", "Leq HISTORY AND STATISTICS", "FREQUENCY SPECTRUM ANALYSIS",
        "REVERBERATION TIME CALCULATION", "REVERBERATION TIME CALCULATION"};
    Line(Format("Section: %d", number));
    Line(Format("Program: %d  %s", program,
                program < 5 ? kTitles[static_cast<std::size_t>(program)] : "USER PROGRAM"));
    // The clock moves before the head is printed, so a section's stamp lies 5 to 60 minutes after
    // the point the previous one reached.
    m_clock.Advance(m_random.Integer(300, 3600));
    // 10, 20 or 30. It must stay the same for the whole section: the head prints it and Statistics
    // derives its lowest class from it.
    m_gain = m_random.Integer(1, 3) * 10;
    CommonHead(number);
    switch (program) {
    case 0: IsOld() ? SingleDataOld() : SingleData(); break;
    case 1: LeqHistory(); break;
    case 2: Spectrum(); break;
    case 3:
    case 4: Reverb(); break;
    default: break;
    }
    Line("");
}

void DumpWriter::CommonHead(int memoryUnit)
{
    Line(m_clock.Text());
    // The new instrument prints the gain alone, the old one after its microphone type; the
    // readers take the gain 5 characters after "GAIN", which lies at least 20 characters
    // after "MICROPHONE".
    Line(IsOld() ? Format("MICROPHONE TYPE MK221  GAIN %d", m_gain) : Format("GAIN %d", m_gain));
    Line(Format("MEMORY UNIT %d", memoryUnit));
}

void DumpWriter::SingleData()
{
    // The other levels are placed around this one so that they agree with each other. With a Leq
    // of 60.0 the maximum lies between 65 and 80, the minimum between 40 and 55 and the SEL
    // between 85 and 90.
    const double leq = m_random.Level(55.0, 85.0);
    const int elapsed = m_random.Integer(10, 3600);
    Line(Format("SPL A FAST %.1f dB", m_random.Level(leq - 5.0, leq + 5.0)));
    Line(Format("Leq 1s %.1f dB @ %02d:%02d:%02d", leq, elapsed / 3600, elapsed / 60 % 60, elapsed % 60));
    Line(Format("SEL %.1f dB", leq + 25.0 + m_random.Level(0.0, 5.0)));
    // These lines also draw numbers, so with the same seed the values of the two models part from
    // here on.
    if (IsSl4410()) {
        Line(Format("DOSE 8H %7.2f%%", m_random.Uniform(0.0, 5.0)));
        Line(Format("DOSE    %7.2f%%", m_random.Uniform(0.0, 50.0)));
    }
    Line(Format("MAX A FAST %.1f dB", leq + m_random.Level(5.0, 20.0)));
    Line(Format("MIN A FAST %.1f dB", leq - m_random.Level(5.0, 20.0)));
}

void DumpWriter::SingleDataOld()
{
    const double leq = m_random.Level(55.0, 85.0);
    const int elapsed = m_random.Integer(10, 3600);
    // Lines split at two spaces are split at the first pair found 5 characters after their
    // start, so their labels keep single spaces only.
    if (IsSl4410()) Line(Format("Leq 8h  %.1f dB", leq + m_random.Level(0.0, 3.0)));
    // The pair of spaces after SPL starts at character 3, before the search for a split begins at
    // 5, so the line is split after MAX, at character 8.
    Line(Format("SPL  MAX  %.1f dB", leq + m_random.Level(10.0, 20.0)));
    Line(Format("SPL  MIN  %.1f dB", leq - m_random.Level(5.0, 20.0)));
    Line(Format("Leq 1s %.1f dB @ %02d:%02d:%02d", leq, elapsed / 3600, elapsed / 60 % 60, elapsed % 60));
    Line(Format("SEL (1s)  %.1f dB", leq + 25.0 + m_random.Level(0.0, 5.0)));
    if (IsSl4410()) {
        Line(Format("DOSE 8H %7.2f%%", m_random.Uniform(0.0, 5.0)));
        Line(Format("DOSE    %7.2f%%", m_random.Uniform(0.0, 50.0)));
    }
    Line(Format("MAX A FAST %.1f dB", leq + m_random.Level(5.0, 20.0)));
    Line(Format("MIN A FAST %.1f dB", leq - m_random.Level(5.0, 20.0)));
    if (IsSl4410()) {
        Line(Format("Lex,8h  %.1f dB", leq + m_random.Level(0.0, 5.0)));
        Line(Format("Lpk    %.1f dB", leq + m_random.Level(30.0, 45.0)));
    }
}

void DumpWriter::LeqHistory()
{
    const int step = m_random.Integer(0, 1) == 0 ? 1 : 10;
    const int threshold = m_random.Integer(80, 95);
    const char* thresholdName = IsOld() && IsSl4410() ? "NET" : "Noise Event Thr";
    Line(Format("Time Step = %d s   %s = %d dB", step, thresholdName, threshold));

    const int length = std::max(0, m_spec.historyLength);
    // With no more blocks than levels, no block is empty. A length of 0 is handled apart because
    // std::clamp needs its lower limit not to exceed the upper one.
    const int blocks = length == 0 ? 0 : std::clamp(m_spec.historyBlocks, 1, length);
    std::vector<double> levels;
    double level = m_random.Level(50.0, 75.0);
    for (int b = 0; b < blocks; ++b) {
        // The first blocks take one level more until the remainder is used up: 20 levels in 3
        // blocks give 7, 7 and 6.
        const int size = length / blocks + (b < length % blocks ? 1 : 0);
        // The new instrument separates blocks by an empty line. The old one prints none: its
        // readers end the history at the first line that is neither a block start nor a level.
        if (!IsOld()) Line("");
        // The first block repeats the stamp of the section's head, as the clock has not moved
        // since.
        Line(m_clock.Text());
        for (int i = 0; i < size; ++i) {
            // A random walk: a level differs from the one before by at most 6 dB, also across
            // blocks, and stays within 35 to 95 dB.
            level = std::clamp(level + m_random.Level(-6.0, 6.0), 35.0, 95.0);
            levels.push_back(level);
            // The old revision prints the seconds since the start of the block, so the count
            // begins again at 0 in the next one.
            if (IsOld())
                Line(Format("%6ds   %.1f dB", i * step, level));
            else
                Line(Format("   %.1f", level));
        }
        // Covers the time the block took plus a pause of 1 to 30 minutes: 10 levels at 10 s move
        // the clock by 100 s and the pause.
        m_clock.Advance(size * step + m_random.Integer(60, 1800));
    }
    if (!IsOld()) Line("");
    Statistics(std::move(levels));
}

// Takes the levels by value because it sorts them, and the class counts and the Ln values both
// work on that list.
void DumpWriter::Statistics(std::vector<double> levels)
{
    // A history without levels still gets a table, from 200 invented ones; an empty list would
    // mean a division by zero in the percentages and no element for Ln.
    if (levels.empty()) {
        for (int i = 0; i < 200; ++i) levels.push_back(m_random.Level(40.0, 80.0));
    }
    std::sort(levels.begin(), levels.end());
    Line("   Leq   p(%) |");
    Line("   dB     %   |");
    const bool instrument = m_spec.statisticsSpacing == StatisticsSpacing::InstrumentClasses;
    // The instrument's classes start 5 dB under its measuring range; a level below the first
    // class is counted in it and one above the last in the last, so the classes add up to 100 %.
    const int first = instrument ? (IsOld() ? 65 : 75) - m_gain : 30;
    const int width = instrument ? 2 : 5;
    const int count = instrument ? 36 : 14;
    for (int i = 0; i < count; ++i) {
        // A class includes its lower limit but not its upper one. On the new revision with gain 20
        // the classes start at 55, 57 and so on up to 125, and a level of exactly 57.0 counts in
        // the second.
        const double low = i == 0 ? -1e9 : first + i * width;
        const double high = i == count - 1 ? 1e9 : first + (i + 1) * width;
        const auto inClass = std::count_if(levels.begin(), levels.end(),
                                           [low, high](double v) { return v >= low && v < high; });
        const double percent = 100.0 * static_cast<double>(inClass) / static_cast<double>(levels.size());
        // The bar has one star for 2 percent, rounded down: 7.5 % gives 3 stars.
        Line(Format("  %4.1f  %5.1f |%s", static_cast<double>(first + i * width), percent,
                    std::string(static_cast<std::size_t>(percent / 2.0), '*').c_str()));
    }
    // Ln is the level exceeded n percent of the time.
    auto exceeded = [&levels](int percent) {
        // The list is in rising order, so of 20 levels L90 takes index 2, the third lowest, and
        // L10 index 18, the second highest.
        const std::size_t index = levels.size() * static_cast<std::size_t>(100 - percent) / 100;
        return levels[std::min(index, levels.size() - 1)];
    };
    Line(Format("L90 = %.1f dB", exceeded(90)));
    Line(Format("L50 = %.1f dB", exceeded(50)));
    Line(Format("L10 = %.1f dB", exceeded(10)));
}

void DumpWriter::Spectrum()
{
    Line("Time Step = 1 s");
    Line(" FREQ(Hz)    Leq(dB) |");
    Line("-----------------------+-----------");
    // Band lines: number, then the unit marker ("k", or the first space after a number in
    // hertz), the level, "|" and a bar; no "k" may follow a band in hertz.
    for (const char* band : kOctaveBands) {
        const double level = m_random.Level(40.0, 70.0);
        // One star for 4 dB, rounded down: 50.0 dB gives 12.
        Line(Format("  %-6s    %4.1f |%s", band, level,
                    std::string(static_cast<std::size_t>(level / 4.0), '*').c_str()));
    }
    Line("**********************************");
}

void DumpWriter::Reverb()
{
    const double trigger = m_random.Level(75.0, 90.0);
    const double t60 = m_random.Uniform(0.4, 1.2);     // seconds
    // A t60 of 0.5 s is 400 steps, so the level falls by 60 / 400 = 0.15 dB a step.
    const double slope = 60.0 / (t60 / 0.00125);       // dB per 1.25 ms step
    const double floor = trigger - 40.0;
    const double start = trigger + m_random.Level(5.0, 12.0);
    Line("Decay step = 1.25 ms");
    Line(Format("Trigger = %.1f dB", trigger));
    for (int i = 0; i < std::max(0, m_spec.decayLength); ++i) {
        // The noise is added after the lower limit is applied, so a long decay ends in a tail that
        // wavers around a level 40 dB under the trigger.
        const double level = std::max(floor, start - slope * i) + m_random.Level(-0.3, 0.3);
        Line(Format("   %.1f", level));
    }
    // The three times are t60 with a spread that narrows from 10 to 5 to 3 percent; they are not
    // worked out from the lines printed above.
    Line(Format("T10 = %.2f s", t60 * m_random.Uniform(0.9, 1.1)));
    Line(Format("T20 = %.2f s", t60 * m_random.Uniform(0.95, 1.05)));
    Line(Format("T30 = %.2f s", t60 * m_random.Uniform(0.97, 1.03)));
    Line("********************");
}

}  // namespace

std::string GenerateDump(const DumpRecipe& dumpRecipe)
{
    return DumpWriter(dumpRecipe).Generate();
}

// A line end that is already CR LF becomes CR CR LF, the same ending the banner is given here.
std::string MakeSessionBytes(const std::string& model, const std::string& dump)
{
    std::string bytes = "***** Arvicon Instrument : " + model + " ****\r\r\n";
    // Room for one extra CR in 16 characters; with shorter lines the string simply grows.
    bytes.reserve(bytes.size() + dump.size() + dump.size() / 16);
    for (char c : dump) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

}  // namespace sonara4
