#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/core/geometry.h"

namespace tandrel {

// A program from this one's folder, in a process of its own, watched from outside until this is destroyed.
class WindowedProgram {
 public:
  // Returns when it has presented its first frame.
  explicit WindowedProgram(std::vector<std::string> command);
  WindowedProgram(const WindowedProgram&) = delete;
  WindowedProgram& operator=(const WindowedProgram&) = delete;
  ~WindowedProgram();

  double MillisecondsToFirstFrame() const { return firstFrame; }
  double PeakMegabytes() const;
  // Of all its threads.
  double CpuMilliseconds() const;
  // Since the last call.
  int TakeFrameCount();

  void Focus() const;
  void Click(Vec2i windowPoint) const;

 private:
  void ActOnWindow(const std::string& action) const;

  pid_t process = 0;
  int frames = -1;
  double firstFrame = 0;
};

}  // namespace tandrel
