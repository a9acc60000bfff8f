/*
 * Runs dbus-send as a child process and turns what it prints into a BusReply. A call finds its
 * object path and interface by the member's name, is put together as a command line, optionally
 * wrapped to run as "nobody", and its output is then split into value and error. Waiting goes
 * through a local event loop, because a service living in the calling thread could not answer if
 * that thread were blocked.
 */
#include "BusClient.h"

#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QString service = QStringLiteral("org.vastrel.hestovar");

// Gives the object path and the interface's short name. A member not listed yields two empty
// strings, so a new service method needs a row here before call() can reach it.
QPair<QString, QString> objectOf(const QString& member)
{
    static const QHash<QString, QPair<QString, QString>> table = {
        {QStringLiteral("switchOffUSB"), {QStringLiteral("/powermanager"), QStringLiteral("PowerManagerInterface")}},
        {QStringLiteral("switchOnUSB"), {QStringLiteral("/powermanager"), QStringLiteral("PowerManagerInterface")}},
        {QStringLiteral("getUsbPowerState"),
         {QStringLiteral("/powermanager"), QStringLiteral("PowerManagerInterface")}},
        {QStringLiteral("cpuOverHeatHandler"),
         {QStringLiteral("/powermanager"), QStringLiteral("PowerManagerInterface")}},
        {QStringLiteral("getCpuTemperature"),
         {QStringLiteral("/sensormanager"), QStringLiteral("SensorManagerInterface")}},
        {QStringLiteral("getBoardTemperature"),
         {QStringLiteral("/sensormanager"), QStringLiteral("SensorManagerInterface")}},
        {QStringLiteral("getBacklight"), {QStringLiteral("/backlightmanager"), QStringLiteral("BacklightInterface")}},
        {QStringLiteral("setBacklight"), {QStringLiteral("/backlightmanager"), QStringLiteral("BacklightInterface")}},
        {QStringLiteral("getCpuGrade"), {QStringLiteral("/cpuinfomanager"), QStringLiteral("CpuInfoInterface")}},
    };
    return table.value(member);
}

BusReply runDbusSend(const QStringList& arguments, BusClient::Caller caller)
{
    QStringList command = QStringList{QStringLiteral("dbus-send"), QStringLiteral("--system"),
                                      QStringLiteral("--print-reply"), QStringLiteral("--dest=") + service}
        + arguments;
    // Has to come before the program name is taken off the list, since the wrapping puts setpriv
    // in front as the program to start.
    if (caller == BusClient::Caller::Nobody)
        command = BusClient::asNobody(command);
    QProcess process;
    process.start(command.takeFirst(), command);
    BusReply reply;
    // A command that did not start, crashed or ran out of time leaves the default reply, with exit
    // code -1 and empty texts.
    if (!BusClient::waitForFinished(process))
        return reply;
    reply.exitCode = process.exitCode();
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    if (!lines.isEmpty())
        lines.removeFirst(); // "method return time=... sender=..."
    reply.value = lines.join(QLatin1Char('\n')).trimmed();
    const QString error = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // Splits "Error NAME: MESSAGE" as dbus-send prints it; the message may run over several lines.
    // Text of another form goes whole into errorMessage and leaves the name empty.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Error ([\\w.]+): (.*)$"), QRegularExpression::DotMatchesEverythingOption)
            .match(error);
    if (match.hasMatch()) {
        reply.error = match.captured(1);
        reply.errorMessage = match.captured(2);
    } else {
        reply.errorMessage = error;
    }
    return reply;
}

} // namespace

// For getBacklight the path is /backlightmanager and the method
// org.vastrel.hestovar.BacklightInterface.getBacklight. The arguments are passed on unchanged, so
// they must have dbus-send's typed form, such as "byte:44".
BusReply BusClient::call(const QString& member, const QStringList& arguments, Caller caller)
{
    const QPair<QString, QString> object = objectOf(member);
    return runDbusSend(QStringList{object.first, service + QLatin1Char('.') + object.second + QLatin1Char('.') + member}
                           + arguments,
                       caller);
}

QString BusClient::introspect(const QString& path)
{
    // The XML comes printed as one quoted string. Eight characters are cut in front and one
    // behind, so 100 characters leave 91.
    QString xml =
        runDbusSend({path, QStringLiteral("org.freedesktop.DBus.Introspectable.Introspect")}, Caller::Self).value;
    // string "<!DOCTYPE ...>"
    if (xml.startsWith(QLatin1String("string \"")) && xml.endsWith(QLatin1Char('"')))
        xml = xml.mid(8, xml.size() - 9);
    return xml;
}

bool BusClient::waitForFinished(QProcess& process, int timeoutMs)
{
    // A process that has already ended or failed to start sends no further signal, and the loop
    // would then run for the whole time-out.
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        // A program that cannot be started reports only this signal and never finished().
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (process.state() == QProcess::NotRunning)
        return process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::FailedToStart;
    // Killed and then waited for, so that the caller does not destroy a QProcess that is still
    // running.
    process.kill();
    process.waitForFinished(1000);
    return false;
}

QStringList BusClient::asNobody(const QStringList& command)
{
    // Clearing the supplementary groups matters as much as the two ids: the command would
    // otherwise keep the group rights of the user who runs the tests.
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")}
        + command;
}
