#pragma once

// Runs an outside program to the end and keeps what it printed.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vantrel::packaging {

struct CommandResult {
    bool finished = false;  // false when it could not start or ran out of time
    int exitCode = -1;
    QString out;
    QString err;
};

CommandResult RunCommand(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                         int timeoutMs = 120000);

// "program arg arg" followed by its output streams, for failure messages.
QString Describe(const QString& program, const QStringList& arguments, const CommandResult& result);

}  // namespace vantrel::packaging
