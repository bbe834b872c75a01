// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The case that showed a join over an earlier file could lose both files, as a user met it: on
// an XFS volume, the power cut the moment the completion prompt is up. After the restart, the
// output must be the whole join, on every journaling file system the suite makes. On XFS the join
// shares the first entry's blocks instead of copying them: such an output is on the disk before
// the earlier file goes, as a copied one is.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "support/PatternedBytes.h"
#include "support/app/MainWindow.h"
#include "support/linux/PowerCutVolume.h"

using testing_support::JournalingFileSystem;
using testing_support::patternedBytes;

namespace {

bool synced(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool done = fd >= 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && done;
}

// The window started in a folder of its own on a volume whose power the test cuts.
class JoinBeforeAPowerCut : public MainWindow,
                            public ::testing::WithParamInterface<JournalingFileSystem> {
  protected:
    testing_support::PowerCutVolume volume{GetParam()};
    std::unique_ptr<testing_support::TemporaryFolder> here;

    void SetUp() override {
        if (volume.folder().empty()) {
            GTEST_SKIP() << volume.whyNot();
        }
        here = std::make_unique<testing_support::TemporaryFolder>(volume.folder());
        MainWindow::SetUp();
    }

    void TearDown() override {
        MainWindow::TearDown();
        here.reset();
    }

    // Files a user made long ago, on the disk, there before the window reads the folder.
    void restartHereWith(std::initializer_list<std::pair<std::string, std::string>> files) {
        stop();
        for (const auto& [name, content] : files) {
            here->writeFile(name, content);
            ASSERT_TRUE(synced(here->at(name))) << name;
        }
        ASSERT_TRUE(synced(here->path()));
        start();
    }

    // The output after the volume was mounted again, with nothing of the window's left open on
    // it.
    std::string outputAfterRestart() {
        const std::string output = here->at("out.mpg");
        stop();
        here.reset();  // out of the volume, which can remove nothing now
        volume.restart();
        std::ifstream file(output, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

INSTANTIATE_TEST_SUITE_P(FileSystems, JoinBeforeAPowerCut,
                         ::testing::Values(JournalingFileSystem::Xfs, JournalingFileSystem::Ext4),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace

TEST_P(JoinBeforeAPowerCut, AtTheCompletionPromptOverAnEarlierFileLeavesTheWholeJoin) {
    const std::string a = patternedBytes(4 << 20, 1);
    restartHereWith({{"a.mpg", a}, {"b.mpg", "B"}, {"out.mpg", patternedBytes(3 << 20, 2)}});
    addFile("a.mpg");
    addFile("b.mpg");
    typeDestination("out");
    testing_support::ModalBox prompt(QStringLiteral("No"));
    prompt.whileOpen([&] { volume.cut(); });
    click(Form1->Button2);
    ASSERT_EQ(prompt.seen().text, QStringLiteral("Files Merged as out.mpg. View Result?"));
    const std::string after = outputAfterRestart();
    EXPECT_EQ(after.size(), a.size() + 1);
    EXPECT_TRUE(after == a + "B") << "the output is not the join";
}
