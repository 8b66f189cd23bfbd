// The price adviser's window, opened from the main window and kept in step with its match.
#include <algorithm>
#include <optional>

#include "toolkit/ports.h"
#include "ui/main_window.h"
#include "ui/price_adviser.h"

namespace zardi {

namespace {

long long Overlap(const Bounds& a, const Bounds& b) {
  const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
  const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

Bounds PlaceBeside(const Bounds& main, int width, int height, const Bounds& area) {
  const int right = area.left + area.width;
  const int bottom = area.top + area.height;
  // Within the area as far as it goes; a window larger than the area starts at its corner.
  const auto within = [](int at, int size, int from, int to) {
    return std::max(from, std::min(at, to - size));
  };
  const int top = within(main.top, height, area.top, bottom);
  if (main.left + main.width + width <= right) return {main.left + main.width, top, width, height};
  if (main.left - width >= area.left) return {main.left - width, top, width, height};
  // No room beside it: of the area's corners, where the main window is covered least (the
  // right-hand side of equals, away from the fields).
  Bounds best{};
  long long least = -1;
  for (const int x : {within(right, width, area.left, right), area.left}) {
    for (const int y : {top, area.top, within(bottom, height, area.top, bottom)}) {
      const Bounds at{x, y, width, height};
      const long long covered = Overlap(at, main);
      if (least < 0 || covered < least) {
        least = covered;
        best = at;
      }
    }
  }
  return best;
}

void TForm1::Label19DblClick(Control*) {
  TForm6* adviser = dialogs_.adviser;
  if (adviser == nullptr) return;
  adviser->ShowAdvice();
  // It opens beside the main window where the screen has room, so that both can be seen.
  const Ports* ports = App().GetPorts();
  const std::optional<Bounds> area = ports != nullptr ? ports->WorkArea() : std::nullopt;
  if (!adviser->Visible() && area) {
    adviser->SetBounds(PlaceBeside(Bounds{Left(), Top(), Width(), Height()}, adviser->Width(),
                                   adviser->Height(), *area));
  }
  adviser->Show();
}

void TForm1::FollowInAdviser() {
  TForm6* adviser = dialogs_.adviser;
  if (adviser != nullptr && adviser->Visible()) adviser->ShowAdvice();
}

}  // namespace zardi
