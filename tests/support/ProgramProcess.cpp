/*
 * Runs the built program, or any command, inside a temporary root that holds home, config and temp
 * folders. The environment is copied from the system and adjusted in the constructor. Every start
 * goes through launch, which applies that environment and the working folder; run and runCommand
 * then wait, kill the process on timeout and collect the result. Changes that tests make to
 * `environment` after construction affect only processes launched later.
 */
#include "ProgramProcess.h"

#include "base/SettingsStore.h"

#include <QDir>

ProgramProcess::ProgramProcess() : environment(QProcessEnvironment::systemEnvironment())
{
    QDir root(m_root.path());
    // The folders are made before the variables point at them, so the program finds them already
    // existing.
    root.mkpath(QStringLiteral("home"));
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("temp"));
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_root.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TEMP"), tempFolder());
    // Removing these variables leaves the program no display or platform plugin chosen from the
    // caller's session.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // English, whatever the language of the machine the tests run on; a test of the program in
    // another language sets it.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
}

QString ProgramProcess::program()
{
    // When the bin-folder variable is unset, this gives the path /quiremill at the filesystem
    // root.
    return qEnvironmentVariable("QUIREMILL_BIN_DIR") + QStringLiteral("/quiremill");
}

QString ProgramProcess::settingsFile() const
{
    // Lies under the config folder that XDG_CONFIG_HOME names in the constructor, so writeSetting
    // and the program use the same file.
    return m_root.path() + QStringLiteral("/config/Tarnwick/Quiremill.conf");
}

void ProgramProcess::writeSetting(const QString &key, const QString &value)
{
    SettingsStore(settingsFile()).write(key, value);
}

ProgramProcess::Result ProgramProcess::run(const QStringList &arguments,
                                           const QString &workingFolder, int timeoutMs) const
{
    return runCommand(program(), arguments, workingFolder, timeoutMs);
}

std::unique_ptr<QProcess> ProgramProcess::start(const QStringList &arguments,
                                                const QString &workingFolder) const
{
    return launch(program(), arguments, workingFolder);
}

std::unique_ptr<QProcess> ProgramProcess::startCommand(const QString &command,
                                                       const QStringList &arguments,
                                                       const QString &workingFolder) const
{
    return launch(command, arguments, workingFolder);
}

ProgramProcess::Result ProgramProcess::runCommand(const QString &command,
                                                  const QStringList &arguments,
                                                  const QString &workingFolder, int timeoutMs) const
{
    const std::unique_ptr<QProcess> process = launch(command, arguments, workingFolder);
    Result result;
    result.finished = process->waitForFinished(timeoutMs);
    if (!result.finished) {
        // A process that overran is killed and then waited on, so its output can still be read.
        process->kill();
        process->waitForFinished();
    }
    // A crash or a kill gives -1 rather than whatever exit code QProcess reports.
    result.exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    result.out = process->readAllStandardOutput();
    result.err = process->readAllStandardError();
    return result;
}

std::unique_ptr<QProcess> ProgramProcess::launch(const QString &command,
                                                 const QStringList &arguments,
                                                 const QString &workingFolder) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(workingFolder.isEmpty() ? m_root.path() : workingFolder);
    process->start(command, arguments);
    return process;
}
