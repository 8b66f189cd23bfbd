#include "qtview/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "view/window_rules.h"

namespace zardi {

namespace {

constexpr const char* kFallbackFamily = "Liberation Sans";

// The classic style, with the one hint the program needs that no style offers per widget: the
// password character an edit was given.
class LookStyle : public QProxyStyle {
 public:
  explicit LookStyle(QStyle* base) : QProxyStyle(base) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_LineEdit_PasswordCharacter && widget != nullptr) {
      const QVariant c = widget->property(kPasswordCharProperty);
      if (c.isValid()) return c.toInt();
    }
    if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QPalette ClassicPalette() {
  const QColor face = QtColor(clBtnFace);
  const QColor window = QtColor(clWindow);
  const QColor text = QtColor(clWindowText);
  const QColor highlight = QtColor(clHighlight);
  const QColor grey(0x6D, 0x6D, 0x6D);

  QPalette p;
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = g == QPalette::Disabled;
    p.setColor(g, QPalette::Window, face);
    p.setColor(g, QPalette::Button, face);
    p.setColor(g, QPalette::Base, disabled ? face : window);
    p.setColor(g, QPalette::AlternateBase, face);
    p.setColor(g, QPalette::WindowText, disabled ? grey : text);
    p.setColor(g, QPalette::Text, disabled ? grey : text);
    p.setColor(g, QPalette::ButtonText, disabled ? grey : text);
    p.setColor(g, QPalette::PlaceholderText, grey);
    p.setColor(g, QPalette::BrightText, QColor(Qt::white));
    p.setColor(g, QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
    p.setColor(g, QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    p.setColor(g, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(g, QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(g, QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    p.setColor(g, QPalette::Highlight, disabled ? face : highlight);
    p.setColor(g, QPalette::HighlightedText, disabled ? grey : QColor(Qt::white));
    p.setColor(g, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(g, QPalette::ToolTipText, text);
  }
  return p;
}

}  // namespace

QString FontFamilyFor(const std::string& requested) {
  // Asking the font database whether it has a family runs the whole font substitution, which for
  // a family that is not there (the classic one, on most systems) costs a good part of the time
  // to the first window: the list of installed families answers the same, and every control asks
  // with the same few names, so the answer is kept (the installed fonts do not change during a
  // run).
  static std::map<std::string, QString> known;
  const auto it = known.find(requested);
  if (it != known.end()) return it->second;
  static const QStringList installed = QFontDatabase::families();
  const QString family = QString::fromStdString(requested);
  // A family asked for by name where it is not installed: the one made to its metrics, if that
  // is.
  const QString twin = QString::fromLatin1(MetricTwinOf(requested));
  QString chosen = QString::fromLatin1(kFallbackFamily);
  if (!family.isEmpty() && installed.contains(family, Qt::CaseInsensitive)) {
    chosen = family;
  } else if (!twin.isEmpty() && installed.contains(twin, Qt::CaseInsensitive)) {
    chosen = twin;
  }
  known.emplace(requested, chosen);
  return chosen;
}

QFont QtFont(const Font& font) {
  QFont f(FontFamilyFor(font.name));
  if (font.height < 0) {
    f.setPixelSize(-font.height);
  } else if (font.height > 0) {
    // A cell height: scale by this family's own ratio of em to ascent plus descent.
    QFont probe = f;
    probe.setPixelSize(100);
    const QFontMetricsF m(probe);
    const qreal cell = m.ascent() + m.descent();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.height * 100.0 / cell))));
  } else {
    f.setPixelSize(11);
  }
  // Whole-pixel advances, as the bitmap font the windows were laid out with has.
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

QColor QtColor(Color color) { return QColor::fromRgb(0xFF000000u | color.Rgb()); }

bool SetColorInEveryState(QWidget& w, QPalette::ColorRole role, const QColor& color) {
  QPalette p = w.palette();
  bool same = true;
  for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    same = same && p.color(g, role) == color;
    p.setColor(g, role, color);
  }
  if (same) return false;
  w.setPalette(p);
  return true;
}

bool SetFontOf(QWidget& w, const QFont& font) {
  if (w.font() == font) return false;
  w.setFont(font);
  return true;
}

void InstallLook() {
  // The style is owned by the application; a new QApplication starts with a style of its own.
  static QPointer<QStyle> installed;
  if (installed != nullptr && QApplication::style() == installed.data()) return;
  QStyle* base = QStyleFactory::create(QStringLiteral("Windows"));
  if (base == nullptr) base = QStyleFactory::create(QStringLiteral("Fusion"));
  auto* style = new LookStyle(base);
  QApplication::setStyle(style);
  installed = style;
  QApplication::setPalette(ClassicPalette());
  QApplication::setFont(QtFont(Font{}));
}

}  // namespace zardi
