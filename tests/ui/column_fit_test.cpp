#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ui/column_fit.h"

namespace sonara4 {
namespace {

TEST(FitColumnWidths, NothingElidedNothingScrolledWhenTheTextsFit)
{
    const struct {
        const char* name;
        std::vector<int> wanted;
        std::vector<int> needed;
        int available;
        std::vector<int> widths;
    } cases[] = {
        // Two halves of a table 2 px too wide for its viewport: the last gives them back.
        {"halves", {445, 445}, {60, 0}, 888, {445, 443}},
        // A narrow date column grows; the widest slack pays for it.
        {"date", {157, 157, 157, 157}, {175, 40, 60, 40}, 628, {175, 148, 157, 148}},
        // Room to spare goes to the last column.
        {"spare", {100, 100}, {50, 50}, 500, {100, 400}},
        // Texts wider than the list: they keep their width and the list scrolls.
        {"too narrow", {50, 50}, {80, 90}, 100, {80, 90}},
        {"empty", {}, {}, 300, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> widths = FitColumnWidths(c.wanted, c.needed, c.available);
        EXPECT_EQ(widths, c.widths);
        for (size_t i = 0; i < widths.size() && i < c.needed.size(); ++i) EXPECT_GE(widths[i], c.needed[i]);
    }
}

}  // namespace
}  // namespace sonara4
