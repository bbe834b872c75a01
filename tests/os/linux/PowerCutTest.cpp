// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Power cuts on real volumes: a join over an earlier file leaves under its name either the
// earlier file whole or the whole join, whenever the power goes, never an empty or partial file.
// Before the join's bytes were synced before the name moved, XFS kept the name's move and lost
// the bytes: both files were lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string_view>

#include "os/ReplacementFile.h"
#include "os/linux/LinuxSyscalls.h"
#include "support/Folders.h"
#include "support/JoinInAnotherProcess.h"
#include "support/PatternedBytes.h"
#include "support/ReplacementFileTest.h"
#include "support/linux/PowerCutVolume.h"

using testing_support::JournalingFileSystem;
using testing_support::namesIn;
using testing_support::patternedBytes;
using testing_support::replacementPrefix;

namespace {

const std::string earlier = patternedBytes(3 << 20, 1);
const std::string joined = patternedBytes(4 << 20, 2);

bool syncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Which of the two the output is after the restart; anything else is lost.
std::string whichIs(const std::string& content) {
    if (content == earlier) {
        return "the earlier file";
    }
    if (content == joined) {
        return "the join";
    }
    return std::to_string(content.size()) + " bytes of neither";
}

class PowerCut : public ::testing::TestWithParam<JournalingFileSystem> {
  protected:
    testing_support::PowerCutVolume volume{GetParam()};

    void SetUp() override {
        if (volume.folder().empty()) {
            GTEST_SKIP() << volume.whyNot();
        }
        // The input and the earlier output on the disk, as files a user made long ago are.
        for (const auto& [name, content] : {std::pair{"in.mpg", joined}, {"out.mpg", earlier}}) {
            std::ofstream(at(name), std::ios::binary) << content;
            ASSERT_TRUE(syncPath(at(name))) << name;
        }
        ASSERT_TRUE(syncPath(volume.folder()));
        before = namesIn(volume.folder());
    }

    std::string at(const std::string& name) const { return volume.folder() + "/" + name; }

    // The output after the power came back, and what else the volume holds then.
    std::string outputAfterRestart() {
        volume.restart();
        EXPECT_EQ(namesIn(volume.folder()), before) << "left behind, or lost";
        return whichIs(contentOf(at("out.mpg")));
    }

    std::vector<std::string> before;
};

INSTANTIATE_TEST_SUITE_P(FileSystems, PowerCut,
                         ::testing::Values(JournalingFileSystem::Xfs, JournalingFileSystem::Ext4),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace

TEST_P(PowerCut, RightAfterTheJoinReportedSuccessLeavesTheJoin) {
    testing_support::JoinInAnotherProcess join(at("in.mpg"), at("out.mpg"), replacementPrefix);
    ASSERT_TRUE(join.underWay());
    ASSERT_TRUE(join.finish());
    volume.cut();
    EXPECT_EQ(outputAfterRestart(), "the join");
}

// The moment the earlier file loses its name: the name's move may or may not have reached the
// journal, but the bytes it moves to are on the disk either way.
TEST_P(PowerCut, RightAfterTheEarlierFileIsLetGoLeavesOneOfTheTwoWhole) {
    {
        os::ReplacementFile output(replacementPrefix);
        ASSERT_TRUE(output.Create(at("out.mpg")));
        ASSERT_TRUE(testing_support::writeTo(output, joined));
        ASSERT_TRUE(output.Close());
        os::ScopedLinuxSyscalls restore;
        bool cut = false;
        os::LinuxSyscallsInForce().renameat2 = [&](int fromFolder, const char* from, int toFolder,
                                                   const char* to, unsigned flags) {
            const int renamed = ::renameat2(fromFolder, from, toFolder, to, flags);
            if (renamed == 0 && std::string_view(to).ends_with("/out.mpg")) {
                volume.cut();
                cut = true;
            }
            return renamed;
        };
        output.Commit();  // whatever it reports of a volume without power
        ASSERT_TRUE(cut) << "the earlier file was never let go";
    }
    const std::string after = outputAfterRestart();
    EXPECT_TRUE(after == "the join" || after == "the earlier file") << after;
}

TEST_P(PowerCut, InMidCopyLeavesTheEarlierFile) {
    testing_support::JoinInAnotherProcess join(at("in.mpg"), at("out.mpg"), replacementPrefix);
    ASSERT_TRUE(join.underWay());
    volume.cut();
    ASSERT_TRUE(join.kill());
    EXPECT_EQ(outputAfterRestart(), "the earlier file");
}
