#pragma once

#include <QComboBox>

#include "toolkit/Events.h"

namespace toolkit {

/// A pick-only selector of volumes. It shows the volume that holds the current directory at
/// construction, named by its mount point in lower case.
class TDriveComboBox : public QComboBox {
    Q_OBJECT

  public:
    explicit TDriveComboBox(QWidget* parent);

    /// Raised when the volume shown changes.
    TNotifyEvent OnChange;
};

/// The mount point, among those listed in `mountInfo` (the text of /proc/self/mountinfo), that
/// is the longest leading run of whole folders of `path`; "/" when none is.
std::string MountPointOf(const std::string& path, const std::string& mountInfo);

}  // namespace toolkit
