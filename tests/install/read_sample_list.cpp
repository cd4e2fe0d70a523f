// Prints, one a line, the sample books that a Quiremill settings file remembers, decoded by the
// program's own routines. Usage: read_sample_list SETTINGS_FILE
#include "app/SampleFiles.h"
#include "base/SettingsStore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: read_sample_list SETTINGS_FILE\n";
        return 2;
    }
    const SettingsStore settings(QString::fromLocal8Bit(argv[1]));
    const QString snapshot = settings.read(SettingKey::Snapshot, QString());
    if (snapshot.isEmpty()) {
        QTextStream(stderr) << "no sample list in " << argv[1] << '\n';
        return 1;
    }
    QTextStream out(stdout);
    for (const QString &entry : SampleEntries(SampleListFromSnapshot(snapshot)))
        out << entry << '\n';
    return 0;
}
