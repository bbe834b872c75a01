#include "toolkit/TDriveComboBox.h"

#include <set>

#include "os/CurrentDirectory.h"
#include "os/posix/Volumes.h"
#include "toolkit/ByteText.h"

namespace toolkit {

namespace {

// The folder shown is the process's current directory, one for all windows, so every selector
// follows whichever folder list moves.
std::set<TDriveComboBox*>& liveSelectors() {
    static std::set<TDriveComboBox*> selectors;
    return selectors;
}

}  // namespace

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    liveSelectors().insert(this);
    ListVolumes();
    Select(os::MountPointOf(os::GetCurrentDirectoryA(), os::ReadMountTable()));
    connect(this, &QComboBox::activated, this, [this] { RaiseEvent(OnChange, this); });
}

TDriveComboBox::~TDriveComboBox() {
    liveSelectors().erase(this);
}

std::string TDriveComboBox::Drive() const {
    return currentIndex() < 0 ? std::string() : ToStdString(currentData(BytesRole).toByteArray());
}

void TDriveComboBox::CreateWnd() {
    RaiseEvent(OnChange, this);
}

void TDriveComboBox::ShowVolume(const std::string& mountPoint) {
    for (TDriveComboBox* selector : liveSelectors()) {
        selector->Select(mountPoint);
    }
}

QString TDriveComboBox::EntryText(const std::string& mountPoint, const std::string& label,
                                  const std::string& source, bool isNetwork) {
    const std::string& name = isNetwork ? source : label;
    return (name.empty() ? DisplayText(mountPoint) : DisplayText(mountPoint + " " + name))
        .toLower();
}

void TDriveComboBox::showPopup() {
    const std::string selected = Drive();
    ListVolumes();
    setCurrentIndex(IndexOf(selected));
    QComboBox::showPopup();
}

void TDriveComboBox::ListVolumes() {
    clear();
    for (const os::Volume& volume : os::ListVolumes()) {
        addItem(EntryText(volume.mountPoint, volume.label, volume.source, volume.isNetwork),
                ToByteArray(volume.mountPoint));
    }
}

int TDriveComboBox::IndexOf(const std::string& mountPoint) const {
    const QByteArray wanted = ToByteArray(mountPoint);
    for (int index = 0; index < count(); ++index) {
        if (itemData(index, BytesRole).toByteArray() == wanted) {
            return index;
        }
    }
    return -1;
}

void TDriveComboBox::Select(const std::string& mountPoint) {
    if (!mountPoint.empty() && IndexOf(mountPoint) < 0) {
        // Mounted since the entries were listed, perhaps.
        const std::string selected = Drive();
        ListVolumes();
        setCurrentIndex(IndexOf(selected));
    }
    setCurrentIndex(IndexOf(mountPoint));
}

}  // namespace toolkit
