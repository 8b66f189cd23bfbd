#pragma once

namespace zardi {
class Control;

// What the parts of the view share about the moment: whether the view is going, whether it is
// at work on the widgets itself (Qt's reactions to that are not the user's), and which control
// the user's keys are reaching.
struct ViewState {
  bool closing = false;
  int refreshing = 0;
  // Its widget is caught up with once the toolkit has taken the keys, not while they arrive.
  const Control* typing = nullptr;

  bool Quiet() const { return closing || refreshing > 0; }
};

// Marks everything the view does to the widgets on the toolkit's behalf while it lives.
class Refreshing {
 public:
  explicit Refreshing(ViewState& state) : state_(state) { ++state_.refreshing; }
  Refreshing(const Refreshing&) = delete;
  Refreshing& operator=(const Refreshing&) = delete;
  ~Refreshing() { --state_.refreshing; }

 private:
  ViewState& state_;
};

}  // namespace zardi
