#include "support/TemporaryFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TemporaryFolder::TemporaryFolder() {
    previous_ = std::filesystem::current_path().string();
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillect-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // Tests may leave folders without permissions behind; give them back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(
             path_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::writeFile(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + name);
    }
}

std::string TemporaryFolder::readFile(const std::string& name) const {
    std::ifstream in(name.starts_with("/") ? name : path_ + "/" + name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + name);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void TemporaryFolder::makeFolder(const std::string& name) const {
    std::filesystem::create_directories(path_ + "/" + name);
}

}  // namespace testing_support
