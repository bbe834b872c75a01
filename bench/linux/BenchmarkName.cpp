/*
 * Takes the name from glibc, which strips the folder from argv[0].
 */
#include "BenchmarkName.h"

#include <errno.h>  // program_invocation_short_name

std::string benchmarkName() {
    return program_invocation_short_name;
}
