/*
 * Joins the parts of the Qt view and routes calls between them. The view core calls Impl through
 * ViewBackend to create windows and widgets, stack them and move focus, and Impl passes each call
 * to the part that does it. Lookups from outside go the other way: they first let the core build
 * what is still due, then ask the registry.
 */
#include "qtview/qt_view.h"

#include <QWidget>

#include "qtview/control_refresh.h"
#include "qtview/focus_sync.h"
#include "qtview/form_windows.h"
#include "qtview/input_filter.h"
#include "qtview/look.h"
#include "qtview/widget_factory.h"
#include "qtview/widget_registry.h"
#include "qtview/widgets.h"
#include "qtview/window_activation.h"
#include "view/view_backend.h"

namespace zardi {

// The parts, each to its job; the core first, so that it outlives the widgets, which report to
// the filter until they are gone.
class QtView::Impl : public ViewBackend {
 public:
  // Several parts receive references to members declared after them, so their constructors may
  // store these but not use them. Work begins in the body, when all parts exist, with the look
  // installed before the core starts.
  explicit Impl(Application& app)
      : core(app, *this, controls, windows),
        filter(core, registry, focus, activation),
        registry(core, filter),
        activation(app, registry),
        focus(registry, core),
        controls(registry, focus),
        windows(app, core, registry, focus, activation, controls),
        factory(core, registry) {
    InstallLook();
    core.Start();
  }

  // Stops the core while every part is still alive; the members are then destroyed in reverse
  // order, the factory first and the core last.
  ~Impl() override { core.Stop(); }

  ViewCore core;
  InputFilter filter;
  WidgetRegistry registry;
  WindowActivation activation;
  FocusSync focus;
  ControlRefresh controls;
  FormWindows windows;
  WidgetFactory factory;

  void CreateForm(Form& form) override { windows.Create(form); }

  void CreateControl(Control& c) override {
    Form& form = c.OwnerForm();
    // A control directly on the form goes into the window's inner widget, a nested one into its
    // parent's widget, which must therefore have been created before it.
    factory.Create(c, c.Parent() == nullptr || c.Parent() == &form
                          ? windows.Inside(form)
                          : registry.WidgetFor(*c.Parent()));
  }

  void ControlsBuilt(Form& form) override { focus.ChainTabs(form); }

  void StackUnder(const Control& c, const Control& next) override {
    // Qt restacks only siblings, so both controls need widgets with the same parent.
    registry.WidgetFor(c)->stackUnder(registry.WidgetFor(next));
  }

  void SyncFocus(Form& form, bool later) override {
    if (later) {
      focus.SyncLater(form);
    } else {
      focus.Sync(form);
    }
  }

  void RequestActivate(Form& form) override { activation.Request(form); }
};

QtView::QtView(Application& app) : impl_(std::make_unique<Impl>(app)) {}

QtView::~QtView() = default;

ViewCore& QtView::Core() const { return impl_->core; }

QWidget* QtView::WidgetFor(const Control& control) const {
  impl_->core.EnsureBuilt(control);
  return impl_->registry.WidgetFor(control);
}

QLineEdit* QtView::LineEditFor(const Control& control) const {
  impl_->core.EnsureBuilt(control);
  return impl_->registry.LineEditFor(control);
}

QAbstractButton* QtView::ArrowFor(const Control& upDown, bool up) const {
  impl_->core.EnsureBuilt(upDown);
  // The lookup gives null for a control that is not shown by an UpDownWidget, and the caller gets
  // null too.
  auto* w = impl_->registry.As<UpDownWidget>(upDown);
  if (w == nullptr) return nullptr;
  return up ? w->Up() : w->Down();
}

void QtView::ActivateAsUser(Form& form) {
  impl_->core.EnsureBuilt(form);
  impl_->activation.ActivateAsUser(form);
}

}  // namespace zardi
