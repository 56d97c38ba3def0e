#include "app/commandLine.h"

#include "app/moveIntoDatabase.h"
#include "app/openStores.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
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
    static const QRegularExpression keyword(QStringLiteral("(^|\\s)password\\s*="));
    return connection.contains(QLatin1String("://")) || connection.contains(keyword);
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

bool isCommandLineTask(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--database") || argument == "--copy-folder-to-database" || argument == "--help"
            || argument == "-h")
            return true;
    }
    return false;
}

int runCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("commandLine", "Brindlow, the instrument kiosk"));
    parser.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"),
        QCoreApplication::translate("commandLine",
            "Keep the data in the PostgreSQL database of this libpq connection string, "
            "shared with other kiosks (an empty string: in this folder's files)."),
        QStringLiteral("connection"));
    const QCommandLineOption copy(QStringLiteral("copy-folder-to-database"),
        QCoreApplication::translate("commandLine",
            "Copy the inventory, history and student list of this folder into that "
            "database, which must be empty."));
    parser.addOption(database);
    parser.addOption(copy);
    parser.process(arguments);

    if (parser.isSet(database))
        return useDatabase(parser.value(database));
    if (parser.isSet(copy)) {
        const QString connection = QSettings().value(DatabaseKey).toString();
        if (connection.isEmpty()) {
            say(QCoreApplication::translate("commandLine", "No database is set: use --database first."));
            return 1;
        }
        const auto [copied, report] = moveIntoDatabase(connection);
        say(report);
        return copied ? 0 : 1;
    }
    return 0;
}
