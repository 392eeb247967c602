#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace sonara4 {

// Results of ISerialChannel::Open. 0 is success; every other value means the port could
// not be opened, and the value tells why.
enum OpenResult : int {
    kOpenOk = 0,
    kOpenNotFound = 1,          // no such device
    kOpenPermissionDenied = 2,  // the device exists but the user may not open it
    kOpenInUse = 3,             // another program holds the port
    kOpenFailed = 4,            // any other reason
};

// Handshaking codes of SetupHandshaking.
enum Handshake : int { kHandshakeNone = 0, kHandshakeHardware = 1, kHandshakeSoftware = 2 };

// Handshaking for a flow-control letter of the port settings: "H" hardware, "S" software,
// anything else none.
Handshake HandshakeFromFlowCtrl(const std::string& flowCtrl);

// What the error callback reports.
enum class ChannelError {
    Vanished,  // the device went away (cable or adapter pulled, simulator ended); the
               // channel has already closed the port when the callback runs
};

// The serial port to the instrument. One object for the whole run; it is either closed or
// open on one port. All calls and all callbacks happen on the thread that owns the channel
// (the user-interface thread): received bytes are announced by the receive callback from
// that thread's event loop, never by a thread of the channel's own.
class ISerialChannel {
public:
    virtual ~ISerialChannel() = default;

    // Opens the port named "COM" + number (see port_names.h for the device it stands for)
    // with 9600 bit/s, 8 data bits, no parity, 1 stop bit, no handshake. Returns kOpenOk
    // or the reason of the failure. An open port is closed first.
    virtual int Open(const std::string& name) = 0;
    // Line settings: speed in bit/s, data bits, parity code (0 none, 1 odd, 2 even),
    // stop-bits code (0 one, 1 one and a half, 2 two). False when the line refused them.
    virtual bool Setup(int baud, int dataBits, int parity, int stopBits) = 0;
    virtual bool SetupHandshaking(Handshake handshake) = 0;
    // Empties the driver's transmit and receive queues.
    virtual void Purge() = 0;
    // Sends the bytes (every byte, NUL included) and returns once the driver has taken
    // them, or false after about 2 s when it could not (for example with hardware
    // handshake and nothing attached) or when the port is not open.
    virtual bool Write(std::string_view bytes) = 0;
    // Returns at once with the bytes already received, at most max, and their count
    // (0 when none or on any error).
    virtual int Read(char* buffer, int max) = 0;
    // Closes the port; closing a closed port does nothing.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Called (on the owning thread) whenever bytes, a break or a line error arrived.
    void SetReceiveHandler(std::function<void()> handler) { m_onReceive = std::move(handler); }
    // Called once when the open port failed for good; see ChannelError.
    void SetErrorHandler(std::function<void(ChannelError)> handler) { m_onError = std::move(handler); }

protected:
    void NotifyReceive() { if (m_onReceive) m_onReceive(); }
    void NotifyError(ChannelError error) { if (m_onError) m_onError(error); }

private:
    std::function<void()> m_onReceive;
    std::function<void(ChannelError)> m_onError;
};

// Milliseconds a single Write may take before it is given up.
inline constexpr int kWriteTimeoutMs = 2000;

}  // namespace sonara4
