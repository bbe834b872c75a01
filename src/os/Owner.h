// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The owner of one thing the layer opens (a handle, a descriptor, a search), which it lets go of
// on every path out of the code that holds it. What the thing is, which value stands for none and
// how it is let go of are said by a traits type:
//
//     struct Traits {
//         using Value = ...;
//         static Value InvalidValue();       // none
//         static bool IsValid(Value value);  // only where other values stand for none too
//         static R Free(Value value);        // lets go of it; R is void, or bool for whether
//                                            // that worked
//     };

#include <concepts>
#include <utility>

namespace os {

template <typename Traits>
class Owner {
  public:
    using Value = typename Traits::Value;

    Owner() : value_(Traits::InvalidValue()) {}
    /// Holds `value`; the invalid value for none.
    explicit Owner(Value value) : value_(value) {}
    ~Owner() { Reset(); }
    Owner(Owner&& other) noexcept : value_(other.Release()) {}
    Owner& operator=(Owner&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Value Get() const { return value_; }

    bool Valid() const {
        if constexpr (requires { Traits::IsValid(value_); }) {
            return Traits::IsValid(value_);
        } else {
            return value_ != Traits::InvalidValue();
        }
    }

    /// Gives the value up without letting go of it.
    Value Release() { return std::exchange(value_, Traits::InvalidValue()); }

    /// Lets go of what it holds now. False where the free function reports that it failed (its
    /// reason is then the caller's to take, before anything else can change it); true where
    /// there was nothing to let go of.
    bool Close() {
        if (!Valid()) {
            return true;
        }
        const Value held = Release();
        if constexpr (std::same_as<decltype(Traits::Free(held)), bool>) {
            return Traits::Free(held);
        } else {
            Traits::Free(held);
            return true;
        }
    }

    /// Lets go of what it holds, and holds `value` instead.
    void Reset(Value value = Traits::InvalidValue()) {
        Close();
        value_ = value;
    }

  private:
    Value value_;
};

}  // namespace os
