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

#include <algorithm>
#include <functional>
#include <vector>

namespace zardi {

// The parts, each to its job, and the two things the view does itself: it builds each form's
// window, and hands each change the toolkit reports to the part that shows it. The filter
// outlives the windows, which report to it until they are gone.
//
// A form's window is built when the form is first shown or activated, or when someone asks for
// one of its widgets, not when the form is created: the program creates all its forms at start
// and most stay hidden, and building widgets is most of the time to the first window. So is a
// hidden control's widget, with everything in it (a panel for the developer, a progress bar
// for a collection): when it is first shown or asked for. What the controls were told before
// then is all brought in when their widgets are built.
class QtView::Impl {
 public:
  explicit Impl(Application& application)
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
    app.SetObserver([this](const Change& change) { OnChange(change); });
    for (Form* form : app.Forms()) {
      if (form->Visible()) BuildForm(*form);
    }
  }

  ~Impl() {
    state.closing = true;
    app.SetObserver({});
  }

  Application& app;
  ViewState state;
  InputFilter filter;
  WidgetRegistry registry;
  WindowActivation activation;
  FocusSync focus;
  ControlRefresh controls;
  FormWindows windows;
  UserInput input;
  WidgetFactory factory;

  // The control's widget, with its form's window, built now unless it is there already.
  void EnsureBuilt(const Control& c) {
    if (state.closing) return;
    BuildForm(c.OwnerForm());
    BuildSubtree(UnbuiltRoot(c));
  }

 private:
  // The outermost control without a widget on the way from `c` up to its form; null when `c`
  // has one.
  const Control* UnbuiltRoot(const Control& c) const {
    return OutermostWithout(c, [this](const Control& p) { return registry.Has(p); });
  }

  void BuildForm(Form& form) {
    if (registry.Has(form)) return;
    windows.Create(form);
    // The window's own look first, so that each control is compared with what it would take.
    windows.RefreshLook(form);
    BuildControls(form, [](const Control& c) { return c.ShowingInForm(); });
    Refreshing guard(state);
    windows.RefreshAll(form);
  }

  // The widgets of `root` and of everything in it, in a window already built.
  void BuildSubtree(const Control* root) {
    if (root == nullptr || !registry.Has(root->OwnerForm())) return;
    BuildControls(root->OwnerForm(), [root](const Control& c) { return c.IsWithin(*root); });
    KeepStackingOrder(*root);
  }

  // The widgets of the form's controls that are wanted and not there yet, in the form's order so
  // that each container is there before what it holds, then the tab order and what they show.
  void BuildControls(Form& form, const std::function<bool(const Control&)>& wanted) {
    std::vector<Control*> built;
    QWidget* window = registry.WidgetFor(form);
    for (Control* c : form.Controls()) {
      if (registry.Has(*c) || !wanted(*c)) continue;
      QWidget* parent = registry.WidgetFor(*c->Parent());
      factory.Create(*c, parent != nullptr ? parent : window);
      built.push_back(c);
    }
    focus.ChainTabs(form);
    Refreshing guard(state);
    // In the form's order, so each control after the container it takes its look from.
    for (Control* c : built) {
      controls.RefreshBuilt(*c);
      // Once only: afterwards the line edit has its own caret, which the toolkit follows.
      controls.Refresh(*c, Prop::Selection);
    }
  }

  // A widget made after its siblings would lie above them all: it goes back to where its
  // control stands among them.
  void KeepStackingOrder(const Control& c) {
    QWidget* w = registry.WidgetFor(c);
    if (w == nullptr || c.Parent() == nullptr) return;
    const std::vector<Control*>& siblings = c.Parent()->Children();
    auto it = std::find(siblings.begin(), siblings.end(), &c);
    if (it == siblings.end()) return;
    for (++it; it != siblings.end(); ++it) {
      if (QWidget* next = registry.WidgetFor(**it)) {
        w->stackUnder(next);
        return;
      }
    }
  }

  void OnChange(const Change& change) {
    if (state.closing) return;
    if (change.prop == Prop::Created) {
      if (change.form != nullptr && change.form->Visible()) BuildForm(*change.form);
      return;
    }
    if (change.control == nullptr) return;
    if (!registry.Has(*change.control)) {
      // A form about to be seen gets its window, a control shown at last in a built window its
      // widget; anything else waits for it.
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
    Refreshing guard(state);
    if (change.control->Kind() == ControlKind::Form) {
      windows.Refresh(static_cast<Form&>(*change.control), change.prop);
      if (change.prop == Prop::Font || change.prop == Prop::Color)
        controls.KeepChildrenOwnLook(*change.control);
    } else {
      controls.Refresh(*change.control, change.prop);
    }
  }
};

QtView::QtView(Application& app) : impl_(std::make_unique<Impl>(app)) {}

QtView::~QtView() = default;

Application& QtView::App() const { return impl_->app; }

QWidget* QtView::WidgetFor(const Control& control) const {
  impl_->EnsureBuilt(control);
  return impl_->registry.WidgetFor(control);
}

QLineEdit* QtView::LineEditFor(const Control& control) const {
  impl_->EnsureBuilt(control);
  return impl_->registry.LineEditFor(control);
}

QAbstractButton* QtView::ArrowFor(const Control& upDown, bool up) const {
  impl_->EnsureBuilt(upDown);
  auto* w = impl_->registry.As<UpDownWidget>(upDown);
  if (w == nullptr) return nullptr;
  return up ? w->Up() : w->Down();
}

Control* QtView::ControlFor(const QWidget* widget) const {
  return impl_->registry.ControlFor(widget);
}

QtView::InputCount QtView::Inputs() const { return impl_->input.Count(); }

void QtView::AddInputListener(std::function<void()> listener) {
  impl_->input.AddListener(std::move(listener));
}

void QtView::ActivateAsUser(Form& form) {
  impl_->EnsureBuilt(form);
  impl_->activation.ActivateAsUser(form);
}

bool QtView::HasPendingError() const { return impl_->input.HasPendingError(); }

void QtView::RethrowPendingError() { impl_->input.RethrowPendingError(); }

}  // namespace zardi
