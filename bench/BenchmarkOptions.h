// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// A benchmark's command line. Each option is declared once, with the variable it fills, which
/// holds the option's default until then; the usage text is made from the declarations, so it
/// names every option the program takes, with its default.
class BenchmarkOptions {
  public:
    /// `--name VALUE`, a whole number; one below `least` is taken as `least`.
    void addInteger(const char* name, const char* valueName, int& value, int least,
                    const char* help);
    /// `--name VALUE`, a file or folder.
    void addPath(const char* name, const char* valueName, std::filesystem::path& value,
                 const char* help);
    /// `--name VALUE`, any text.
    void addText(const char* name, const char* valueName, std::string& value, const char* help);
    /// `--name`, which sets `value`.
    void addFlag(const char* name, bool& value, const char* help);

    /// Fills the declared variables from the command line; the last of an option given twice
    /// counts. With --help, prints the usage and exits; quits the benchmark with the usage on an
    /// option not declared, a missing value, a number that is not one, or an argument that is no
    /// option.
    void parse(int argc, char** argv) const;

  private:
    struct Option {
        QString name;
        QString valueName;  // empty for a flag
        QString help;
        QString defaultValue;  // shown in the usage; empty for none
        // Stores the value given (empty for a flag); returns why it cannot, else empty.
        std::function<QString(const QString&)> take;
    };

    void add(const char* name, const char* valueName, const char* help, QString defaultValue,
             std::function<QString(const QString&)> take);
    // The synopsis, every option named, then a line for each with its help and default.
    std::string usage() const;

    std::vector<Option> options_;
};
