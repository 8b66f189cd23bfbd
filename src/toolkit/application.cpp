#include "toolkit/application.h"

#include <algorithm>

#include "text/utf8.h"

namespace zardi {

namespace {

// The form's first usable button that is its default (Enter) or its cancel (Escape) one.
Button* FirstUsableButton(Form& form, bool (Button::*role)() const) {
  for (Control* c : form.Controls()) {
    auto* button = dynamic_cast<Button*>(c);
    if (button != nullptr && (button->*role)() && button->Usable()) return button;
  }
  return nullptr;
}

// A single-line field holds no control character: the keys that make one move the focus or
// press a button instead, and the Qt widgets drop any that arrives as text. A typed text loses
// them here too, so that typing ends the same with a display and without one.
std::string WithoutControlCharacters(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) continue;
    // U+0080..U+009F, the second block of control characters.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
      ++i;
      continue;
    }
    kept += text[i];
  }
  return kept;
}

}  // namespace

Application::Application() = default;

Application::~Application() {
  // Forms go in reverse order of creation, as they came; no handler runs any more.
  while (!forms_.empty()) forms_.pop_back();
}

void Application::Adopt(std::unique_ptr<Form> owned) {
  Form& form = *owned;
  forms_.push_back(std::move(owned));
  form.loading_ = false;
  Notify({&form, &form, Prop::Created});
  Dispatch([&form] { form.Fire(form.OnCreate); });
}

std::vector<Form*> Application::Forms() const {
  std::vector<Form*> out;
  out.reserve(forms_.size());
  for (const auto& f : forms_) out.push_back(f.get());
  return out;
}

Form* Application::FindForm(std::string_view name) const {
  for (const auto& f : forms_) {
    if (f->Name() == name) return f.get();
  }
  return nullptr;
}

Control* Application::Find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) {
    if (Form* f = FindForm(path)) return f;
    Form* main = MainForm();
    return main != nullptr ? main->FindControl(path) : nullptr;
  }
  Form* f = FindForm(path.substr(0, dot));
  return f != nullptr ? f->FindControl(path.substr(dot + 1)) : nullptr;
}

void Application::ShowMainForm() {
  if (Form* main = MainForm()) main->SetVisible(true);
}

void Application::Notify(const Change& change) {
  if (observer_) observer_(change);
}

// --- activation

void Application::Activate(Form& form) {
  if (active_ == &form || terminated_) return;
  active_ = &form;
  activation_.erase(std::remove(activation_.begin(), activation_.end(), &form), activation_.end());
  activation_.push_back(&form);
  Notify({&form, &form, Prop::Active});
  // An activation is a message of its own: what its handler throws is shown right here and
  // does not stop the code that caused the activation.
  Dispatch([&form] { form.Fire(form.OnActivate); });
  // A form that comes up with nothing focused gives the focus to its first control in tab order,
  // so that control's exit handler runs once the user moves on from it.
  Dispatch([&form] {
    if (form.ActiveControl() != nullptr || !form.Visible()) return;
    if (Control* first = form.NextFocusTarget(nullptr)) form.SetActiveControl(first);
  });
  // The focus comes back to the form's control as if tabbed into: whatever the user types
  // first replaces the text (a dialog opened on a kept id, a code tried once more).
  if (active_ == &form) {
    if (auto* field = dynamic_cast<TextField*>(form.ActiveControl())) field->SelectAll();
  }
}

void Application::Forget(Form& form) {
  activation_.erase(std::remove(activation_.begin(), activation_.end(), &form), activation_.end());
  if (active_ == &form) active_ = nullptr;
}

void Application::Deactivated(Form& form) {
  const bool wasActive = active_ == &form;
  Forget(form);
  if (!wasActive || terminated_) return;
  for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
    if ((*it)->Visible()) {
      Activate(**it);
      return;
    }
  }
}

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  for (const auto& f : forms_) {
    if (f->Visible()) f->HideQuietly();
  }
  active_ = nullptr;
  activation_.clear();
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    Form& form = **it;
    Dispatch([&form] { form.Fire(form.OnDestroy); });
  }
  if (OnTerminate) OnTerminate();
}

// --- ports

Ports& Application::RequirePorts() {
  if (ports_ == nullptr) throw PortError("no ports: dialogs and message boxes cannot be shown");
  return *ports_;
}

ModalResult Application::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                    std::vector<ModalResult> buttons) {
  Ports& ports = RequirePorts();
  ++interruptions_;
  return ports.MessageBox({icon, title, text, std::move(buttons)});
}

ModalResult Application::MessageDlg(const std::string& text, MsgIcon icon,
                                    std::vector<ModalResult> buttons) {
  return MessageBox(text, title_, icon, std::move(buttons));
}

void Application::ShowException(const std::string& message) {
  std::string text = message;
  if (!text.empty() && text.back() != '.') text += '.';
  MessageBox(text, title_, MsgIcon::Error, {ModalResult::Ok});
}

int Application::Run(const std::function<void()>& life) {
  std::string failure;
  try {
    life();
    return exitCode_;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
  }
  try {
    ShowException(failure);
  } catch (...) {
    // Nothing is left to show it with; the program ends as it would have anyway.
  }
  return 1;
}

std::optional<std::string> Application::RunFileDialog(const FileDialogRequest& request) {
  Ports& ports = RequirePorts();
  ++interruptions_;
  return ports.FileDialog(request);
}

void Application::ProcessOneMessage() { RequirePorts().ProcessOneMessage(); }

bool Application::OpenInBrowser(const std::string& path) {
  return RequirePorts().OpenInBrowser(path);
}

bool Application::Dispatch(const std::function<void()>& fn) {
  bool ended = false;
  try {
    fn();
    ended = true;
  } catch (const PortError&) {
    throw;
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("");
  }
  if (OnEventHandled) OnEventHandled();
  return ended;
}

// --- user input

bool Application::TakesInput(const Form& form) const {
  if (terminated_ || !form.Usable()) return false;
  return modal_.empty() || modal_.back() == &form;
}

bool Application::AcceptsInput(const Control& control) const {
  return TakesInput(control.OwnerForm()) && control.Usable();
}

void Application::BringForward(Form& form) {
  if (active_ != &form) Activate(form);
}

bool Application::FocusForPress(Control& control) {
  if (!control.Focusable()) return true;
  const int before = interruptions_;
  if (!control.Focused()) {
    Dispatch([&control] { control.OwnerForm().MoveFocus(&control, Form::FocusBy::Click); });
  }
  // With no mouse position to go by, the caret goes where a click right of the text puts it.
  if (auto* field = dynamic_cast<TextField*>(&control); field != nullptr && field->Focused()) {
    field->SetSelection(static_cast<int>(utf8::Length(field->Text())), 0);
  }
  // A box that came up while the focus moved takes the mouse with it: the press is lost.
  return interruptions_ == before;
}

bool Application::UserFocus(Control& control, FocusMove how) {
  if (!control.Focusable() || !AcceptsInput(control)) return false;
  BringForward(control.OwnerForm());
  if (!AcceptsInput(control)) return false;
  if (how == FocusMove::Click) {
    FocusForPress(control);
  } else if (!control.Focused()) {
    Dispatch([&control] { control.OwnerForm().MoveFocus(&control, Form::FocusBy::Code); });
  }
  return true;
}

Control* Application::UserLeave(Control& control) {
  if (!control.Focusable() || !AcceptsInput(control)) return nullptr;
  Form& form = control.OwnerForm();
  BringForward(form);
  if (!control.Focused()) {
    Dispatch([&] { form.SetActiveControl(&control); });
    if (!control.Focused()) return nullptr;
  }
  Control* target = form.NextFocusTarget(&control);
  if (target == nullptr) return nullptr;
  Dispatch([&] { form.SetActiveControl(target); });
  return form.ActiveControl();
}

bool Application::UserType(Control& control, const std::string& userText) {
  const std::string text = WithoutControlCharacters(userText);
  auto* edit = dynamic_cast<Edit*>(&control);
  auto* combo = dynamic_cast<ComboBox*>(&control);
  if ((edit == nullptr && combo == nullptr) || !AcceptsInput(control)) return false;
  BringForward(control.OwnerForm());
  FocusForPress(control);
  // The keys arrive after the click, whatever the click brought up, and go where the focus is.
  if (!AcceptsInput(control) || !control.Focused()) return false;
  if (edit != nullptr) {
    if (edit->ReadOnly()) return false;
    // The limit stops the user from adding characters; a longer text that the program set
    // may still be shortened key by key without losing the rest of it.
    const std::size_t limit = static_cast<std::size_t>(edit->MaxLength());
    const bool grows = utf8::Length(text) > utf8::Length(edit->Text());
    const std::string typed = edit->MaxLength() > 0 && grows && utf8::Length(text) > limit
                                  ? utf8::Prefix(text, limit)
                                  : text;
    Dispatch([edit, &typed] { edit->SetText(typed); });
    CaretAfter(*edit, typed);
    return true;
  }
  Dispatch([combo, &text] {
    if (combo->Text() == text) return;
    combo->SetText(text);
    combo->Fire(combo->OnChange);
  });
  CaretAfter(*combo, text);
  return true;
}

void Application::CaretAfter(TextField& field, const std::string& typed) {
  // A handler that rewrote the text placed the caret by the rule for the program's texts.
  if (field.Text() == typed) field.SetSelection(static_cast<int>(utf8::Length(typed)), 0);
}

bool Application::UserKeys(Control& control, const std::string& userText) {
  auto* field = dynamic_cast<TextField*>(&control);
  if (field == nullptr || !AcceptsInput(control) || !control.Focused()) return false;
  if (active_ != &control.OwnerForm()) return false;
  auto* edit = dynamic_cast<Edit*>(&control);
  if (edit != nullptr && edit->ReadOnly()) return false;
  const std::string text = WithoutControlCharacters(userText);
  // One key: what replaces the selection (nothing for Delete).
  auto press = [&](const std::string& key) {
    const std::string& before = field->Text();
    const auto start = static_cast<std::size_t>(field->SelStart());
    std::size_t end = static_cast<std::size_t>(field->Caret());
    if (key.empty() && end == start) end = std::min(start + 1, utf8::Length(before));
    const std::string head = utf8::Prefix(before, start);
    const std::string next = head + key + before.substr(utf8::Prefix(before, end).size());
    if (next == before) return;
    const std::size_t length = utf8::Length(next);
    if (edit != nullptr && edit->MaxLength() > 0 &&
        length > static_cast<std::size_t>(edit->MaxLength()) && length >= utf8::Length(before)) {
      return;
    }
    Dispatch([&] {
      field->SetText(next);
      // A combo box's change is the user's only, so the program's SetText raises none.
      if (auto* combo = dynamic_cast<ComboBox*>(field)) combo->Fire(combo->OnChange);
    });
    if (field->Text() == next) field->SetSelection(static_cast<int>(utf8::Length(head + key)), 0);
  };
  if (text.empty()) {
    press("");
    return true;
  }
  for (std::size_t i = 0; i < text.size();) {
    const std::string rest = text.substr(i);
    const std::string key = utf8::Prefix(rest, 1);
    i += key.size();
    press(key);
    // A key may bring up a box or take the focus away; the rest of the keys follow it.
    if (!control.Focused() || !AcceptsInput(control)) return true;
  }
  return true;
}

bool Application::UserSelect(Control& control, int start, int length) {
  auto* field = dynamic_cast<TextField*>(&control);
  if (field == nullptr || !AcceptsInput(control)) return false;
  field->SetSelection(start, length);
  return true;
}

bool Application::UserPick(Control& control, int index) {
  auto* combo = dynamic_cast<ComboBox*>(&control);
  if (combo == nullptr || !AcceptsInput(control)) return false;
  if (index < 0 || index >= static_cast<int>(combo->Items().size())) return false;
  BringForward(control.OwnerForm());
  if (!FocusForPress(control) || !AcceptsInput(control)) return true;
  Dispatch([combo, index] {
    combo->SetItemIndex(index);
    combo->Fire(combo->OnChange);
  });
  return true;
}

bool Application::UserStep(Control& control, int delta) {
  auto* upDown = dynamic_cast<UpDown*>(&control);
  if (upDown == nullptr || !AcceptsInput(control)) return false;
  BringForward(control.OwnerForm());
  // The arrows hand the focus to their edit.
  Edit* edit = upDown->Associate();
  if (edit != nullptr && AcceptsInput(*edit) && !FocusForPress(*edit)) return true;
  if (!AcceptsInput(control)) return true;
  Dispatch([upDown, delta] {
    upDown->Step(delta);
    upDown->Fire(upDown->OnClick);
  });
  return true;
}

bool Application::UserClick(Control& control) {
  if (control.Kind() == ControlKind::UpDown || !AcceptsInput(control)) return false;
  BringForward(control.OwnerForm());
  if (!FocusForPress(control) || !AcceptsInput(control)) return true;
  if (auto* button = dynamic_cast<Button*>(&control)) {
    Dispatch([button] { button->Click(); });
  } else if (auto* box = dynamic_cast<CheckBox*>(&control)) {
    Dispatch([box] { box->SetChecked(!box->Checked()); });
  } else {
    Dispatch([&control] { control.Fire(control.OnClick); });
  }
  return true;
}

bool Application::UserDblClick(Control& control) {
  if (!AcceptsInput(control)) return false;
  BringForward(control.OwnerForm());
  if (!AcceptsInput(control)) return true;
  Dispatch([&control] { control.Fire(control.OnDblClick); });
  return true;
}

bool Application::UserMouseMove(Control& control, int x, int y) {
  if (!AcceptsInput(control)) return false;
  Dispatch([&control, x, y] { control.FireMouseMove(x, y); });
  return true;
}

bool Application::UserPressEnter(Form& form) {
  if (!TakesInput(form)) return false;
  BringForward(form);
  Button* button = FirstUsableButton(form, &Button::Default);
  if (button == nullptr) return false;
  Dispatch([button] { button->Click(); });
  return true;
}

bool Application::UserPressEscape(Form& form) {
  if (!TakesInput(form) || &form == MainForm()) return false;
  BringForward(form);
  if (Button* button = FirstUsableButton(form, &Button::Cancel)) {
    Dispatch([button] { button->Click(); });
  } else {
    Dispatch([&form] { form.Close(); });
  }
  return true;
}

bool Application::UserShortcut(Form& form, const std::string& key) {
  if (!TakesInput(form)) return false;
  const NotifyEvent* handler = form.FindShortcut(key);
  if (handler == nullptr || !*handler) return false;
  BringForward(form);
  Dispatch([&form, handler] { form.Fire(*handler); });
  return true;
}

bool Application::UserActivate(Form& form) {
  if (!TakesInput(form)) return false;
  BringForward(form);
  return true;
}

bool Application::UserClose(Form& form) {
  if (!TakesInput(form)) return false;
  Dispatch([&form] { form.Close(); });
  return true;
}

}  // namespace zardi
