#include "qtview/qt_view.h"

#include "qtview/control_refresh.h"
#include "qtview/focus_sync.h"
#include "qtview/form_windows.h"
#include "qtview/input_filter.h"
#include "qtview/look.h"
#include "qtview/user_input.h"
#include "qtview/view_state.h"
#include "qtview/widget_factory.h"
#include "qtview/widget_registry.h"
#include "qtview/widgets.h"
#include "qtview/window_activation.h"

namespace zardi::qtview {

// The parts, each to its job, and the two things the view does itself: it builds each form's
// window, and hands each change the toolkit reports to the part that shows it. The filter
// outlives the windows, which report to it until they are gone.
//
// A form's window is built when the form is first shown or activated, or when someone asks for
// one of its widgets, not when the form is created: the program creates all its forms at start
// and most stay hidden, and building widgets is most of the time to the first window. What a
// form's controls were told before then is all brought in when its window is built.
class QtView::Impl {
 public:
  explicit Impl(tk::Application& application)
      : app(application),
        filter(registry, state, input, focus, activation),
        registry(filter),
        activation(app, registry),
        focus(registry, state),
        controls(registry, state, focus),
        windows(app, registry, state, focus, activation),
        input(app, state, controls, windows, focus, activation),
        factory(registry, input) {
    InstallLook();
    app.SetObserver([this](const tk::Change& change) { OnChange(change); });
    for (tk::Form* form : app.Forms()) {
      if (form->Visible()) BuildForm(*form);
    }
  }

  ~Impl() {
    state.closing = true;
    app.SetObserver({});
  }

  tk::Application& app;
  ViewState state;
  InputFilter filter;
  WidgetRegistry registry;
  WindowActivation activation;
  FocusSync focus;
  ControlRefresh controls;
  FormWindows windows;
  UserInput input;
  WidgetFactory factory;

  // The window of the control's form, built now unless it is there already.
  void EnsureBuilt(const tk::Control& c) {
    if (!state.closing) BuildForm(c.OwnerForm());
  }

 private:
  void BuildForm(tk::Form& form) {
    if (registry.Has(form)) return;
    QWidget* window = windows.Create(form);
    // The window's own look first, so that each control is compared with what it would take.
    windows.RefreshLook(form);
    for (tk::Control* c : form.Controls()) {
      QWidget* parent = registry.WidgetFor(*c->Parent());
      factory.Create(*c, parent != nullptr ? parent : window);
    }
    focus.ChainTabs(form);
    Refreshing guard(state);
    for (tk::Control* c : form.Controls()) controls.RefreshAll(*c);
    windows.RefreshAll(form);
  }

  void OnChange(const tk::Change& change) {
    if (state.closing) return;
    if (change.prop == tk::Prop::Created) {
      if (change.form != nullptr && change.form->Visible()) BuildForm(*change.form);
      return;
    }
    if (change.control == nullptr) return;
    if (!registry.Has(*change.control)) {
      // A form about to be seen gets its window; anything else waits for it.
      const bool showing = change.control->Kind() == tk::ControlKind::Form &&
                           (change.prop == tk::Prop::Visible || change.prop == tk::Prop::Active ||
                            change.prop == tk::Prop::Focus);
      if (showing) BuildForm(static_cast<tk::Form&>(*change.control));
      return;
    }
    Refreshing guard(state);
    if (change.control->Kind() == tk::ControlKind::Form) {
      windows.Refresh(static_cast<tk::Form&>(*change.control), change.prop);
      if (change.prop == tk::Prop::Font || change.prop == tk::Prop::Color)
        controls.KeepChildrenOwnLook(*change.control);
    } else {
      controls.Refresh(*change.control, change.prop);
    }
  }
};

QtView::QtView(tk::Application& app) : impl_(std::make_unique<Impl>(app)) {}

QtView::~QtView() = default;

tk::Application& QtView::App() const { return impl_->app; }

QWidget* QtView::WidgetFor(const tk::Control& control) const {
  impl_->EnsureBuilt(control);
  return impl_->registry.WidgetFor(control);
}

QLineEdit* QtView::LineEditFor(const tk::Control& control) const {
  impl_->EnsureBuilt(control);
  return impl_->registry.LineEditFor(control);
}

QAbstractButton* QtView::ArrowFor(const tk::Control& upDown, bool up) const {
  impl_->EnsureBuilt(upDown);
  auto* w = impl_->registry.As<UpDownWidget>(upDown);
  if (w == nullptr) return nullptr;
  return up ? w->Up() : w->Down();
}

tk::Control* QtView::ControlFor(const QWidget* widget) const {
  return impl_->registry.ControlFor(widget);
}

QtView::InputCount QtView::Inputs() const { return impl_->input.Count(); }

void QtView::AddInputListener(std::function<void()> listener) {
  impl_->input.AddListener(std::move(listener));
}

void QtView::ActivateAsUser(tk::Form& form) {
  impl_->EnsureBuilt(form);
  impl_->activation.ActivateAsUser(form);
}

bool QtView::HasPendingError() const { return impl_->input.HasPendingError(); }

void QtView::RethrowPendingError() { impl_->input.RethrowPendingError(); }

}  // namespace zardi::qtview
