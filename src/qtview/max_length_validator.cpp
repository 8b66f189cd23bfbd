#include "qtview/max_length_validator.h"

#include "qtview/qt_text.h"
#include "toolkit/controls.h"

namespace zardi {

QValidator::State MaxLengthValidator::validate(QString& input, int&) const {
  const int max = edit_.MaxLength();
  if (max <= 0) return Acceptable;
  const auto length = input.toUcs4().size();
  if (length <= static_cast<qsizetype>(max)) return Acceptable;
  // Qt reverts an edit only from a text it found acceptable, so the program's own text is.
  const QString current = Q(edit_.Text());
  if (input == current) return Acceptable;
  return length < current.toUcs4().size() ? Acceptable : Invalid;
}

}  // namespace zardi
