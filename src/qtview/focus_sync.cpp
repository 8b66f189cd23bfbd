#include "qtview/focus_sync.h"

#include <QTimer>
#include <QWidget>
#include <vector>

#include "qtview/widget_registry.h"
#include "toolkit/form.h"

namespace zardi {

FocusSync::FocusSync(const WidgetRegistry& registry, ViewCore& core)
    : registry_(registry), core_(core) {}

void FocusSync::Sync(Form& form) {
  if (core_.Closing()) return;
  QWidget* window = registry_.WidgetFor(form);
  if (window == nullptr) return;
  ViewCore::Refreshing guard(core_);
  const Control* target = form.ActiveControl();
  QWidget* want = target != nullptr ? registry_.WidgetFor(*target) : nullptr;
  if (want != nullptr && want->isVisibleTo(window) && want->isEnabled()) {
    if (window->focusWidget() != want || (window->isActiveWindow() && !want->hasFocus())) {
      want->setFocus(Qt::OtherFocusReason);
    }
  } else if (QWidget* has = window->focusWidget()) {
    has->clearFocus();
  }
}

void FocusSync::SyncLater(Form& form) {
  QTimer::singleShot(0, &pending_, [this, &form] { Sync(form); });
}

// Buttons and check boxes never take the focus from a mouse press in Qt: the toolkit moves the
// focus there itself as part of the click, in its own order.
void FocusSync::UpdatePolicies(const Control& root) {
  // The root and what it holds, walked down from the root: each control's policy is its own, so
  // the order does not matter, and a control's refresh looks at its own few widgets only.
  std::vector<const Control*> pending{&root};
  while (!pending.empty()) {
    const Control* c = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), c->Children().begin(), c->Children().end());
    // A window keeps the policy Qt gives it.
    QWidget* w = c->Kind() == ControlKind::Form ? nullptr : registry_.WidgetFor(*c);
    if (w == nullptr) continue;
    Qt::FocusPolicy policy = Qt::NoFocus;
    if (c->Focusable() && c->Usable()) {
      const bool edits = c->Kind() == ControlKind::Edit || c->Kind() == ControlKind::ComboBox;
      if (edits) {
        policy = c->TabStop() ? Qt::StrongFocus : Qt::ClickFocus;
      } else {
        policy = c->TabStop() ? Qt::TabFocus : Qt::NoFocus;
      }
    }
    w->setFocusPolicy(policy);
  }
}

void FocusSync::ChainTabs(const Form& form) {
  std::vector<QWidget*> chain;
  for (const Control* c : form.TabOrder()) {
    if (!c->Focusable()) continue;
    if (QWidget* w = registry_.WidgetFor(*c)) chain.push_back(w);
  }
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace zardi
