/*
 * Composes the translated texts for the connection status, the progress of a transfer and the
 * search for the instrument. The functions keep no state: each text depends on the arguments and
 * the current translation.
 */
#include "link/link_prompts.h"

#include <cstdio>

#include "base/translatable_text.h"

namespace sonara4 {

std::string StatusPaneText(LinkStatus status, int comPort, int baudRate)
{
    switch (status) {
    case LinkStatus::Connected:
        // "8,N,1" is the pane's fixed text, also when the line runs with 2 stop bits.
        return FillArgs(UiText("Message", "Connected to COM%1 %2 8,N,1"),
                        {std::to_string(comPort), std::to_string(baudRate)});
    case LinkStatus::Failed:
        return UiText("Message", "Error : connection failure");
    case LinkStatus::Disconnected:
        // Shares the final return with any value outside the enumeration; the port and baud rate
        // are not used.
        break;
    }
    return UiText("Message", "Disconnected");
}

namespace {

// 1234567 -> "1,234,567".
std::string GroupedDigits(long long value)
{
    std::string digits = std::to_string(value < 0 ? 0 : value);
    // Going from right to left keeps the positions still to come valid: 1234567 gets commas at 4,
    // then 1. Stopping at 0 spares 123456 a leading comma.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

}  // namespace

std::string TransferProgressText(const TransferProgress& progress)
{
    std::string text = FillArgs(UiText("Message", "%1 bytes received"), {GroupedDigits(progress.bytes)});
    // At zero elapsed time the rate is left out, as it would divide by zero.
    if (progress.elapsedMs > 0) {
        const double kilobytesPerSecond = static_cast<double>(progress.bytes) / progress.elapsedMs;  // bytes/ms = kB/s
        char rate[32];
        std::snprintf(rate, sizeof rate, ", %.1f kB/s", kilobytesPerSecond);
        text += rate;
    }
    // Part seconds are dropped: 61500 ms gives 61, shown as 1:01. Minutes run on past 59.
    const int seconds = progress.elapsedMs / 1000;
    char time[32];
    std::snprintf(time, sizeof time, ", %d:%02d", seconds / 60, seconds % 60);
    return text + time;
}

std::string SearchAttemptText(const std::string& port, int baudRate)
{
    return FillArgs(UiText("Message", "Searching for the instrument: %1 at %2 baud..."),
                    {port, std::to_string(baudRate)});
}

}  // namespace sonara4
