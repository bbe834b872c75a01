#include "toolkit/TDirectoryListBox.h"

#include <vector>

#include "os/CurrentDirectory.h"
#include "os/DirectorySearch.h"
#include "toolkit/ByteText.h"

namespace toolkit {

namespace {

/// The item data role that holds the full path of an entry's folder.
constexpr int PathRole = Qt::UserRole + 2;

constexpr int IndentPixels = 10;

void AddFolder(QListWidget* list, const std::string& name, const QString& display,
               const std::string& path, int level) {
    QListWidgetItem* item = NewListItem(name, display);
    item->setData(IndentRole, level);
    item->setData(PathRole, ToByteArray(path));
    list->addItem(item);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent)
    : TCustomListBox(parent), directory_(os::GetCurrentDirectoryA()) {
    SetIndentPerLevel(IndentPixels);
    Build();
}

void TDirectoryListBox::Build() {
    clear();
    AddFolder(this, "/", QStringLiteral("/"), "/", 0);
    std::string path = "/";
    int level = 0;
    for (std::size_t start = 1; start < directory_.size();) {
        std::size_t end = directory_.find('/', start);
        if (end == std::string::npos) {
            end = directory_.size();
        }
        const std::string name = directory_.substr(start, end - start);
        if (!name.empty()) {
            path = JoinPath(path, name);
            AddFolder(this, name, DisplayText(name), path, ++level);
        }
        start = end + 1;
    }
    const int currentRow = count() - 1;

    std::vector<os::DirectoryEntry> entries;
    os::ListDirectory(directory_, entries);
    std::vector<std::string> names;
    for (os::DirectoryEntry& entry : entries) {
        if (entry.isDirectory && !entry.isHidden) {
            names.push_back(std::move(entry.name));
        }
    }
    for (const DisplayedName& name : SortedForDisplay(std::move(names))) {
        AddFolder(this, name.bytes, name.display, JoinPath(directory_, name.bytes), level + 1);
    }
    SetItemIndex(currentRow);
}

}  // namespace toolkit
