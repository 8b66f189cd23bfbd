#pragma once

#include <QValidator>

namespace zardi::tk {
class Edit;
}

namespace zardi::qtview {

// The user types at most MaxLength characters; a longer text the program set may still be
// shortened, but not grown or overwritten.
class MaxLengthValidator : public QValidator {
 public:
  MaxLengthValidator(const tk::Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int& cursor) const override;

 private:
  const tk::Edit& edit_;
};

}  // namespace zardi::qtview
