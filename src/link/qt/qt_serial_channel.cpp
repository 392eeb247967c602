#include "link/qt/qt_serial_channel.h"

#include <unistd.h>

#include <cerrno>

#include <QDir>

#include "link/port_names.h"

namespace sonara4 {
namespace {

QSerialPort::Parity ToParity(int code)
{
    switch (code) {
    case 1: return QSerialPort::OddParity;
    case 2: return QSerialPort::EvenParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits ToStopBits(int code)
{
    switch (code) {
    case 1: return QSerialPort::OneAndHalfStop;
    case 2: return QSerialPort::TwoStop;
    default: return QSerialPort::OneStop;
    }
}

QSerialPort::DataBits ToDataBits(int bits)
{
    switch (bits) {
    case 5: return QSerialPort::Data5;
    case 6: return QSerialPort::Data6;
    case 7: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

}  // namespace

QtSerialChannel::QtSerialChannel(Resolver resolver, QObject* parent) : QObject(parent), m_resolver(std::move(resolver))
{
    if (!m_resolver) {
        m_resolver = [](const std::string& name) {
            return ResolvePortName(name, QDir::currentPath().toStdString() + "/");
        };
    }
    connect(&m_port, &QSerialPort::readyRead, this, [this] { NotifyReceive(); });
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) { OnError(e); });
}

QtSerialChannel::~QtSerialChannel() { Close(); }

int QtSerialChannel::Open(const std::string& name)
{
    Close();
    m_device = m_resolver(name);
    m_port.setPortName(QString::fromStdString(m_device));
    // The line settings are made before the port opens, so the device never runs with
    // whatever the previous user left on it.
    m_port.setBaudRate(9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (m_port.open(QIODevice::ReadWrite)) return kOpenOk;
    const QSerialPort::SerialPortError error = m_port.error();
    m_port.clearError();
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return kOpenNotFound;
    case QSerialPort::PermissionError:
        // QSerialPort says PermissionError also when another program holds the lock;
        // the device's own access rights tell the two apart.
        return ::access(m_device.c_str(), R_OK | W_OK) != 0 && errno == EACCES ? kOpenPermissionDenied
                                                                               : kOpenInUse;
    default:
        return kOpenFailed;
    }
}

bool QtSerialChannel::Setup(int baud, int dataBits, int parity, int stopBits)
{
    bool ok = m_port.setBaudRate(baud);
    ok = m_port.setDataBits(ToDataBits(dataBits)) && ok;
    ok = m_port.setParity(ToParity(parity)) && ok;
    ok = m_port.setStopBits(ToStopBits(stopBits)) && ok;
    return ok;
}

bool QtSerialChannel::SetupHandshaking(Handshake handshake)
{
    switch (handshake) {
    case kHandshakeHardware: return m_port.setFlowControl(QSerialPort::HardwareControl);
    case kHandshakeSoftware: return m_port.setFlowControl(QSerialPort::SoftwareControl);
    default: return m_port.setFlowControl(QSerialPort::NoFlowControl);
    }
}

void QtSerialChannel::Purge()
{
    if (m_port.isOpen()) m_port.clear(QSerialPort::AllDirections);
}

bool QtSerialChannel::Write(std::string_view bytes)
{
    if (!m_port.isOpen()) return false;
    if (m_port.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) return false;
    while (m_port.isOpen() && m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(kWriteTimeoutMs)) {
            // Nothing took the bytes in time (a handshake line never came up): drop them,
            // so they are not sent later into another command.
            if (m_port.isOpen()) m_port.clear(QSerialPort::Output);
            return false;
        }
    }
    return m_port.isOpen();
}

int QtSerialChannel::Read(char* buffer, int max)
{
    if (!m_port.isOpen() || max <= 0) return 0;
    const qint64 n = m_port.read(buffer, max);
    return n > 0 ? static_cast<int>(n) : 0;
}

void QtSerialChannel::Close()
{
    if (m_port.isOpen()) m_port.close();
}

bool QtSerialChannel::IsOpen() const { return m_port.isOpen(); }

void QtSerialChannel::OnError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        // The device has gone. Left open, the port would report the error again and
        // again from the event loop; close it first, then tell the owner once.
        if (!m_port.isOpen()) return;
        m_port.close();
        m_port.clearError();
        NotifyError(ChannelError::Vanished);
        break;
    default:
        break;
    }
}

}  // namespace sonara4
