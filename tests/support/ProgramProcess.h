#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The built program run as a separate process, as a shell would run it, in a world of its own: a
// private home, settings folder (XDG_CONFIG_HOME) and temporary folder (TEMP), and no display
// (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset), in English (LANGUAGE=en). Nothing of the
// user's is read or written.
class ProgramProcess
{
public:
    ProgramProcess();

    // The program the build made: QUIREMILL_BIN_DIR/quiremill.
    static QString program();

    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString tempFolder() const { return m_root.path() + QStringLiteral("/temp"); }
    // Where the program keeps its settings in this world.
    QString settingsFile() const;
    // Writes one setting of group [Quiremill] as the window would.
    void writeSetting(const QString &key, const QString &value);

    // The environment the program runs with; tests may add to it.
    QProcessEnvironment environment;

    struct Result {
        bool finished = false;
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // Runs the program with the arguments in `workingFolder` (none: the private root) to its end.
    Result run(const QStringList &arguments, const QString &workingFolder = QString(),
               int timeoutMs = 120000) const;
    // Starts it and returns at once, for tests that watch or signal it.
    std::unique_ptr<QProcess> start(const QStringList &arguments,
                                    const QString &workingFolder = QString()) const;

    // Starts any command in this world and returns at once.
    std::unique_ptr<QProcess> startCommand(const QString &command, const QStringList &arguments,
                                           const QString &workingFolder = QString()) const;

    // Runs any command in this world (GNU parallel, say) to its end.
    Result runCommand(const QString &command, const QStringList &arguments,
                      const QString &workingFolder, int timeoutMs = 120000) const;

private:
    // Starts `command` in this world, in `workingFolder` (none: the private root).
    std::unique_ptr<QProcess> launch(const QString &command, const QStringList &arguments,
                                     const QString &workingFolder) const;

    QTemporaryDir m_root;
};
