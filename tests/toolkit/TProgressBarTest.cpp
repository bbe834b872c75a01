// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "support/toolkit/PaintRecorder.h"
#include "toolkit/TProgressBar.h"

using testing_support::PaintRecorder;
using toolkit::TProgressBar;

namespace {

TEST(ProgressBar, StartsEmptyOnZeroToHundredWithoutTextOrFocus) {
    TProgressBar bar(nullptr);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Step(), 10);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_FALSE(bar.isTextVisible());
    EXPECT_EQ(bar.focusPolicy(), Qt::NoFocus);
}

TEST(ProgressBar, StepItAdvancesByStepAndStopsAtMax) {
    TProgressBar bar(nullptr);
    std::vector<int> positions;
    for (int i = 0; i < 12; ++i) {
        bar.StepIt();
        positions.push_back(bar.Position());
    }
    EXPECT_EQ(positions, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100}));
    bar.SetPosition(95);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 100);
}

TEST(ProgressBar, ASweepOfSingleStepsFillsAThousandWideBar) {
    TProgressBar bar(nullptr);
    bar.SetMin(0);
    bar.SetMax(1000);
    bar.SetStep(1);
    for (int i = 0; i < 1000; ++i) {
        bar.StepIt();
    }
    EXPECT_EQ(bar.Position(), 1000);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 1000);
    bar.SetPosition(0);
    EXPECT_EQ(bar.Position(), 0);
}

TEST(ProgressBar, NegativeStepsStopAtMin) {
    TProgressBar bar(nullptr);
    bar.SetPosition(15);
    bar.SetStep(-10);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 5);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 0);
}

TEST(ProgressBar, ThePositionStaysInsideTheRange) {
    TProgressBar bar(nullptr);
    bar.SetPosition(150);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    bar.SetPosition(60);
    bar.SetMax(40);  // Qt alone would empty the bar here
    EXPECT_EQ(bar.Max(), 40);
    EXPECT_EQ(bar.Position(), 40);
    bar.SetMin(30);
    bar.SetMax(1000);
    EXPECT_EQ(bar.Position(), 40);
    bar.SetMin(50);
    EXPECT_EQ(bar.Min(), 50);
    EXPECT_EQ(bar.Position(), 50);
}

/// Shows the bar and waits until it has been painted once, as on a screen.
::testing::AssertionResult ShowPainted(TProgressBar& bar) {
    bar.resize(121, 20);
    bar.show();
    if (!QTest::qWaitForWindowExposed(&bar)) {
        return ::testing::AssertionFailure() << "the bar was never shown";
    }
    QTest::qWait(0);
    return ::testing::AssertionSuccess();
}

TEST(ProgressBar, AVisibleBarIsPaintedAtEachVisibleStepWithoutTheEventLoop) {
    TProgressBar bar(nullptr);
    ASSERT_TRUE(ShowPainted(bar));
    PaintRecorder recorder(&bar);
    bar.SetStep(25);
    for (int i = 0; i < 4; ++i) {
        bar.StepIt();
    }
    EXPECT_EQ(recorder.painted, (std::vector<int>{25, 50, 75, 100}));
    bar.SetPosition(0);
    EXPECT_EQ(recorder.painted.back(), 0);
}

// A sweep, as the join makes one without returning to the event loop: the range set, then single
// steps. What is painted at once is all the screen shows until the sweep ends.
struct SweepCase {
    const char* what;
    int min, max, position;  // where the bar stands, painted, before the sweep
    int sweepMax;            // the range the sweep sets: 0 to this
    int steps;
    size_t fewestPaints, mostPaints;
};

void PrintTo(const SweepCase& c, std::ostream* os) {
    *os << c.what;
}

class ProgressBarSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ProgressBarSweep, IsPaintedAFewTimesNeverLaggingAVisibleShareAndEndsPainted) {
    const SweepCase& c = GetParam();
    TProgressBar bar(nullptr);
    bar.SetMin(c.min);
    bar.SetMax(c.max);
    bar.SetPosition(c.position);
    ASSERT_TRUE(ShowPainted(bar));
    PaintRecorder recorder(&bar);
    // How far the screen lags behind the bar, as a share of its length.
    const auto lag = [&] {
        const double shown = recorder.painted.empty() ? c.position : recorder.painted.back();
        const double range = bar.Max() - bar.Min();
        const double shownRange = recorder.painted.empty() ? c.max - c.min : range;
        return std::abs((bar.Position() - bar.Min()) / range - (shown - bar.Min()) / shownRange);
    };
    bar.SetMin(0);
    bar.SetMax(c.sweepMax);
    bar.SetStep(1);
    EXPECT_LT(lag() * TProgressBar::PaintsPerSweep, 1.0) << "after the range was set";
    for (int i = 0; i < c.steps; ++i) {
        bar.StepIt();
        ASSERT_LT(lag() * TProgressBar::PaintsPerSweep, 1.0) << "at " << bar.Position();
    }
    EXPECT_GE(recorder.painted.size(), c.fewestPaints);
    EXPECT_LE(recorder.painted.size(), c.mostPaints);
    EXPECT_TRUE(std::is_sorted(recorder.painted.begin(), recorder.painted.end()));
    if (bar.Position() == bar.Max()) {
        ASSERT_FALSE(recorder.painted.empty());
        EXPECT_EQ(recorder.painted.back(), bar.Max()) << "a full bar is painted full";
    }
}

constexpr size_t paints = TProgressBar::PaintsPerSweep;

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarSweep,
    ::testing::Values(
        // The join's sweep: from empty to full in a thousand steps.
        SweepCase{"whole", 0, 1000, 0, 1000, 1000, paints / 2, paints},
        SweepCase{"no_steps", 0, 1000, 0, 1000, 0, 0, 0},
        SweepCase{"one_step", 0, 1000, 0, 1, 1, 1, 1},
        // From where an earlier sweep left it: only what is left of the range is painted.
        SweepCase{"from_part_way", 0, 1000, 500, 1000, 500, 1, paints / 2},
        // The first join's sweep: the form's 0 to 100 before it, already painted full.
        SweepCase{"range_change_from_full", 0, 100, 100, 1000, 900, 2, paints + 1},
        SweepCase{"range_change_from_empty", 0, 100, 0, 1000, 1000, paints / 2, paints}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ProgressBar, SmallMovesAreLeftToTheEventLoopAndEitherEndIsPaintedAtOnce) {
    TProgressBar bar(nullptr);
    ASSERT_TRUE(ShowPainted(bar));
    PaintRecorder recorder(&bar);
    bar.SetPosition(10);  // a tenth
    EXPECT_TRUE(recorder.painted.empty());
    QTRY_COMPARE(recorder.painted, std::vector<int>{10});
    bar.SetPosition(0);
    EXPECT_EQ(recorder.painted, (std::vector<int>{10, 0}));
    bar.SetPosition(95);
    bar.SetPosition(100);
    EXPECT_EQ(recorder.painted, (std::vector<int>{10, 0, 95, 100}));
}

}  // namespace
