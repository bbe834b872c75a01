#pragma once

#include <string>

#include "toolkit/Events.h"
#include "toolkit/TCustomListBox.h"

namespace toolkit {

/// The folders from "/" down to the current folder, one entry per level and indented by level,
/// followed by the current folder's sub-folders; the current folder's entry is highlighted.
class TDirectoryListBox : public TCustomListBox {
    Q_OBJECT

  public:
    /// Starts on the current directory.
    explicit TDirectoryListBox(QWidget* parent);

    /// The current folder's full path.
    std::string Directory() const { return directory_; }

    /// Raised when the current folder changes.
    TNotifyEvent OnChange;

  private:
    void Build();

    std::string directory_;
};

}  // namespace toolkit
