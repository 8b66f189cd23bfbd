#pragma once

#include <QValidator>

namespace zardi {
class Edit;

// The user types at most MaxLength characters; a longer text the program set may still be
// shortened, but not grown or overwritten.
class MaxLengthValidator : public QValidator {
 public:
  MaxLengthValidator(const Edit& edit, QObject* parent) : QValidator(parent), edit_(edit) {}

  State validate(QString& input, int& cursor) const override;

 private:
  const Edit& edit_;
};

}  // namespace zardi
