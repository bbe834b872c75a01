#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <vector>

#include "toolkit/TProgressBar.h"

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

/// Records the position each time the bar is painted.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(TProgressBar* bar) : bar_(bar) { bar->installEventFilter(this); }
    std::vector<int> painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar_ && event->type() == QEvent::Paint) {
            painted.push_back(bar_->Position());
        }
        return false;
    }

  private:
    TProgressBar* bar_;
};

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

TEST(ProgressBar, DuringASweepThePaintedBarIsNeverAPixelBehind) {
    TProgressBar bar(nullptr);
    ASSERT_TRUE(ShowPainted(bar));
    bar.SetMin(0);
    bar.SetMax(1000);
    bar.SetStep(1);
    PaintRecorder recorder(&bar);
    for (int i = 0; i < 1000; ++i) {
        bar.StepIt();
        const int shown = recorder.painted.empty() ? 0 : recorder.painted.back();
        // How far the painted bar lags, in pixels, is (positions behind) * width / range.
        EXPECT_LE((bar.Position() - shown) * bar.width(), 1000) << "at " << bar.Position();
    }
    EXPECT_EQ(recorder.painted.back(), 1000);
}

}  // namespace
