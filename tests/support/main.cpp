#include <gmock/gmock.h>

#include "support/errors.h"

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded: once the graphics driver is gone, what its own globals held would be reported as leaked.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  WatchErrors();
  return RUN_ALL_TESTS();
}
