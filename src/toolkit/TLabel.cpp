#include "toolkit/TLabel.h"

namespace toolkit {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

}  // namespace toolkit
