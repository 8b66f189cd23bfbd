#include "view/view_core.h"

#include <algorithm>

#include "text/utf16.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "view/key_map.h"
#include "view/view_backend.h"

namespace zardi {

// --- the registry

void ViewCore::Bind(Control& c, Native window, Native text) {
  bound_[&c] = Bound{window, text};
  Watch(c, window);
  if (text != nullptr) Watch(c, text);
}

ViewCore::Native ViewCore::NativeOf(const Control& c) const {
  const auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : it->second.window;
}

ViewCore::Native ViewCore::TextNativeOf(const Control& c) const {
  const auto it = bound_.find(&c);
  return it == bound_.end() ? nullptr : it->second.text;
}

Control* ViewCore::ControlFor(const void* native) const {
  const auto it = byNative_.find(native);
  return it == byNative_.end() ? nullptr : it->second;
}

// --- building

void ViewCore::Start() {
  started_ = true;
  app_.SetObserver([this](const Change& change) { OnChange(change); });
  for (Form* form : app_.Forms()) {
    if (form->Visible()) BuildForm(*form);
  }
}

void ViewCore::Stop() {
  closing_ = true;
  if (started_) app_.SetObserver({});
  started_ = false;
}

void ViewCore::EnsureBuilt(const Control& c) {
  if (closing_) return;
  BuildForm(c.OwnerForm());
  BuildSubtree(UnbuiltRoot(c));
}

// The outermost control without a native window on the way from `c` up to its form; null when
// `c` has one.
const Control* ViewCore::UnbuiltRoot(const Control& c) const {
  return OutermostWithout(c, [this](const Control& p) { return Has(p); });
}

void ViewCore::BuildForm(Form& form) {
  if (Has(form) || closing_) return;
  backend_.CreateForm(form);
  {
    // The window's own look first, so that each control is compared with what it would take.
    Refreshing guard(*this);
    RefreshForm(form, Prop::Font);
    RefreshForm(form, Prop::Color);
  }
  BuildControls(form, [](const Control& c) { return c.ShowingInForm(); });
  Refreshing guard(*this);
  // Shown last.
  for (Prop p : {Prop::Text, Prop::Font, Prop::Color, Prop::Hint, Prop::Bounds, Prop::Visible}) {
    RefreshForm(form, p);
  }
}

// The native windows of `root` and of everything in it, in a window already built.
void ViewCore::BuildSubtree(const Control* root) {
  if (root == nullptr || !Has(root->OwnerForm())) return;
  BuildControls(root->OwnerForm(), [root](const Control& c) { return c.IsWithin(*root); });
  KeepStackingOrder(*root);
}

// The native windows of the form's controls that are wanted and not there yet, in the form's
// order so that each container is there before what it holds, then what they show.
void ViewCore::BuildControls(Form& form, const std::function<bool(const Control&)>& wanted) {
  std::vector<Control*> built;
  for (Control* c : form.Controls()) {
    if (Has(*c) || !wanted(*c)) continue;
    backend_.CreateControl(*c);
    built.push_back(c);
  }
  backend_.ControlsBuilt(form);
  Refreshing guard(*this);
  // In the form's order, so each control after the container it takes its look from.
  for (Control* c : built) {
    RefreshAll(*c, /*justBuilt=*/true);
    // Once only: afterwards the native field has its own caret, which the toolkit follows.
    Refresh(*c, Prop::Selection);
  }
}

// A native window made after its siblings would lie above them all: it goes back to where its
// control stands among them.
void ViewCore::KeepStackingOrder(const Control& c) {
  if (!Has(c) || c.Parent() == nullptr) return;
  const std::vector<Control*>& siblings = c.Parent()->Children();
  auto it = std::find(siblings.begin(), siblings.end(), &c);
  if (it == siblings.end()) return;
  for (++it; it != siblings.end(); ++it) {
    if (Has(**it)) {
      backend_.StackUnder(c, **it);
      return;
    }
  }
}

void ViewCore::OnChange(const Change& change) {
  if (closing_) return;
  if (change.prop == Prop::Created) {
    if (change.form != nullptr && change.form->Visible()) BuildForm(*change.form);
    return;
  }
  if (change.control == nullptr) return;
  if (!Has(*change.control)) {
    // A form about to be seen gets its window, a control shown at last in a built window its
    // own; anything else waits for it.
    if (change.control->Kind() == ControlKind::Form) {
      if (change.prop == Prop::Visible || change.prop == Prop::Active ||
          change.prop == Prop::Focus) {
        BuildForm(static_cast<Form&>(*change.control));
      }
    } else if (change.prop == Prop::Visible && change.control->ShowingInForm()) {
      BuildSubtree(UnbuiltRoot(*change.control));
    }
    return;
  }
  Refreshing guard(*this);
  if (change.control->Kind() == ControlKind::Form) {
    auto& form = static_cast<Form&>(*change.control);
    RefreshForm(form, change.prop);
    if (change.prop == Prop::Font || change.prop == Prop::Color) forms_.FormLookChanged(form);
  } else {
    Refresh(*change.control, change.prop);
  }
}

// --- what the windows show

void ViewCore::RefreshAll(Control& c, bool justBuilt) {
  controls_.BeginShowAll(c, justBuilt);
  for (Prop p :
       {Prop::Bounds, Prop::Font, Prop::Color, Prop::Text, Prop::Hint, Prop::Enabled, Prop::Visible,
        Prop::ReadOnly, Prop::MaxLength, Prop::PasswordChar, Prop::Items, Prop::Position,
        Prop::Range, Prop::Checked, Prop::Canvas, Prop::Url, Prop::ButtonKind}) {
    Refresh(c, p);
  }
  controls_.EndShowAll(c);
}

void ViewCore::Rescaled() {
  Refreshing guard(*this);
  for (Form* form : app_.Forms()) {
    if (!Has(*form)) continue;
    RefreshForm(*form, Prop::Bounds);
    for (Control* c : form->Controls()) {
      Refresh(*c, Prop::Font);
      Refresh(*c, Prop::Bounds);
    }
  }
}

void ViewCore::Refresh(Control& c, Prop prop) {
  if (!Has(c) || c.Kind() == ControlKind::Form) return;
  switch (prop) {
    case Prop::Text:
      RefreshText(c);
      break;
    case Prop::Bounds:
      controls_.ShowBounds(c);
      ContentMoved(c);
      break;
    case Prop::Visible:
      controls_.ShowVisible(c);
      ContentMoved(c);
      break;
    case Prop::Enabled:
      controls_.ShowEnabled(c);
      break;
    case Prop::Hint:
      controls_.ShowHint(c);
      break;
    case Prop::Font:
      controls_.ShowFont(c);
      break;
    case Prop::Color:
      controls_.ShowColor(c);
      break;
    case Prop::TabStop:
      controls_.ShowTabStop(c);
      break;
    case Prop::ReadOnly:
      if (auto* e = dynamic_cast<Edit*>(&c)) controls_.ShowReadOnly(*e);
      break;
    case Prop::MaxLength:
      if (auto* e = dynamic_cast<Edit*>(&c)) controls_.ShowMaxLength(*e);
      break;
    case Prop::PasswordChar:
      if (auto* e = dynamic_cast<Edit*>(&c)) controls_.ShowPasswordChar(*e);
      break;
    case Prop::Items:
    case Prop::ItemIndex:
      if (auto* combo = dynamic_cast<ComboBox*>(&c)) controls_.ShowItems(*combo);
      break;
    case Prop::Selection:
      if (auto* field = dynamic_cast<TextField*>(&c)) RefreshSelection(*field);
      break;
    case Prop::Position:
    case Prop::Range:
      if (auto* bar = dynamic_cast<ProgressBar*>(&c)) controls_.ShowProgress(*bar);
      break;
    case Prop::Checked:
      if (auto* box = dynamic_cast<CheckBox*>(&c)) controls_.ShowChecked(*box);
      break;
    case Prop::Canvas:
      if (auto* image = dynamic_cast<Image*>(&c)) controls_.ShowCanvas(*image);
      break;
    case Prop::Url:
      // Every navigation loads anew, also to the same address (a rewritten report).
      if (auto* web = dynamic_cast<WebView*>(&c)) controls_.ShowUrl(*web);
      break;
    case Prop::ButtonKind:
      if (auto* button = dynamic_cast<Button*>(&c)) controls_.ShowButtonKind(*button);
      break;
    case Prop::Focus:
    case Prop::Active:
    case Prop::BorderStyle:
    case Prop::Created:
      break;
  }
}

// How far a form's controls reach is its own controls' places: a window that scrolls its
// content takes the new reach.
void ViewCore::ContentMoved(const Control& c) {
  if (c.Parent() == &c.OwnerForm()) forms_.ShowFormContent(c.OwnerForm());
}

// The text of a field the keys are arriving in is shown already; it is caught up with once the
// toolkit has taken them.
void ViewCore::RefreshText(Control& c) {
  switch (c.Kind()) {
    case ControlKind::Edit:
      if (!TypingInto(c)) controls_.ShowEditText(static_cast<Edit&>(c));
      break;
    case ControlKind::ComboBox:
      if (!TypingInto(c)) controls_.ShowItems(static_cast<ComboBox&>(c));
      break;
    default:
      controls_.ShowCaption(c);
      break;
  }
}

// The toolkit counts characters, the native fields UTF-16 units. While the keys arrive the
// field has the caret the user put there.
void ViewCore::RefreshSelection(TextField& field) {
  if (TypingInto(field)) return;
  const std::string& text = field.Text();
  const auto units = [&text](int characters) {
    return static_cast<int>(utf16::UnitsOf(text, static_cast<std::size_t>(characters)));
  };
  controls_.ShowSelection(field, units(field.SelStart()), units(field.Caret()));
}

void ViewCore::RefreshForm(Form& form, Prop prop) {
  if (!Has(form)) return;
  switch (prop) {
    case Prop::Text:
      forms_.ShowFormCaption(form);
      break;
    case Prop::Bounds:
      forms_.ShowFormBounds(form);
      break;
    case Prop::Visible:
      forms_.ShowOrHide(form);
      break;
    case Prop::Enabled:
      forms_.ShowFormEnabled(form);
      break;
    case Prop::Hint:
      forms_.ShowFormHint(form);
      break;
    case Prop::Font:
      forms_.ShowFormFont(form);
      break;
    case Prop::Color:
      forms_.ShowFormColor(form);
      break;
    case Prop::Focus:
      backend_.SyncFocus(form, /*later=*/false);
      break;
    case Prop::Active:
      if (app_.ActiveForm() == &form) backend_.RequestActivate(form);
      break;
    case Prop::BorderStyle:
      forms_.ShowBorderStyle(form);
      break;
    default:
      break;
  }
}

// --- the user's input

bool ViewCore::StopsAt(const Control& c, bool start) {
  if (c.Kind() == ControlKind::Form || c.Usable()) return false;
  if (start) ++count_.ignored;
  return true;
}

void ViewCore::Click(Control& c) {
  Hand(c, [&] { return app_.UserClick(c); });
}

void ViewCore::DblClick(Control& c) {
  Hand(c, [&] { return app_.UserDblClick(c); });
}

void ViewCore::MouseMove(Control& image, int x, int y) {
  Hand(image, [&] { return app_.UserMouseMove(image, x, y); });
}

void ViewCore::Type(Control& c, const std::string& text) {
  if (Quiet()) return;
  typing_ = &c;
  Hand(c, [&] { return app_.UserType(c, text); });
}

void ViewCore::Pick(Control& combo, int index) {
  Hand(combo, [&] { return app_.UserPick(combo, index); });
}

void ViewCore::Step(Control& upDown, bool up) {
  Hand(upDown, [&] { return up ? app_.UserUp(upDown) : app_.UserDown(upDown); });
}

void ViewCore::Select(Control& c, std::u16string_view shown, int anchor, int caret) {
  if (Quiet() || TypingInto(c)) return;
  const auto characters = [shown](int units) {
    return static_cast<int>(utf16::CharactersIn(shown, static_cast<std::size_t>(units)));
  };
  const int from = characters(std::min(anchor, caret));
  app_.UserSelect(c, from, characters(std::max(anchor, caret)) - from);
}

void ViewCore::Focus(Control& c, FocusMove how, bool syncLater) {
  Form& form = c.OwnerForm();
  if (form.ActiveControl() == &c && app_.ActiveForm() == &form) return;
  Hand(
      c, [&] { return app_.UserFocus(c, how); }, syncLater);
}

void ViewCore::Activate(Form& form) {
  Hand(form, [&] { return app_.UserActivate(form); });
}

void ViewCore::Close(Form& form) {
  Hand(form, [&] { return app_.UserClose(form); });
}

void ViewCore::Hand(Control& c, const std::function<bool()>& hand, bool syncLater) {
  if (Quiet()) return;
  bool accepted = false;
  try {
    accepted = hand();
  } catch (...) {
    if (!pending_) pending_ = std::current_exception();
  }
  typing_ = nullptr;
  ++(accepted ? count_.accepted : count_.ignored);
  if (!closing_) {
    {
      Refreshing guard(*this);
      if (c.Kind() != ControlKind::Form) {
        RefreshAll(c);
      } else if (Has(c)) {
        forms_.ShowOrHide(static_cast<Form&>(c));
      }
    }
    backend_.SyncFocus(c.OwnerForm(), syncLater);
    // A window the toolkit would not let go active gives way to the one that is.
    if (!accepted && c.Kind() == ControlKind::Form) {
      if (Form* active = app_.ActiveForm()) backend_.RequestActivate(*active);
    }
  }
  for (const auto& listener : listeners_) listener();
}

void ViewCore::RethrowPendingError() {
  if (!pending_) return;
  std::exception_ptr e = pending_;
  pending_ = nullptr;
  std::rethrow_exception(e);
}

// --- the keys

bool ViewCore::Shortcut(Control& at, const std::string& name) {
  Form& form = at.OwnerForm();
  if (form.FindShortcut(name) == nullptr) return false;
  Hand(at, [&] { return app_.UserShortcut(form, name); });
  return true;
}

// Enter, Escape and the shortcuts are the toolkit's, whichever control has the focus: Enter
// presses the form's default button, or the focused button itself, and the text fields never
// see it. The arrow keys in the edit of an up-down step the up-down, as its arrows do. Ctrl
// with a letter, Shift held or not, is a shortcut named by the Latin letter of the key whatever
// the layout ("Ctrl+O", "Ctrl+Shift+S"). With another modifier held a key is none of those
// (Ctrl+Shift+O is not Ctrl+O, Shift+F9 not F9); Shift otherwise only turns Tab back.
bool ViewCore::Key(Control& at, const KeyStroke& key) {
  using Code = KeyStroke::Code;
  if (key.otherModifier) return false;
  if (key.ctrl) {
    if (key.code != Code::Letter) return false;
    return Shortcut(at, std::string(key.shift ? "Ctrl+Shift+" : "Ctrl+") + key.letter);
  }
  if (key.shift && key.code != Code::Tab) return false;
  Form& form = at.OwnerForm();
  switch (key.code) {
    case Code::Function:
      return Shortcut(at, "F" + std::to_string(key.number));
    case Code::Tab:
      Tab(at, key.shift);
      return true;
    case Code::Up:
    case Code::Down:
    case Code::PageUp:
    case Code::PageDown: {
      auto* edit = dynamic_cast<Edit*>(&at);
      UpDown* upDown = edit != nullptr ? edit->Associate() : nullptr;
      if (upDown == nullptr) return false;
      const bool up = key.code == Code::Up || key.code == Code::PageUp;
      if (key.code == Code::PageUp || key.code == Code::PageDown) {
        Hand(*upDown, [&] { return app_.UserPage(*upDown, up); });
      } else {
        Step(*upDown, up);
      }
      return true;
    }
    case Code::Escape:
      Hand(at, [&] { return app_.UserPressEscape(form); });
      return true;
    case Code::Enter:
      if (at.Kind() == ControlKind::Button || at.Kind() == ControlKind::BitBtn) {
        Click(at);
      } else {
        Hand(at, [&] { return app_.UserPressEnter(form); });
      }
      return true;
    default:
      return false;
  }
}

// Tab follows the toolkit's chain: out of the focused control through its exit, into the first
// stop from the form itself or from what takes no focus.
void ViewCore::Tab(Control& at, bool back) {
  const auto TabInto = [this](Control& to) {
    Hand(to, [&] { return app_.UserFocus(to, FocusMove::Tab); });
  };
  Form& form = at.OwnerForm();
  if (back) {
    Control* from = at.Kind() == ControlKind::Form ? nullptr : &at;
    if (Control* to = form.PreviousFocusTarget(from)) TabInto(*to);
  } else if (at.Kind() == ControlKind::Form || !at.Focusable()) {
    if (Control* to = form.NextFocusTarget(nullptr)) TabInto(*to);
  } else {
    Hand(at, [&] { return app_.UserLeave(at) != nullptr; });
  }
}

}  // namespace zardi
