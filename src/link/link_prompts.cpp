#include "link/link_prompts.h"

namespace sonara4 {

std::string StatusPaneText(LinkStatus status, int comPort, int baudRate)
{
    switch (status) {
    case LinkStatus::Connected:
        // "8,N,1" is the pane's fixed text, also when the line runs with 2 stop bits.
        return "Connected to COM" + std::to_string(comPort) + " " + std::to_string(baudRate) + " 8,N,1";
    case LinkStatus::Failed:
        return "Error : connection failure";
    case LinkStatus::Disconnected:
        break;
    }
    return "Disconnected";
}

}  // namespace sonara4
