/*
 * Maps a flow-control letter to its handshaking code; lower-case letters give none.
 */
#include "link/serial_channel.h"

namespace sonara4 {

Handshake HandshakeFromFlowCtrl(const std::string& flowCtrl)
{
    if (flowCtrl == "H") return kHandshakeHardware;
    if (flowCtrl == "S") return kHandshakeSoftware;
    return kHandshakeNone;
}

}  // namespace sonara4
