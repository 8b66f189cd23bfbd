/*
 * Turns control properties into text through one table that pairs each name with a reader. A
 * reader returns nullopt when the control has no such property, and both public functions rest on
 * that: ReadProperty passes the result on, and PropertyNames lists the names whose reader gave a
 * value. A property added as one table row is therefore served by both, at the row's place in the
 * order.
 */
#include "toolkit/properties.h"

#include <functional>

#include "text/convert.h"
#include "toolkit/controls.h"

namespace zardi {

namespace {

std::string Bool(bool v) { return v ? "true" : "false"; }

// Joins without escaping: {"a", "", "b"} gives a||b, and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += '|';
    out += items[i];
  }
  return out;
}

// The kinds listed here have no Text or Caption; a new kind counts as having both unless it is
// added.
bool HasText(ControlKind k) {
  switch (k) {
    case ControlKind::UpDown:
    case ControlKind::Image:
    case ControlKind::ProgressBar:
    case ControlKind::WebView:
      return false;
    default:
      return true;
  }
}

using Reader = std::function<std::optional<std::string>(const Control&)>;

// The name is not copied, so it has to outlive the table; the rows use string literals, which do.
struct Entry {
  const char* name;
  Reader read;
};

// Makes a reader for a property that belongs to T: a control that is not a T yields nullopt. get
// is captured by value because the reader outlives this call. The cast also accepts classes
// derived from T, so the TextField row covers the kinds built on it.
template <class T, class F>
Reader Of(F get) {
  return [get](const Control& c) -> std::optional<std::string> {
    const T* t = dynamic_cast<const T*>(&c);
    if (t == nullptr) return std::nullopt;
    return get(*t);
  };
}

// The order here is the order of PropertyNames.
const std::vector<Entry>& Table() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between calls.
  static const std::vector<Entry> table = {
      {"Name", [](const Control& c) { return std::optional<std::string>(c.Name()); }},
      {"Kind",
       [](const Control& c) { return std::optional<std::string>(ControlKindName(c.Kind())); }},
      {"Text",
       [](const Control& c) {
         return HasText(c.Kind()) ? std::optional<std::string>(c.Text()) : std::nullopt;
       }},
      {"Caption",
       [](const Control& c) {
         return HasText(c.Kind()) ? std::optional<std::string>(c.Caption()) : std::nullopt;
       }},
      {"Hint", [](const Control& c) { return std::optional<std::string>(c.Hint()); }},
      {"ShowHint", [](const Control& c) { return std::optional<std::string>(Bool(c.ShowHint())); }},
      {"Left", [](const Control& c) { return std::optional<std::string>(IntToStr(c.Left())); }},
      {"Top", [](const Control& c) { return std::optional<std::string>(IntToStr(c.Top())); }},
      {"Width", [](const Control& c) { return std::optional<std::string>(IntToStr(c.Width())); }},
      {"Height", [](const Control& c) { return std::optional<std::string>(IntToStr(c.Height())); }},
      {"Visible", [](const Control& c) { return std::optional<std::string>(Bool(c.Visible())); }},
      {"Enabled", [](const Control& c) { return std::optional<std::string>(Bool(c.Enabled())); }},
      {"TabStop", [](const Control& c) { return std::optional<std::string>(Bool(c.TabStop())); }},
      {"Focused",
       [](const Control& c) {
         return c.Focusable() ? std::optional<std::string>(Bool(c.Focused())) : std::nullopt;
       }},
      {"Color", [](const Control& c) { return std::optional<std::string>(ColorName(c.Color())); }},
      {"FontColor",
       [](const Control& c) { return std::optional<std::string>(ColorName(c.Font().color)); }},
      {"FontBold",
       [](const Control& c) { return std::optional<std::string>(Bool(c.Font().bold)); }},
      {"FontItalic",
       [](const Control& c) { return std::optional<std::string>(Bool(c.Font().italic)); }},
      {"FontUnderline",
       [](const Control& c) { return std::optional<std::string>(Bool(c.Font().underline)); }},
      {"FontHeight",
       [](const Control& c) { return std::optional<std::string>(IntToStr(c.Font().height)); }},
      {"FontName", [](const Control& c) { return std::optional<std::string>(c.Font().name); }},
      {"ReadOnly", Of<Edit>([](const Edit& e) { return Bool(e.ReadOnly()); })},
      {"MaxLength", Of<Edit>([](const Edit& e) { return IntToStr(e.MaxLength()); })},
      {"PasswordChar", Of<Edit>([](const Edit& e) {
         // No password character reads as an empty string, not as nullopt, so an edit still lists
         // the name.
         return e.PasswordChar() == '\0' ? std::string() : std::string(1, e.PasswordChar());
       })},
      {"SelText", Of<TextField>([](const TextField& f) { return f.SelText(); })},
      {"ItemIndex", Of<ComboBox>([](const ComboBox& b) { return IntToStr(b.ItemIndex()); })},
      {"Items", Of<ComboBox>([](const ComboBox& b) { return Join(b.Items()); })},
      {"Position",
       [](const Control& c) -> std::optional<std::string> {
         // Of serves one type, while this name belongs to two, so each is tried in turn.
         if (auto* u = dynamic_cast<const UpDown*>(&c)) return IntToStr(u->Position());
         if (auto* p = dynamic_cast<const ProgressBar*>(&c)) return IntToStr(p->Position());
         return std::nullopt;
       }},
      {"Min",
       [](const Control& c) -> std::optional<std::string> {
         if (auto* u = dynamic_cast<const UpDown*>(&c)) return IntToStr(u->Min());
         if (auto* p = dynamic_cast<const ProgressBar*>(&c)) return IntToStr(p->Min());
         return std::nullopt;
       }},
      {"Max",
       [](const Control& c) -> std::optional<std::string> {
         if (auto* u = dynamic_cast<const UpDown*>(&c)) return IntToStr(u->Max());
         if (auto* p = dynamic_cast<const ProgressBar*>(&c)) return IntToStr(p->Max());
         return std::nullopt;
       }},
      {"Checked", Of<CheckBox>([](const CheckBox& b) { return Bool(b.Checked()); })},
      {"Url", Of<WebView>([](const WebView& w) { return w.Url(); })},
  };
  return table;
}

}  // namespace

std::optional<std::string> ReadProperty(const Control& control, std::string_view name) {
  // Names are compared exactly, case included. An unknown name and one that this control lacks
  // both end as nullopt.
  for (const Entry& e : Table()) {
    if (name == e.name) return e.read(control);
  }
  return std::nullopt;
}

std::vector<std::string> PropertyNames(const Control& control) {
  std::vector<std::string> names;
  for (const Entry& e : Table()) {
    // This tests whether the optional holds a value, not what the text is: an empty Hint is still
    // listed.
    if (e.read(control)) names.emplace_back(e.name);
  }
  return names;
}

}  // namespace zardi
