/*
 * Turns the JSON text of a marks document into a MarksFile and finds the marks that belong to a
 * loaded history. Reading passes the format and version checks first, then goes report by report
 * and period by period. The first problem met ends it and travels up as a message, so the caller
 * gets either the whole document or empty marks. Matching compares the stored level count and
 * first start with the history's own.
 */
#include "data/marks_file.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <sstream>

#include "base/file_problem.h"
#include "base/json_node.h"
#include "data/clock_time.h"

namespace sonara4 {

namespace {

constexpr const char* kFormatName = "sonara4 marks";

using Kind = JsonNode::Kind;

MarksReadResult Unreadable(std::string problem)
{
    MarksReadResult result;
    result.outcome = MarksReading::Unreadable;
    result.problem = std::move(problem);
    return result;
}

// The member key of node when it is of kind wanted; otherwise problem names it.
const JsonNode* Field(const JsonNode& node, const char* key, Kind wanted, const std::string& where,
                      std::string& problem)
{
    const JsonNode* member = node.Member(key);
    if (member == nullptr || member->kind != wanted) {
        // Indexed by the number of the wanted kind, so the texts must stay in the order of the
        // JsonNode::Kind enumerators.
        static const char* const kKinds[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
        problem = where + "\"" + key + "\" must be " + kKinds[static_cast<int>(wanted)];
        return nullptr;
    }
    return member;
}

// The range is tested along with wholeness because callers cast the value to an integer
// afterwards. 2.5 fails since its floor is 2, and NaN fails the comparisons.
bool IsWholeNumber(double value, double low, double high) { return value >= low && value <= high && std::floor(value) == value; }

bool ReadExclusion(const JsonNode& node, const std::string& where, ExcludedPeriodMark& mark, std::string& problem)
{
    if (node.kind != Kind::Object) {
        problem = where + "an excluded period must be an object";
        return false;
    }
    // to_s is looked up once from_s is found, so problem keeps the message of the first bad field.
    const JsonNode* from = Field(node, "from_s", Kind::Number, where, problem);
    const JsonNode* to = from ? Field(node, "to_s", Kind::Number, where, problem) : nullptr;
    if (!to) return false;
    // Equal ends are refused too: 10 to 10 would cover no time, as the end is not part of the
    // period.
    if (!(from->number < to->number)) {
        problem = where + "an excluded period must end after it starts";
        return false;
    }
    mark.fromSeconds = from->number;
    mark.toSeconds = to->number;
    // The name is optional: when it is absent or not a text, the mark keeps an empty name and is
    // still accepted.
    if (const JsonNode* name = node.Member("name"); name && name->kind == Kind::Text) mark.name = name->text;
    return true;
}

bool ReadReport(const JsonNode& node, std::size_t index, ReportMarks& report, std::string& problem)
{
    const std::string where = "report " + std::to_string(index + 1) + ": ";
    if (node.kind != Kind::Object) {
        problem = where + "must be an object";
        return false;
    }
    const JsonNode* section = Field(node, "section", Kind::Number, where, problem);
    const JsonNode* levels = section ? Field(node, "levels", Kind::Number, where, problem) : nullptr;
    const JsonNode* exclusions = levels ? Field(node, "exclusions", Kind::Array, where, problem) : nullptr;
    if (!exclusions) return false;
    // The upper limits keep the casts below in range: 1e9 fits a 32-bit int, and 1e15 is below
    // 2^53, up to which a double holds whole numbers exactly.
    if (!IsWholeNumber(section->number, 1, 1e9) || !IsWholeNumber(levels->number, 0, 1e15)) {
        problem = where + "\"section\" and \"levels\" must be whole numbers";
        return false;
    }
    report.section = static_cast<int>(section->number);
    report.levelCount = static_cast<std::size_t>(levels->number);
    // Null leaves the optional empty, but the key itself must be there. Field accepts a single
    // kind, so the two permitted ones are told apart here.
    const JsonNode* start = node.Member("first_block_start");
    if (start && start->kind == Kind::Text) {
        report.firstBlockStart = start->text;
    } else if (start == nullptr || start->kind != Kind::Null) {
        problem = where + "\"first_block_start\" must be a text or null";
        return false;
    }
    for (const JsonNode& e : exclusions->elements) {
        ExcludedPeriodMark mark;
        if (!ReadExclusion(e, where, mark, problem)) return false;
        report.exclusions.push_back(std::move(mark));
    }
    return true;
}

}  // namespace

std::string MarksFilePath(const std::string& sessionPath) { return sessionPath + ".marks"; }

MarksReadResult ParseMarksDocument(std::string_view text)
{
    std::string problem;
    const std::optional<JsonNode> root = ReadJsonDocument(text, problem);
    if (!root) return Unreadable("not a JSON document: " + problem);
    const JsonNode* format = root->Member("format");
    if (root->kind != Kind::Object || !format || format->kind != Kind::Text || format->text != kFormatName)
        return Unreadable(std::string("not a marks file (\"format\" must be \"") + kFormatName + "\")");
    const JsonNode* version = Field(*root, "version", Kind::Number, "", problem);
    if (!version || !IsWholeNumber(version->number, 1, 1e9)) return Unreadable("\"version\" must be a whole number from 1");
    // Checked before the reports are looked at, so a newer layout is named as such instead of
    // failing on some field. With kMarksFileVersion at 1, version 2 stops here.
    if (version->number > kMarksFileVersion)
        return Unreadable("version " + std::to_string(static_cast<long long>(version->number)) +
                          " was written by a newer program (this one reads version " +
                          std::to_string(kMarksFileVersion) + ")");
    const JsonNode* reports = Field(*root, "reports", Kind::Array, "", problem);
    if (!reports) return Unreadable(problem);
    MarksReadResult result;
    result.outcome = MarksReading::Read;
    result.marks.version = static_cast<int>(version->number);
    for (std::size_t i = 0; i < reports->elements.size(); ++i) {
        ReportMarks report;
        if (!ReadReport(reports->elements[i], i, report, problem)) return Unreadable(problem);
        result.marks.reports.push_back(std::move(report));
    }
    return result;
}

MarksReadResult ReadMarksFile(const std::string& path)
{
    if (const int problem = RegularFileProblem(path); problem == ENOENT) {
        return {};
    } else if (problem != 0) {
        return Unreadable(FileProblemLine(path, problem));
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return Unreadable(FileProblemLine(path, errno ? errno : EIO));
    MarksReadResult result = ParseMarksDocument(text.str());
    if (result.outcome == MarksReading::Unreadable) result.problem = path + ": " + result.problem;
    return result;
}

std::optional<std::string> FirstBlockStartText(const HistoryLevels& history)
{
    // The emptiness test must come first, since front() on an empty vector is undefined.
    if (history.Blocks().empty() || std::isnan(history.Blocks().front().clock)) return std::nullopt;
    return ClockTimeText(history.Blocks().front().clock);
}

ReportMarksMatch MarksOfReport(const MarksFile& marks, int section, const HistoryLevels& history)
{
    // match.marks will point into marks.reports, so it holds only while that vector lives
    // unchanged. The first entry of the section decides; later ones are not looked at.
    ReportMarksMatch match;
    for (const ReportMarks& report : marks.reports) {
        if (report.section != section) continue;
        // Both must agree: marks saved for 3600 levels are set aside when the history now has
        // 3601. Two empty optionals compare equal, so without a readable date the level count
        // alone decides.
        if (report.levelCount == history.LevelCount() && report.firstBlockStart == FirstBlockStartText(history))
            match.marks = &report;
        else
            match.setAside = true;
        break;
    }
    return match;
}

}  // namespace sonara4
