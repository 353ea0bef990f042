// A test fails on any logged error that it did not expect, and on any that it expected in vain.
#pragma once

#include <string>
#include <vector>

// From now on errors that contain this text are fine, and at least one must come.
void ExpectError(std::string part);
// The same, but none need come.
void AllowError(std::string part);
// Everything logged during this test, at every level.
const std::vector<std::string>& LogLines();
bool Logged(const std::string& part);

void WatchErrors();
