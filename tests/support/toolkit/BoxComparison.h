// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/toolkit/ModalBox.h"

namespace testing_support {

/// Collects every way a box that was seen differs from the one expected, so that one failure
/// names them all.
class BoxComparison {
  public:
    /// `box` names the expected box in the failure, e.g. "the error box".
    BoxComparison(const ModalBoxSeen& seen, std::string box, const std::string& text)
        : box_(std::move(box) + " for \"" + text + '"'), shown_(seen.shown) {
        if (!shown_) {
            result_ = ::testing::AssertionFailure() << box_ << " was not shown";
        }
    }

    template <typename Shown, typename Expected>
    BoxComparison& check(const char* what, const Shown& shown, const Expected& expected) {
        if (shown_ && shown != expected) {
            if (result_) {
                result_ = ::testing::AssertionFailure() << box_;
            }
            result_ << "\n  " << what << ": " << ::testing::PrintToString(shown) << ", not "
                    << ::testing::PrintToString(expected);
        }
        return *this;
    }

    ::testing::AssertionResult result() const { return result_; }

  private:
    std::string box_;
    bool shown_;
    ::testing::AssertionResult result_ = ::testing::AssertionSuccess();
};

}  // namespace testing_support
