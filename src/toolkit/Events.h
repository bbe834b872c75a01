// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

namespace toolkit {

using TObject = QObject;

/// A handler bound to a control's event; it receives the control that raised the event.
using TNotifyEvent = std::function<void(TObject* sender)>;

/// Runs `handler` for `sender` if one is bound, handing any error it raises to the application
/// object's error box, so that no exception crosses Qt's event loop.
void RaiseEvent(const TNotifyEvent& handler, TObject* sender) noexcept;

/// Binds a member handler of a form to an event: Bind(this, &TForm1::Button1Click).
template <class Form>
TNotifyEvent Bind(Form* form, void (Form::*handler)(TObject*)) {
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

}  // namespace toolkit
