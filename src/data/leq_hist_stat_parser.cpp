#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/numeric_value.h"
#include "base/translatable_text.h"
#include "data/clock_time.h"
#include "data/dump_date.h"
#include "data/level_reading.h"
#include "data/report_body_helpers.h"
#include "data/report_parsers.h"
#include "data/significant_line.h"
#include "base/text_slices.h"

namespace sonara4 {

namespace {

using text::Contains;
using text::Find;
using text::Mid;
using text::Trim;

const char* const kStartRowPrefix = "Start Date-Time :";

// The head line of the statistics table ("Leq   p(%) |").
bool IsStatisticsHead(const std::string& line)
{
    // The "|" test first: it is the one a level line fails, and the cheapest.
    return Contains(line, "|") && Contains(line, "Leq") && Contains(line, "p");
}

std::vector<ReportColumn> HeaderColumns(int tableMode)
{
    std::vector<ReportColumn> columns{
        {SONARA4_TR_NOOP("Report", "Date"), 160},      {SONARA4_TR_NOOP("Report", "Gain"), 160},
        {SONARA4_TR_NOOP("Report", "Mem Unit"), 160},  {SONARA4_TR_NOOP("Report", "Time step"), 160},
        {SONARA4_TR_NOOP("Report", "Noise Event Thr"), 160}};
    if (tableMode == kStatisticsTable) {
        columns.push_back({"L90", 160});
        columns.push_back({"L50", 160});
        columns.push_back({"L10", 160});
    }
    return columns;
}

std::vector<ReportColumn> TableColumns(int tableMode)
{
    if (tableMode == kHistoryTable) return {{SONARA4_TR_NOOP("Report", "Value"), 300}};
    if (tableMode == kStatisticsTable) return {{"Leq", 200}, {"%", 200}};
    return {};
}

std::string Title(int tableMode)
{
    if (tableMode == kHistoryTable) return "LEQ HISTORY";
    if (tableMode == kStatisticsTable) return "LEQ STATISTIC";
    return {};
}

void ParseHeader(TextLineReader& file, std::string& line, const ParseContext& ctx, Report& report)
{
    body::AddParameterRow(report, ConvertDumpDate(ReadSignificantLine(file, line, 6)));

    body::ReadUntilContains(file, line, "GAIN", "gain");
    const std::string gain = Trim(line);
    body::SetParameter(report, 1,
                       ctx.revision == Revision::Old ? body::MicrophoneGain(gain, gain) : Mid(gain, 5));

    body::ReadUntilContains(file, line, "MEMORY UNIT", "memory unit");
    body::SetParameter(report, 2, Mid(Trim(line), 12));

    body::ReadUntilContains(file, line, "Time Step");
    const char* second = ctx.revision == Revision::Old && ctx.model == "SL4410" ? "NET" : "Noise";
    const int e = Find(line, '=');
    const int n = Find(line, second);
    const int f = Find(line, '=', e + 1);
    if (e != text::npos && n != text::npos && f != text::npos) {
        report.timeStep = Trim(Mid(line, e + 1, n - e - 1));
        body::SetParameter(report, 3, report.timeStep);
        body::SetParameter(report, 4, Trim(Mid(line, f + 1)));
    }
}

// Rows that do not fit the rows' text any more end the history, with a message.
constexpr const char* kHistoryTooLong = "The history is too long to be shown whole: it ends at the last row that fits.";

// Where the rows of a history go: into the report's table and its numbers, or, for a
// reader that needs only the numbers, into the numbers alone. Without the texts their
// length is still counted, so that the history ends at the same row either way.
class HistoryRows {
public:
    HistoryRows(Report& report, bool texts) : m_report(report), m_texts(texts) {}

    Report& report() { return m_report; }
    bool HasRoomFor(std::size_t bytes) const
    {
        return m_texts ? m_report.rows.HasRoomFor(bytes) : bytes <= std::numeric_limits<std::uint32_t>::max() - m_length;
    }
    void AddText(std::string_view first, std::string_view second = {})
    {
        if (m_texts) m_report.rows.push_back(first, second);
        else m_length += first.size() + second.size();
    }
    // Room for the rows of the remaining bytes of the file, made once.
    void Reserve(std::uint64_t remaining)
    {
        // Histories run to a million levels: make room for them once (a level line takes
        // at least a few bytes; the room is only address space until rows are written).
        // The rows' text is about as long as the lines (a start-date row is longer than its
        // date line, hence the margin).
        constexpr std::uint64_t kMaxReserve = 4'000'000;
        const std::size_t rows = m_report.history.size() + std::min(remaining / 8, kMaxReserve);
        if (m_texts)
            m_report.rows.reserve(rows, static_cast<std::size_t>(std::min<std::uint64_t>(remaining + remaining / 2, 1ull << 32)));
        m_report.history.Reserve(rows);
    }

private:
    Report& m_report;
    bool m_texts;
    std::uint64_t m_length = 0;  // of the texts not kept
};

// A block start row; its date, converted, is also the block's clock time when it reads as one.
void AddBlockStart(HistoryRows& rows, const std::string& converted)
{
    rows.AddText(kStartRowPrefix, converted);
    rows.report().history.AddBlockStart(ClockTimeOfDate(converted).value_or(HeaderValues::kNone));
}

// The line without white space at either end, as a view into it (history lines are
// many, so they are not copied before they become rows).
std::string_view TrimmedView(std::string_view s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && text::IsWhite(s[b])) ++b;
    while (e > b && text::IsWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

constexpr std::string_view kNotALevelSuffix = " (not a level)";

// A level row from the trimmed line t: the trimmed text from position from with the suffix
// when it reads as a level, else the whole line marked as not a level.
void AddLevel(HistoryRows& rows, std::string_view t, int from, std::string_view suffix)
{
    const auto at = static_cast<std::size_t>(from);
    const std::string_view text = TrimmedView(t.substr(at));
    const LevelReading reading = ReadLevelText(text, at > 0 ? t[at - 1] : '\0');
    if (reading.isLevel) {
        rows.AddText(text, suffix);
        rows.report().history.AddLevel(reading);
    } else {
        rows.AddText(t, kNotALevelSuffix);
        rows.report().history.AddNotALevel();
    }
}

// One history line after the first block start; false when it ends the history.
bool AddHistoryRow(const std::string& line, Revision revision, HistoryRows& rows)
{
    const std::string_view t = TrimmedView(line);
    if (revision == Revision::Old) {
        if (text::Contains(t, "@")) {
            AddBlockStart(rows, ConvertDumpDate(std::string(t)));
            return true;
        }
        const int afterUnit = Find(t, "s ");
        const int from = afterUnit != text::npos ? afterUnit + 1 : text::FindDigit(t);
        if (from == text::npos) return false;
        AddLevel(rows, t, from, "");
        return true;
    }
    if (t.size() > 10) {
        AddBlockStart(rows, ConvertDumpDate(std::string(t)));
        return true;
    }
    const int digit = text::FindDigit(t);
    if (digit == text::npos) return false;
    AddLevel(rows, t, digit, " dB");
    return true;
}

void ParseHistory(TextLineReader& file, std::string& line, const ParseContext& ctx, Report& report)
{
    if (IsStatisticsHead(ReadSignificantLine(file, line, 4))) {
        report.messages.push_back({"Available only statistic data.", MessageIcon::Information});
        return;
    }
    report.startDate = ConvertDumpDate(line);
    HistoryRows rows(report, ctx.historyRowTexts);
    rows.Reserve(file.RemainingBytes());
    AddBlockStart(rows, report.startDate);

    while (ReadTextLine(file, line)) {
        if (IsStatisticsHead(line)) break;
        if (body::LengthAsRead(line) <= 2) continue;
        if (!rows.HasRoomFor(line.size() + kNotALevelSuffix.size() + std::string_view(kStartRowPrefix).size())) {
            report.messages.push_back({kHistoryTooLong, MessageIcon::Warning});
            break;
        }
        if (!AddHistoryRow(line, ctx.revision, rows)) break;
    }
}

// Text after the first "=" of a percentile line, trimmed; nothing without "=".
void SetPercentile(Report& report, int column, const std::string& line)
{
    const int e = Find(line, '=');
    if (e != text::npos) body::SetParameter(report, column, Trim(Mid(line, e + 1)));
}

void ParseStatistics(TextLineReader& file, std::string& line, Report& report)
{
    while (ReadTextLine(file, line)) {
        if (IsStatisticsHead(line)) break;
    }
    body::ReadUntilContains(file, line, "dB");

    while (ReadTextLine(file, line)) {
        if (Contains(line, "L90")) {
            SetPercentile(report, 5, line);
        } else if (Contains(line, "L50")) {
            SetPercentile(report, 6, line);
        } else if (Contains(line, "L10")) {
            SetPercentile(report, 7, line);
            break;
        } else if (body::LengthAsRead(line) > 2) {
            const int d = text::FindDigit(line);
            const int s = Find(line, ' ', d + 1);
            const int b = Find(line, '|', s + 1);
            const std::string level = Trim(text::Left(line, s));
            const std::string percentage = Trim(Mid(line, s + 1, b - s - 1));
            report.rows.push_back(level + " dB#" + percentage + " %");
            report.statistics.push_back({level, NumericValue(text::Remove(level, '*')), NumericValue(percentage)});
        }
    }
}

}  // namespace

void ParseLeqHistStat(TextLineReader& file, const ParseContext& ctx, int tableMode, Report& report)
{
    body::BeginReport(report, Title(tableMode), HeaderColumns(tableMode), TableColumns(tableMode));
    std::string line;
    ParseHeader(file, line, ctx, report);
    if (tableMode == kHistoryTable)
        ParseHistory(file, line, ctx, report);
    else if (tableMode == kStatisticsTable)
        ParseStatistics(file, line, report);
    body::FinishTable(report);
}

}  // namespace sonara4
