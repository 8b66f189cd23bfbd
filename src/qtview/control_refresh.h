#pragma once

#include <QFont>
#include <utility>
#include <vector>

#include "toolkit/font.h"
#include "view/view_backend.h"

class QWidget;

namespace zardi {
class FocusSync;
class WidgetRegistry;

// Sets one property of a control's widget as the toolkit has it (a form's window is
// FormWindows' business).
class ControlRefresh : public ControlShow {
 public:
  ControlRefresh(const WidgetRegistry& registry, FocusSync& focus)
      : registry_(registry), focus_(focus) {}

  void BeginShowAll(Control& c, bool justBuilt) override;
  void EndShowAll(Control& c) override;
  void ShowCaption(Control& c) override;
  void ShowEditText(Edit& edit) override;
  void ShowBounds(Control& c) override;
  void ShowVisible(Control& c) override;
  void ShowEnabled(Control& c) override;
  void ShowHint(Control& c) override;
  void ShowFont(Control& c) override;
  void ShowColor(Control& c) override;
  void ShowTabStop(Control& c) override;
  void ShowReadOnly(Edit& edit) override;
  void ShowPasswordChar(Edit& edit) override;
  void ShowItems(ComboBox& combo) override;
  void ShowSelection(TextField& field, int anchor, int caret) override;
  void ShowProgress(ProgressBar& bar) override;
  void ShowChecked(CheckBox& box) override;
  void ShowCanvas(Image& image) override;
  void ShowUrl(WebView& web) override;
  void ShowButtonKind(Button& button) override;

  // After a container's font or colours changed: its controls that took them from it are given
  // their own again.
  void KeepChildrenOwnLook(Control& c);

 private:
  // The Qt font of a control's font, kept for the few fonts the windows use.
  QFont FontOf(const Font& font);

  const WidgetRegistry& registry_;
  FocusSync& focus_;
  std::vector<std::pair<Font, QFont>> fonts_;
  // While every property is brought in, an auto-sized label is measured once, at the end, not
  // again for its font and its text.
  bool fitDeferred_ = false;
  // Set for a control just built: the controls inside are refreshed after this one anyway, and
  // what they take from it is seen to then, not here as well.
  bool childrenFollow_ = false;
};

}  // namespace zardi
