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

constexpr int kFirstTimeColumn = 4;  // T10, then T20 and T30
constexpr int kLastTimeColumn = 6;

}  // namespace

void ParseReverb(TextLineReader& file, const ParseContext&, Report& report)
{
    body::BeginReport(report, "REVERBERATION TIME",
                      {{SONARA4_TR_NOOP("Report", "Date"), 160}, {SONARA4_TR_NOOP("Report", "Gain"), 160},
                          {SONARA4_TR_NOOP("Report", "Mem Unit"), 160},
                          {SONARA4_TR_NOOP("Report", "Trigger Level"), 160},
                       {"T10", 160}, {"T20", 160}, {"T30", 160}},
                      {{SONARA4_TR_NOOP("Report", "Value"), 80}, {"", 80}});
    std::string line;
    report.startDate = ConvertDumpDate(ReadSignificantLine(file, line, 4));
    report.timeStep = "1.25 ms";
    body::AddParameterRow(report, report.startDate);

    const std::string gain = text::Trim(ReadSignificantLine(file, line, 4));
    body::SetParameter(report, 1, body::MicrophoneGain(gain, Mid(gain, 5)));
    body::SetParameter(report, 2, Mid(text::Trim(ReadSignificantLine(file, line, 4)), 12));

    ReadTextLine(file, line);  // the decay step line, not used

    const std::string trigger = text::Trim(ReadSignificantLine(file, line, 4));
    if (const int e = Find(trigger, '='); e != text::npos) body::SetParameter(report, 3, Mid(trigger, e + 1));

    // Decay levels, up to the first line with "T" (the first reverberation time).
    bool timesFollow = false;
    while (ReadTextLine(file, line)) {
        if (text::Contains(line, "T")) {
            timesFollow = true;
            break;
        }
        if (body::LengthAsRead(line) <= 1) continue;
        const int digit = text::FindDigit(line);
        if (digit == text::npos) continue;
        const std::string level = text::Trim(Mid(line, digit));
        report.rows.push_back(level + " dB");
        const double index = static_cast<double>(report.decay.size());
        report.decay.push_back({index * kDecayStepMs, NumericValue(text::Remove(level, '*'))});
    }
    body::FinishTable(report);

    // Reverberation times fill T10, T20 and T30 in the order of their lines.
    for (int column = kFirstTimeColumn; timesFollow; timesFollow = ReadTextLine(file, line)) {
        if (text::Contains(line, "***")) break;
        if (body::LengthAsRead(line) <= 2) continue;
        const std::string t = text::Trim(line);
        const int e = Find(t, '=');
        // Lines after the third address columns the header list does not have.
        body::SetParameter(report, column, e == text::npos ? t : Mid(t, e + 1));
        if (column <= kLastTimeColumn) ++column;
    }
}

}  // namespace sonara4
