#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sonara4 {

// The name "COM" + n for port number n.
std::string ComPortName(int port);
// n of a name "COMn", or nothing.
std::optional<int> ComPortNumber(const std::string& name);

// The device a port name stands for. For "COMn": the environment variable SONARA4_COMn
// when set and not empty; else the value of a line "COMn=/dev/..." of devices.ini in
// workDir (blanks around the name, the "=" and the value are ignored; lines starting with
// "#" or ";" are comments); else /dev/ttyS(n-1). A name that is not "COMn" is taken as a
// device path as it is.
std::string ResolvePortName(const std::string& name, const std::string& workDir);

inline constexpr const char* kDevicesFileName = "devices.ini";

// Message for a port that exists but may not be opened by this user.
std::string PermissionDeniedMessage(const std::string& name, const std::string& device);

// A port and the device it stands for.
struct PortDevice {
    std::string name;
    std::string device;
};
// Message for ports whose device is not there at all (no such file): each is named with
// its device, so that a cable or adapter that is unplugged is not taken for a silent
// instrument.
std::string MissingDeviceMessage(const std::vector<PortDevice>& ports);

}  // namespace sonara4
