#pragma once

#include <QLabel>

namespace toolkit {

/// A static text; it never takes the keyboard focus.
class TLabel : public QLabel {
    Q_OBJECT

  public:
    explicit TLabel(QWidget* parent);
};

}  // namespace toolkit
