#include <gmock/gmock.h>

#include "support/errors.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  WatchErrors();
  return RUN_ALL_TESTS();
}
