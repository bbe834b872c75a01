#pragma once

#include <QProgressBar>

namespace toolkit {

/// A bar without text that shows a position between Min and Max and takes no focus.
class TProgressBar : public QProgressBar {
    Q_OBJECT

  public:
    /// Starts with Min 0, Max 100, Step 10 and Position 0.
    explicit TProgressBar(QWidget* parent);

    int Min() const { return minimum(); }
    /// Keeps the position inside the new range.
    void SetMin(int value);
    int Max() const { return maximum(); }
    /// Keeps the position inside the new range.
    void SetMax(int value);
    int Step() const { return step_; }
    void SetStep(int value) { step_ = value; }

    /// Advances the position by Step, stopping at Max (at Min for a negative Step), and paints
    /// a visible bar at once: the caller may run on without returning to the event loop.
    void StepIt();

    int Position() const { return value(); }
    /// Moves to `value`, held inside Min..Max, and paints a visible bar at once.
    void SetPosition(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void KeepPositionInRange(int position);

    int step_ = 10;
    int paintedPosition_ = -1;
};

}  // namespace toolkit
