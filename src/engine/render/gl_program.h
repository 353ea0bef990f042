// A linked pair of GLES 3.0 shaders. It needs a current GL context for its whole life.
#pragma once

#include <string_view>

namespace engine {

class GlProgram {
 public:
  // The sources leave out the version and precision lines; `prelude` (defines, say) goes before both.
  // Throws std::runtime_error with the driver's log when they do not compile or link.
  GlProgram(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  // The uniform's location; -1, which GL ignores, when the program has none of that name.
  int Uniform(const char* name) const;

 private:
  unsigned id_ = 0;
};

}  // namespace engine
