/*
 * Runs an action that should bring up an error box and compares the box seen with the expected
 * text, the application's title, the critical icon and a lone OK button.
 */
#include "support/toolkit/ErrorBox.h"

#include "toolkit/TApplication.h"

namespace testing_support {

ModalBoxSeen errorBoxFor(const std::function<void()>& act) {
    // Set up before act(), because a modal box can hold act() up until it is closed.
    ModalBox box(QStringLiteral("OK"));
    act();
    return box.seen();
}

::testing::AssertionResult isErrorBox(const ModalBoxSeen& seen, const std::string& text) {
    if (!seen.shown) {
        return ::testing::AssertionFailure() << "no error box for \"" << text << '"';
    }
    const QString title = QString::fromStdString(toolkit::Application->Title());
    const QStringList buttons{QStringLiteral("OK")};
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    const auto differs = [&](const char* what, const auto& shown, const auto& expected) {
        if (shown != expected) {
            // The first difference turns success into a failure with its heading; later ones only
            // add a line, so one failure lists them all.
            if (result) {
                result = ::testing::AssertionFailure() << "the error box for \"" << text << '"';
            }
            result << "\n  " << what << ": " << ::testing::PrintToString(shown) << ", not "
                   << ::testing::PrintToString(expected);
        }
    };
    differs("text", seen.text, QString::fromStdString(text));
    differs("title", seen.title, title);
    differs("icon", seen.icon, QMessageBox::Critical);
    differs("buttons", seen.buttons, buttons);
    return result;
}

}  // namespace testing_support
