#pragma once

#include <QObject>
#include <QSerialPort>

#include <functional>
#include <string>

#include "link/serial_channel.h"

namespace sonara4 {

// The serial channel on QSerialPort. Received bytes are announced from readyRead on the
// owning thread's event loop; nothing polls. A device that vanishes while open (cable or
// USB adapter pulled, simulator ended) closes the port at once and reports
// ChannelError::Vanished once.
class QtSerialChannel : public QObject, public ISerialChannel {
    Q_OBJECT
public:
    // resolver maps a port name ("COM2") to a device path; by default ResolvePortName
    // with the process's current directory as the working folder.
    using Resolver = std::function<std::string(const std::string& name)>;
    explicit QtSerialChannel(Resolver resolver = {}, QObject* parent = nullptr);
    ~QtSerialChannel() override;

    int Open(const std::string& name) override;
    bool Setup(int baud, int dataBits, int parity, int stopBits) override;
    bool SetupHandshaking(Handshake handshake) override;
    void Purge() override;
    bool Write(std::string_view bytes) override;
    int Read(char* buffer, int max) override;
    void Close() override;
    bool IsOpen() const override;

    // Device path of the port now open (or last tried).
    const std::string& DevicePath() const { return m_device; }

private:
    void OnError(QSerialPort::SerialPortError error);

    QSerialPort m_port;
    Resolver m_resolver;
    std::string m_device;
};

}  // namespace sonara4
