#pragma once

#include <QObject>

namespace zardi {
class Control;
class Form;

class ViewCore;
class WidgetRegistry;

// Keeps Qt's keyboard focus where the toolkit has it, lets only the controls the user can reach
// take it, and orders Tab as the toolkit does.
class FocusSync {
 public:
  FocusSync(const WidgetRegistry& registry, ViewCore& core);

  // Puts Qt's focus on the form's focused control; nowhere when that control cannot show it
  // (hidden, disabled, or none at all).
  void Sync(Form& form);
  // The same once the events under way have been delivered.
  void SyncLater(Form& form);
  // Which of root's widgets (root included) take the focus, and how.
  void UpdatePolicies(const Control& root);
  // Tab visits the form's widgets in the toolkit's tab order.
  void ChainTabs(const Form& form);

 private:
  const WidgetRegistry& registry_;
  ViewCore& core_;
  // The later syncs wait on it, so that none outlives the view.
  QObject pending_;
};

}  // namespace zardi
