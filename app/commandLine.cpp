#include "app/commandLine.h"

#include "app/KioskLock.h"
#include "app/moveIntoDatabase.h"
#include "app/openStores.h"
#include "stores/Backups.h"
#include "stores/SystemClock.h"
#include "stores/backupRotation.h"
#include "stores/connectionString.h"
#include "stores/restoreBackup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>

#include <cstdio>

static void say(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
}

/// Whether a libpq connection string gives a password, which belongs in
/// libpq's password or service file rather than in the settings. A URI
/// ("postgresql://user:password@host") is not taken at all.
static bool givesPassword(const QString& connection)
{
    return isConnectionUri(connection)
        || connectionKeywords(connection).value_or(QStringList()).contains(QLatin1String("password"));
}

static int useDatabase(const QString& connection)
{
    QSettings settings;
    if (givesPassword(connection)) {
        say(QCoreApplication::translate("commandLine",
            "Please give the connection as keywords (host=... dbname=... user=...) "
            "without a password: libpq takes the password from a password file "
            "(~/.pgpass) or a service file."));
        return 1;
    }
    if (connection.isEmpty())
        settings.remove(DatabaseKey);
    else
        settings.setValue(DatabaseKey, connection);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        say(QCoreApplication::translate("commandLine", "The settings could not be written."));
        return 1;
    }
    say(connection.isEmpty()
            ? QCoreApplication::translate("commandLine", "This kiosk keeps its data in the files of its folder.")
            : QCoreApplication::translate("commandLine", "This kiosk keeps its data in the database \"%1\".")
                  .arg(connection));
    return 0;
}

static int backUpNow()
{
    SystemClock clock;
    const BackupResult result = Backups(clock).make();
    say(result.problem.isEmpty() ? QCoreApplication::translate("commandLine", "Backed up into %1.")
                                       .arg(QDir::toNativeSeparators(result.folder))
                                 : result.problem);
    return result.problem.isEmpty() ? 0 : 1;
}

static int listBackups()
{
    SystemClock clock;
    const QString folder = Backups(clock).folder();
    say(QCoreApplication::translate("commandLine", "Backups in %1:").arg(QDir::toNativeSeparators(folder)));
    static const char* const States[] = { QT_TRANSLATE_NOOP("commandLine", "incomplete"),
        QT_TRANSLATE_NOOP("commandLine", "good"), QT_TRANSLATE_NOOP("commandLine", "bad") };
    for (const BackupSetEntry& set : listBackupSets(folder))
        say(QStringLiteral("%1  %2  %3  %4  %5")
                .arg(QLocale().toString(set.moment, QLocale::ShortFormat), QLocale().formattedDataSize(set.bytes),
                    QCoreApplication::translate("commandLine", States[int(set.state)]),
                    QDir::toNativeSeparators(set.folder), set.problem));
    return 0;
}

static int restore(const QString& setFolder)
{
    KioskLock lock;
    if (!lock.tryAcquire()) {
        say(KioskLock::heldMessage() + u' '
            + QCoreApplication::translate("commandLine", "Close it before restoring a backup."));
        return 1;
    }
    SystemClock clock;
    const auto [restored, report] = restoreBackupSet(setFolder, QDir::currentPath(), clock.now());
    say(report);
    return restored ? 0 : 1;
}

bool isCommandLineTask(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--database") || argument == "--copy-folder-to-database" || argument == "--help"
            || argument == "-h" || argument == "--version" || argument == "-v" || argument == "--backup-now"
            || argument == "--list-backups" || argument.startsWith("--restore-backup"))
            return true;
    }
    return false;
}

int runCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("commandLine",
        "Brindlow, the instrument kiosk\n\n"
        "The kiosk keeps its data (inventory, history, students.lst) in its working "
        "directory. Started from the menu or by brindlow-kiosk, that is "
        "${XDG_DATA_HOME:-~/.local/share}/brindlow/, made on the first start and "
        "open to its owner only."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption database(QStringLiteral("database"),
        QCoreApplication::translate("commandLine",
            "Keep the data in the PostgreSQL database of this libpq connection string, "
            "shared with other kiosks (an empty string: in this folder's files)."),
        QStringLiteral("connection"));
    const QCommandLineOption copy(QStringLiteral("copy-folder-to-database"),
        QCoreApplication::translate("commandLine",
            "Copy the inventory, history and student list of this folder into that "
            "database, which must be empty."));
    const QCommandLineOption backup(QStringLiteral("backup-now"),
        QCoreApplication::translate("commandLine",
            "Back up this folder's files now, beside a "
            "running kiosk or without one."));
    const QCommandLineOption list(QStringLiteral("list-backups"),
        QCoreApplication::translate("commandLine", "List the backups with their moments, sizes and state."));
    const QCommandLineOption restoreSet(QStringLiteral("restore-backup"),
        QCoreApplication::translate("commandLine",
            "Put this backup in place of this folder's files, which are "
            "kept aside; no kiosk may be running here."),
        QStringLiteral("folder"));
    parser.addOptions({ database, copy, backup, list, restoreSet });
    parser.process(arguments);

    if (parser.isSet(backup))
        return backUpNow();
    if (parser.isSet(list))
        return listBackups();
    if (parser.isSet(restoreSet))
        return restore(parser.value(restoreSet));

    if (parser.isSet(database))
        return useDatabase(parser.value(database));
    if (parser.isSet(copy)) {
        const QString connection = QSettings().value(DatabaseKey).toString();
        if (connection.isEmpty()) {
            say(QCoreApplication::translate("commandLine", "No database is set: use --database first."));
            return 1;
        }
        SystemClock clock;
        if (!Backups(clock).safeguard(QStringLiteral("copy-to-database"))) {
            say(QCoreApplication::translate(
                "commandLine", "Nothing was copied: this folder could not be backed up first."));
            return 1;
        }
        const auto [copied, report] = moveIntoDatabase(connection);
        say(report);
        return copied ? 0 : 1;
    }
    return 0;
}
