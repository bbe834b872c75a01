// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The join without the window where POSIX gives what a case needs: a link to the output, a FIFO
// among the entries, and an open the system refuses on demand.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "os/posix/Syscalls.h"
#include "support/SystemReasons.h"
#include "support/app/JoinFilesCases.h"

using testing_support::codeFor;
using testing_support::SystemFailure;

// Feeds the JoinFilesFailure suite three joins that must end at a known step, each naming the
// entry at fault and the error code expected. The lambda in a row builds the obstacle before the
// join. It returns null when a file in the folder is the whole obstacle, or an owner that keeps a
// replaced system call in force for as long as the suite holds it.
INSTANTIATE_TEST_SUITE_P(
    Posix, JoinFilesFailure,
    ::testing::Values(JoinFilesFailureCase{"output_is_an_entry_through_a_link",
                                           {"a.mpg", "link.mpg"},
                                           "out.mpg",
                                           [] {
                                               // The link and the output have different names but
                                               // lead to one file, so comparing names would not
                                               // find the clash. The expected code is 0 because no
                                               // system call fails here.
                                               EXPECT_EQ(::symlink("out.mpg", "link.mpg"), 0);
                                               return nullptr;
                                           },
                                           JoinStep::OutputIsAnEntry,
                                           "link.mpg",
                                           0,
                                           false},
                      // Opened, a FIFO would wait for a writer, and its reads with it.
                      JoinFilesFailureCase{"entry_is_a_fifo",
                                           {"a.mpg", "fifo.mpg"},
                                           "out.mpg",
                                           [] {
                                               // Mode 0644 lets the owner read, so the refusal has
                                               // to come from the kind of file and not from its
                                               // permissions.
                                               EXPECT_EQ(::mkfifo("fifo.mpg", 0644), 0);
                                               return nullptr;
                                           },
                                           JoinStep::OpenEntry,
                                           "fifo.mpg",
                                           codeFor(SystemFailure::IsADevice),
                                           true},
                      JoinFilesFailureCase{
                          "open_refused_by_the_system",
                          {"a.mpg", "b.mpg"},
                          "out.mpg",
                          [] {
                              // Held by shared ownership because a local guard would end with this
                              // lambda, and the real openat would be back before the join starts.
                              auto restore = std::make_shared<os::ScopedSyscalls>();
                              os::SyscallsInForce().openat = [](int folder, const char* path,
                                                                int flags, mode_t mode) {
                                  // Only this exact path is refused. a.mpg and the output still
                                  // reach the real call, so the join gets as far as its second
                                  // entry.
                                  if (std::string(path) == "b.mpg") {
                                      errno = EMFILE;
                                      return -1;
                                  }
                                  return ::openat(folder, path, flags, mode);
                              };
                              return restore;
                          },
                          JoinStep::OpenEntry,
                          "b.mpg",
                          EMFILE,
                          true}),
    [](const auto& info) { return NamedFailure(info.param); });
