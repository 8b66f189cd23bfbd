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

// The parts, each to its job, and the two things the view does itself: it builds each form as
// it comes, and hands each change the toolkit reports to the part that shows it. The filter
// outlives the windows, which report to it until they are gone.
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
    for (tk::Form* form : app.Forms()) BuildForm(*form);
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

 private:
  void BuildForm(tk::Form& form) {
    if (registry.Has(form)) return;
    QWidget* window = windows.Create(form);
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
      if (change.form != nullptr) BuildForm(*change.form);
      return;
    }
    if (change.control == nullptr || !registry.Has(*change.control)) return;
    Refreshing guard(state);
    if (change.control->Kind() == tk::ControlKind::Form) {
      windows.Refresh(static_cast<tk::Form&>(*change.control), change.prop);
    } else {
      controls.Refresh(*change.control, change.prop);
    }
  }
};

QtView::QtView(tk::Application& app) : impl_(std::make_unique<Impl>(app)) {}

QtView::~QtView() = default;

tk::Application& QtView::App() const { return impl_->app; }

QWidget* QtView::WidgetFor(const tk::Control& control) const {
  return impl_->registry.WidgetFor(control);
}

QLineEdit* QtView::LineEditFor(const tk::Control& control) const {
  return impl_->registry.LineEditFor(control);
}

QAbstractButton* QtView::ArrowFor(const tk::Control& upDown, bool up) const {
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

void QtView::ActivateAsUser(tk::Form& form) { impl_->activation.ActivateAsUser(form); }

bool QtView::HasPendingError() const { return impl_->input.HasPendingError(); }

void QtView::RethrowPendingError() { impl_->input.RethrowPendingError(); }

}  // namespace zardi::qtview
