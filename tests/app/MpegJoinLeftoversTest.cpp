// A join that is ended in mid-write, by a kill, a crash or a power cut, cannot remove its named
// temporary file; the next join into that folder does, and leaves everything else alone.
#include "support/JoinInAnotherProcess.h"
#include "support/PatternedBytes.h"
#include "support/app/JoinWithoutUnnamedFiles.h"

using testing_support::JoinInAnotherProcess;
using testing_support::patternedBytes;

namespace {

const std::string input = patternedBytes(1 << 20, 7);

}  // namespace

TEST_F(JoinWithoutUnnamedFiles, AKilledJoinsTemporaryFileGoesWithTheNextJoinThere) {
    restartHereWith({{"a.mpg", "A"}, {"out.mpg", "earlier"}, {"in.mpg", input}});
    {
        JoinInAnotherProcess killed("in.mpg", here().at("out.mpg"), QUILLECT_TEMPORARY_PREFIX);
        ASSERT_TRUE(killed.underWay());
        ASSERT_TRUE(killed.kill());
    }
    const std::vector<std::string> left = namesHere();
    ASSERT_EQ(left.size(), 4u) << "the killed join's temporary file stays until the next join";
    EXPECT_EQ(here().readFile("out.mpg"), "earlier");

    addFile("a.mpg");
    typeDestination("out");
    EXPECT_TRUE(join().shown);
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"a.mpg", "in.mpg", "out.mpg"}));
    EXPECT_EQ(here().readFile("out.mpg"), "A");
}

TEST_F(JoinWithoutUnnamedFiles, TheTemporaryFileOfAJoinStillRunningStays) {
    restartHereWith({{"a.mpg", "A"}, {"in.mpg", input}});
    JoinInAnotherProcess running("in.mpg", here().at("other.mpg"), QUILLECT_TEMPORARY_PREFIX);
    ASSERT_TRUE(running.underWay());
    ASSERT_EQ(namesHere().size(), 3u);
    expectAJoinToAddOnlyItsOutput();

    ASSERT_TRUE(running.finish());
    EXPECT_EQ(here().readFile("other.mpg"), input);
    EXPECT_EQ(namesHere(), (std::vector<std::string>{"a.mpg", "in.mpg", "other.mpg", "out.mpg"}));
}
