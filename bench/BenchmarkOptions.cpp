// SPDX-FileCopyrightText: 2026 The Quillect developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BenchmarkOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "BenchmarkName.h"
#include "QuitBenchmark.h"

namespace {

// Where the usage wraps, as the sources do.
constexpr qsizetype usageWidth = 100;

const QString helpSynopsis = QStringLiteral("-h, --help");

// An option as the usage names it: `--name`, or `--name VALUE`.
QString synopsis(const QString& name, const QString& valueName) {
    return valueName.isEmpty() ? QStringLiteral("--") + name
                               : QStringLiteral("--%1 %2").arg(name, valueName);
}

// `start`, then `words` a space apart, in lines no wider than the sources: a word that would go
// past the edge starts a line of its own, under the first word.
QString filled(const QString& start, const QStringList& words) {
    QString text = start;
    qsizetype lineStart = 0;
    for (const QString& word : words) {
        const bool lineHasWords = text.size() - lineStart > start.size();
        if (lineHasWords && text.size() - lineStart + 1 + word.size() > usageWidth) {
            text += u'\n';
            lineStart = text.size();
            text += QString(start.size(), u' ');
        }
        text += u' ' + word;
    }
    return text;
}

std::string toConsole(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

}  // namespace

void BenchmarkOptions::addInteger(const char* name, const char* valueName, int& value, int least,
                                  const char* help) {
    add(name, valueName, help, QString::number(value), [&value, least](const QString& text) {
        bool isNumber = false;
        const int given = text.toInt(&isNumber);
        if (!isNumber) {
            return QStringLiteral("'%1' is not a whole number").arg(text);
        }
        value = std::max(least, given);
        return QString();
    });
}

void BenchmarkOptions::addPath(const char* name, const char* valueName,
                               std::filesystem::path& value, const char* help) {
    // UTF-16 both ways: what a Windows path holds, and what std::filesystem turns back into the
    // UTF-8 that Qt read a POSIX command line as.
    add(name, valueName, help, QString::fromStdU16String(value.u16string()),
        [&value](const QString& text) {
            value = std::filesystem::path(text.toStdU16String());
            return QString();
        });
}

void BenchmarkOptions::addText(const char* name, const char* valueName, std::string& value,
                               const char* help) {
    add(name, valueName, help, QString::fromStdString(value), [&value](const QString& text) {
        value = text.toStdString();
        return QString();
    });
}

void BenchmarkOptions::addFlag(const char* name, bool& value, const char* help) {
    add(name, "", help, QString(), [&value](const QString&) {
        value = true;
        return QString();
    });
}

void BenchmarkOptions::add(const char* name, const char* valueName, const char* help,
                           QString defaultValue, std::function<QString(const QString&)> take) {
    options_.push_back({QString::fromUtf8(name), QString::fromUtf8(valueName),
                        QString::fromUtf8(help), std::move(defaultValue), std::move(take)});
}

void BenchmarkOptions::parse(int argc, char** argv) const {
    // Qt's own help text names the program only once an application exists, which a benchmark
    // makes after its options have chosen the display; the usage is made here instead.
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    std::vector<QCommandLineOption> declared;
    declared.reserve(options_.size());
    for (const Option& option : options_) {
        declared.emplace_back(option.name, option.help, option.valueName);
        parser.addOption(declared.back());
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const auto quit = [this](const QString& why) {
        quitBenchmark(toConsole(why) + "\n" + usage());
    };
    if (!parser.parse(arguments)) {
        quit(parser.errorText());
    }
    if (parser.isSet(help)) {
        std::printf("%s\n", usage().c_str());
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty()) {
        quit(QStringLiteral("'%1' is no option").arg(parser.positionalArguments().constFirst()));
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (!parser.isSet(declared[i])) {
            continue;
        }
        const Option& option = options_[i];
        const QString value = option.valueName.isEmpty() ? QString() : parser.value(declared[i]);
        if (const QString why = option.take(value); !why.isEmpty()) {
            quit(QStringLiteral("--%1: %2").arg(option.name, why));
        }
    }
}

std::string BenchmarkOptions::usage() const {
    QStringList synopses;
    qsizetype width = helpSynopsis.size();
    for (const Option& option : options_) {
        const QString named = synopsis(option.name, option.valueName);
        synopses.append(QStringLiteral("[%1]").arg(named));
        width = std::max(width, named.size());
    }
    QStringList lines{
        filled(QStringLiteral("usage: ") + QString::fromLocal8Bit(benchmarkName()), synopses)};
    const auto describe = [&lines, width](const QString& named, const QString& help) {
        lines.append(
            filled(QStringLiteral("  ") + named.leftJustified(width + 1), help.split(u' ')));
    };
    for (const Option& option : options_) {
        describe(synopsis(option.name, option.valueName),
                 option.defaultValue.isEmpty()
                     ? option.help
                     : QStringLiteral("%1 (default %2)").arg(option.help, option.defaultValue));
    }
    describe(helpSynopsis, QStringLiteral("prints this text"));
    return toConsole(lines.join(u'\n'));
}
