#pragma once
// Turns measured real time into whole fixed steps. After a stall (a slow frame, a dragged window)
// at most maxSteps steps run and the rest of the backlog is dropped, so the game slows down instead
// of spiralling.
namespace eng {

class FramePacer {
public:
    explicit FramePacer(double step = 1.0 / 60.0, int maxSteps = 4) : step_(step), maxSteps_(maxSteps) {}

    /// Adds `elapsedSeconds` of real time; returns how many steps to run now.
    int advance(double elapsedSeconds) {
        if (elapsedSeconds > 0) backlog_ += elapsedSeconds;
        int steps = 0;
        while (backlog_ >= step_ && steps < maxSteps_) {
            backlog_ -= step_;
            ++steps;
        }
        if (steps == maxSteps_ && backlog_ >= step_) backlog_ = 0;
        return steps;
    }
    /// Real time left before the next step is due.
    double untilNextStep() const { return step_ - backlog_; }
    void reset() { backlog_ = 0; }
    double step() const { return step_; }

private:
    double step_;
    int maxSteps_;
    double backlog_ = 0;
};

}  // namespace eng
