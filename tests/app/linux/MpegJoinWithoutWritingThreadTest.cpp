// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the file layer cannot start the thread it writes behind on, it writes in the join's own
// time: a write that fails there still ends the join, with the system's reason in GNU's words.
#include <cerrno>
#include <memory>

#include "os/FileApi.h"
#include "support/FillingDisk.h"
#include "support/app/JoinCases.h"
#include "support/app/posix/PosixJoinFailure.h"
#include "support/posix/NoNewThreads.h"

using testing_support::FillingDisk;
using testing_support::NoNewThreads;

INSTANTIATE_TEST_SUITE_P(WithoutAWritingThread, PosixJoinFailure,
                         ::testing::Values(JoinFailureCase{
                             "disk_fills_after_the_first_block",
                             "out",
                             {"big.mpg"},
                             [](auto&) {
                                 PosixJoinFailure::disk = std::make_unique<FillingDisk>(
                                     os::FileBlockSize + 1000, ENOSPC);
                                 PosixJoinFailure::noThreads = std::make_unique<NoNewThreads>();
                                 ASSERT_TRUE(NoNewThreads::refused())
                                     << "a thread could still be started";
                             },
                             "Cannot write \"out.mpg\": No space left on device."}),
                         [](const auto& info) { return std::string(info.param.what); });
