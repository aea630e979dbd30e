// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvanne::startup {

// The exit status of a command line the program cannot follow: an unknown option, an option's
// missing value, an argument it takes none of.
inline constexpr int kUsageErrorStatus = 2;

// What the command line asks for, read before any display is opened, so that --help and
// --version answer where there is none (over ssh, say).
struct CommandLineAnswer {
    // Set when the program ends here with this status once `output` and `error` are printed;
    // unset when the window is to start.
    std::optional<int> exitStatus;
    QString output;  // for standard output: the help or the version
    QString error;   // for standard error: what is wrong, and where the help is
};

// `arguments` as the program got them, its own name first. Qt's own options (-platform NAME,
// -style NAME, -reverse and the others QApplication takes) are accepted and left for
// QApplication, which takes them out of the arguments itself; --help-all lists them.
CommandLineAnswer readCommandLine(const QStringList& arguments);

// readCommandLine() on main()'s arguments, its texts printed: the exit status when the program
// ends here, nothing when the window is to start.
std::optional<int> answerCommandLine(int argc, const char* const* argv);

}  // namespace orvanne::startup
