// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

/// Makes `levels` folders named `name`, each inside the one before, starting in the current
/// directory and entering each as it is made, so that their path can grow longer than any one
/// system call takes. The deepest is the current directory afterwards. Returns the path from
/// the starting folder down to it; throws when a folder cannot be made or entered.
std::string makeNestedFolders(const std::string& name, int levels);

/// Makes folders nested in the current directory as makeNestedFolders does, their names of 200
/// bytes or fewer, until the path from the starting folder down to the deepest is exactly
/// `length` bytes long; returns that path.
std::string makeNestedFoldersOfLength(std::size_t length);

}  // namespace testing_support
