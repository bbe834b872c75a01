#pragma once

#include <string>

/// The benchmark program's own name, without its folder or ending: what its messages and its
/// usage start with.
std::string benchmarkName();
