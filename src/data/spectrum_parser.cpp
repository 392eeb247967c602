#include <cmath>

#include "base/numeric_value.h"
#include "base/translatable_text.h"
#include "data/dump_date.h"
#include "data/report_body_helpers.h"
#include "data/report_parsers.h"
#include "data/significant_line.h"
#include "base/text_slices.h"

namespace sonara4 {

namespace {

using text::Find;
using text::Mid;

// One band line of the spectrum table: the band number through its "k" (or the space
// after it), then the level up to the "|". Nothing when the line has not that layout.
void AddBand(const std::string& line, Report& report)
{
    const int p = text::FindDigit(line);
    if (p == text::npos) return;
    int k = Find(line, 'k', p + 1);
    if (k == text::npos) k = Find(line, ' ', p + 1);
    if (k == text::npos) return;
    const int b = Find(line, '|', k + 1);
    if (b == text::npos) return;

    const std::string frequency = Mid(line, p, k - p + 1);
    const std::string level = text::Remove(Mid(line, k + 1, b - k - 1), ' ');
    const bool kilohertz = text::Contains(frequency, "k");
    const std::string band = kilohertz ? text::Remove(frequency, 'k') + "  kHz" : frequency + "  Hz";
    report.rows.push_back(band + "#" + level + " dB");
    // A band in kHz in Hz, rounded to a millionth so that "3.15k" is 3150 and not the
    // nearest binary neighbour of it.
    const double value = NumericValue(text::Remove(band, '*'));
    const double hertz = kilohertz ? std::round(value * 1000.0 * 1e6) / 1e6 : value;
    report.spectrum.push_back({band, hertz, NumericValue(text::Remove(level, '*'))});
}

}  // namespace

void ParseSpectrum(TextLineReader& file, const ParseContext&, Report& report)
{
    body::BeginReport(report, "FREQ. SPECTRUM",
                      {{SONARA4_TR_NOOP("Report", "Date"), 160}, {SONARA4_TR_NOOP("Report", "Gain"), 160},
                          {SONARA4_TR_NOOP("Report", "Mem Unit"), 160}, {SONARA4_TR_NOOP("Report", "Time step"), 160}},
                      {{SONARA4_TR_NOOP("Report", "Freq"), 200}, {"Leq", 200}});
    std::string line;
    body::AddParameterRow(report, ConvertDumpDate(ReadSignificantLine(file, line, 4)));

    const std::string gain = text::Trim(ReadSignificantLine(file, line, 4));
    body::SetParameter(report, 1, body::MicrophoneGain(gain, Mid(gain, 5)));
    body::SetParameter(report, 2, Mid(text::Trim(ReadSignificantLine(file, line, 4)), 12));

    const std::string timeStep = text::SpaceFree(ReadSignificantLine(file, line, 4));
    if (const int e = Find(timeStep, '='); e != text::npos) body::SetParameter(report, 3, Mid(timeStep, e + 1));

    body::ReadUntilContains(file, line, "Hz");
    while (ReadTextLine(file, line)) {
        if (text::Contains(line, "*****") && !text::Contains(line, "|")) break;
        if (body::LengthAsRead(line) <= 1) continue;
        AddBand(line, report);
    }
    body::FinishTable(report);
}

}  // namespace sonara4
