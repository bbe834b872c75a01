#pragma once

#include <string>

/// Ends the benchmark with `why` on the standard error, after the program's name.
[[noreturn]] void quitBenchmark(const std::string& why);
