// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProgressBar>

namespace toolkit {

/// A bar without text that shows a position between Min and Max and takes no focus.
///
/// A caller may move it many times without returning to the event loop, as a sweep does. A
/// visible bar is then painted at once, without the event loop, whenever its picture would
/// otherwise lag visibly: when its filled share of the range has moved by an eighth or more since
/// it was last painted, and whenever the position reaches either end of the range. Smaller moves
/// are painted by the event loop, as any widget's changes are: a display shows no more of them
/// than a few frames, and painting each one at once made a sweep of 1000 steps take a quarter of
/// a second on an X display.
class TProgressBar : public QProgressBar {
    Q_OBJECT

  public:
    /// Starts with Min 0, Max 100, Step 10 and Position 0.
    explicit TProgressBar(QWidget* parent);

    /// How many times, at most, a sweep from one end to the other is painted at once on its way,
    /// besides the end.
    static constexpr int PaintsPerSweep = 8;

    int Min() const { return minimum(); }
    /// Keeps the position inside the new range.
    void SetMin(int value);
    int Max() const { return maximum(); }
    /// Keeps the position inside the new range.
    void SetMax(int value);
    int Step() const { return step_; }
    void SetStep(int value) { step_ = value; }

    /// Advances the position by Step, stopping at Max (at Min for a negative Step).
    void StepIt();

    int Position() const { return value(); }
    /// Moves to `value`, held inside Min..Max.
    void SetPosition(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Takes the range and the position, then paints if the picture lags visibly.
    void Show(int min, int max, int position);
    void PaintIfLagging();

    int step_ = 10;
    // What the screen shows: the state of the last paint.
    int paintedPosition_ = 0;
    int paintedMin_ = 0;
    int paintedMax_ = 0;
    bool painted_ = false;
};

}  // namespace toolkit
