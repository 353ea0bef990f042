// The sound output. Until it is opened, and on a machine without one, everything plays in silence.
#pragma once

namespace engine {

class AudioDevice {
 public:
  // False, with a line in the log, when there is nothing to play on.
  static bool Open();
  static void Close();
  static bool IsOpen();
};

}  // namespace engine
