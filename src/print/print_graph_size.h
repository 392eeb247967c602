#pragma once

#include <string>

#include "base/translatable_text.h"
#include "base/user_prompts.h"

namespace sonara4 {

// The page extent of a printed graph, kept in Sonara4.ini:
//   PRINT_GRAPH_TYPE=AUTO            the printer's printable area
//   PRINT_GRAPH_TYPE=CUSTOM          the two lines that follow:
//   LENGHT=<n>                       vertical extent in printer units
//   WIDTH=<n>                        horizontal extent in printer units

enum class PrintGraphType { Auto = 0, Custom = 1 };

inline constexpr const char* kDefaultGraphLength = "2970";
inline constexpr const char* kDefaultGraphWidth = "2100";
inline constexpr const char* kUnableToOpenSettings = SONARA4_TR_NOOP("Message", "Unable to open Sonara4.ini");
// The unit of WIDTH and LENGHT: a dot of the printer as the graph page is printed (600 per
// inch, or fewer on a printer that has fewer).
inline constexpr const char* kGraphSizeUnit = SONARA4_TR_NOOP("Message", "printer dots");
// The smallest custom page on which the title, the graph with its labels, the "Start Date"
// line and the legend fit without running into each other.
inline constexpr int kSmallestGraphWidth = 1800;
inline constexpr int kSmallestGraphLength = 2000;

struct PrintGraphSize {
    PrintGraphType type = PrintGraphType::Auto;
    std::string lengthText = kDefaultGraphLength;
    std::string widthText = kDefaultGraphWidth;
    int Length() const;  // decimal value of the text (0 when it is not a number)
    int Width() const;
    // A custom size whose width or length is not a whole number of at least the smallest
    // (kSmallestGraphWidth, kSmallestGraphLength) cannot give a page: such a size is printed
    // as the printer's area instead.
    bool CustomSizeUsable() const;
};

// What is said of a custom size that cannot be used: the smallest width and length.
std::string SmallestGraphSizeText();

// Reads the size from the settings file at path. A file that cannot be opened shows
// "Unable to open Sonara4.ini" and gives the defaults. A CUSTOM size that cannot be used
// shows a message saying so (the size is kept as read, so the dialog shows it).
PrintGraphSize ReadPrintGraphSize(const std::string& path, IUserPrompts& prompts);

// Writes the size into the settings file at path: the HANDBOOK line first (the one the
// file has, else the default), then the size lines, then every other line of the file in
// its order. The file is replaced as a whole; on failure it is unchanged and "Unable to
// open Sonara4.ini" is shown.
bool WritePrintGraphSize(const std::string& path, const PrintGraphSize& size, IUserPrompts& prompts);

// The page extent (width, length) a graph is printed on, for a printer area of
// printerWidth x printerLength.
struct GraphExtent {
    int width = 0;
    int length = 0;
};
GraphExtent GraphPageExtent(const PrintGraphSize& size, int printerWidth, int printerLength);

}  // namespace sonara4
