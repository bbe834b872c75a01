// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

namespace fs = std::filesystem;

// A folder of a name drawn at random, made only where nothing stands yet, is the test's own.
fs::path makeFreshFolder(const fs::path& base) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / ("quillect-test-" + std::to_string(random()));
        std::error_code error;
        // False for a name already taken and for an error alike; either way another name is drawn,
        // until the 100 attempts are used up.
        if (fs::create_directory(candidate, error)) {
            // Where the file system keeps permissions; FAT and gvfs's shares refuse any.
            fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
            return fs::canonical(candidate);
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace

TemporaryFolder::TemporaryFolder() : TemporaryFolder(fs::temp_directory_path().string()) {}

TemporaryFolder::TemporaryFolder(const std::string& parent)
    : path_(makeFreshFolder(parent).string()), previous_(fs::current_path().string()) {
    fs::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
    leave();
    std::error_code ignored;
    // Tests may leave folders without permissions behind, and read-only files, which Windows
    // does not remove; give them back before removing.
    for (auto it = fs::recursive_directory_iterator(
             path_, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        // Setting permissions follows links, so without this a link's target, perhaps outside the
        // folder, would be changed.
        if (it->is_symlink(ignored)) {
            continue;
        }
        if (it->is_directory(ignored)) {
            // Done before increment() descends, so that a folder stripped of its permissions can
            // still be entered.
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        } else if (it->is_regular_file(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::leave() const {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
}

std::string TemporaryFolder::at(const std::string& relative) const {
    return relative.empty() ? path_
                            : (fs::path(path_) / fs::path(relative).make_preferred()).string();
}

void TemporaryFolder::writeFile(const std::string& name, const std::string& content) const {
    std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + name);
    }
}

std::string TemporaryFolder::readFile(const std::string& name) const {
    std::ifstream in(fs::path(name).is_absolute() ? name : path_ + "/" + name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + name);
    }
    std::ostringstream content;
    // An empty file sets failbit on content here, yet str() still gives an empty string.
    content << in.rdbuf();
    return content.str();
}

void TemporaryFolder::makeFolder(const std::string& name) const {
    fs::create_directories(path_ + "/" + name);
}

}  // namespace testing_support
