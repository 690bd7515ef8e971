#pragma once
#include <cstdint>
#include <string>

// SDL's video and event subsystems, held for the life of the backend. Every
// other subsystem is optional and started by the part that needs it.
class SdlSession {
 public:
  // Raises std::runtime_error with SDL's reason when no video driver starts.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// Starts an optional subsystem (audio, game controllers, haptics); tells
// whether it runs. A machine without the device simply goes without.
bool TryStartSubsystem(std::uint32_t flags);

// Raises ComponentError with the operation and SDL's last error.
[[noreturn]] void ThrowSdlError(const std::string& operation);
