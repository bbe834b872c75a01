// SPDX-FileCopyrightText: 2027 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A table of system calls that a part of the layer makes through it, so that a test can make
// them fail on demand or see in what order they come. A table type `Calls` is a struct of
// callables that gives the system's own as `Calls::Real()`. Production code never changes one.

namespace os {

/// The calls of `Calls` in force: the system's own, until a test changes them.
template <typename Calls>
Calls& CallsInForce() {
    // Never destroyed: a handle still open at exit writes what it held back through them.
    static Calls* const inForce = new Calls(Calls::Real());
    return *inForce;
}

/// Puts back the calls of `Calls` that were in force when it was made, once it goes: tests
/// change fields of CallsInForce<Calls>() while one is alive.
template <typename Calls>
class ScopedCalls {
  public:
    ScopedCalls() : saved_(CallsInForce<Calls>()) {}
    ~ScopedCalls() { CallsInForce<Calls>() = saved_; }
    ScopedCalls(const ScopedCalls&) = delete;
    ScopedCalls& operator=(const ScopedCalls&) = delete;

  private:
    Calls saved_;
};

}  // namespace os
