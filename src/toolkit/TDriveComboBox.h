#pragma once

#include <QComboBox>
#include <string>

#include "toolkit/Events.h"
#include "toolkit/WinControl.h"

namespace toolkit {

/// A pick-only selector of the volumes a user browses, the drives of this system: one entry per
/// volume in the order of their mount points, each its mount point followed by its label or,
/// for a network volume, its source, all in lower case. It shows the volume that holds the
/// folder shown: the current directory at construction, and after that every folder a folder
/// list moves to. The entries are listed again each time the list drops down, so that media
/// mounted meanwhile appear.
class TDriveComboBox : public QComboBox, public TWinControl {
    Q_OBJECT

  public:
    explicit TDriveComboBox(QWidget* parent);
    ~TDriveComboBox() override;

    /// The mount point of the volume selected, exactly as the system reports paths under it;
    /// empty when none is (the folder shown is on no volume that is listed).
    std::string Drive() const;

    /// Raised when the window is created, and each time the user picks an entry, the one
    /// selected included.
    TNotifyEvent OnChange;

    /// Raises the change notification the window's creation brings.
    void CreateWnd() override;

    /// Makes every drive selector show the volume mounted on `mountPoint`, or none when it is
    /// not listed, without a change notification. Folder lists call it each time they move.
    static void ShowVolume(const std::string& mountPoint);

    /// The text of the entry for a volume.
    static QString EntryText(const std::string& mountPoint, const std::string& label,
                             const std::string& source, bool isNetwork);

    /// Lists the volumes again, keeping the selection, and drops the list down.
    void showPopup() override;

  private:
    void ListVolumes();
    int IndexOf(const std::string& mountPoint) const;
    void Select(const std::string& mountPoint);
};

}  // namespace toolkit
