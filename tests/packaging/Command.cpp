/*
 * Starts a program directly, without a shell, blocks until it ends or its time runs out, and
 * gathers exit code and output for Describe to turn into failure text.
 */
#include "tests/packaging/Command.h"

#include <QProcess>

namespace vantrel::packaging {

CommandResult RunCommand(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                         int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    CommandResult result;
    if (!process.waitForStarted()) {
        // exitCode stays -1 and finished false, so a failed start cannot pass for success.
        result.err = process.errorString();
        return result;
    }
    // A crash counts as not finished, just like running out of time.
    result.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.finished) {
        process.kill();
        // Waits for the kill to take effect before the exit code is read.
        process.waitForFinished();
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString Describe(const QString& program, const QStringList& arguments, const CommandResult& result)
{
    return program + ' ' + arguments.join(' ') + "\n--- exit " + QString::number(result.exitCode)
           + (result.finished ? "" : " (did not finish)") + "\n--- stdout\n" + result.out + "--- stderr\n" + result.err;
}

}  // namespace vantrel::packaging
