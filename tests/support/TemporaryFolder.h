// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace testing_support {

/// A fresh folder that is the current directory while the object lives; the previous current
/// directory is restored and the folder removed afterwards.
class TemporaryFolder {
  public:
    TemporaryFolder();
    /// The same, made in `parent` rather than in the system's folder for temporary files.
    explicit TemporaryFolder(const std::string& parent);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// The folder's absolute path, without links, as the system reports the current directory.
    const std::string& path() const { return path_; }

    /// The full path of `relative`, a path in the folder written with "/", as the system writes
    /// paths; the folder's own path when `relative` is empty.
    std::string at(const std::string& relative) const;

    /// Writes `content` to `name` relative to the folder.
    void writeFile(const std::string& name, const std::string& content) const;

    /// The content of `name`, relative to the folder unless absolute; throws if it cannot be
    /// read.
    std::string readFile(const std::string& name) const;

    /// Makes the folder `name` relative to the folder, and any missing folder above it.
    void makeFolder(const std::string& name) const;

  protected:
    /// Makes the previous current directory current again, as the object's end does.
    void leave() const;

  private:
    std::string path_;
    std::string previous_;
};

}  // namespace testing_support
