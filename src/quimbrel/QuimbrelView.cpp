#include "quimbrel/QuimbrelView.h"

#include "quimbrel/UpdateFileModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlContext>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Latin-1 with "?" for every character it cannot hold (one per character,
// also for those outside the 16-bit range).
QByteArray toLatin1(const QString& text)
{
    QByteArray bytes;
    const QVector<uint> characters = text.toUcs4();
    for (uint c : characters)
        bytes.append(c <= 0xFF ? char(c) : '?');
    return bytes;
}

// The output file usually lies in the shared temporary folder: a link planted
// there in its name must not make the chooser truncate whatever it points to.
bool writeChoice(const QString& path, const QByteArray& content)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          0644);
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t count = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        done += count;
    }
    return ::close(fd) == 0;
}

} // namespace

QuimbrelView::QuimbrelView(UpdaterOptions options, const QString& outputFile, const QString& nameFilter,
                           const QString& directory)
    : QQuickView(static_cast<QWindow*>(nullptr))
    , m_fileModel(new UpdateFileModel(this))
    , m_rotation(options.rotation)
    , m_flip(options.flip)
    , m_width(options.width)
    , m_height(options.height)
    , m_forced(options.forced)
    , m_outputFile(outputFile)
    , m_nameFilter(nameFilter)
    , m_directory(directory)
{
    // Queued: the file is written and the program ends only after the QML
    // that announced the choice has returned.
    connect(this, &QuimbrelView::packageSelected, this, &QuimbrelView::handleSelected, Qt::QueuedConnection);
    m_fileModel->load(m_directory, m_nameFilter);
    rootContext()->setContextProperty(QStringLiteral("chooser"), this);
    setSource(QUrl(QStringLiteral("qrc:/main.qml")));
}

QObject* QuimbrelView::getFileModel() const
{
    return m_fileModel;
}

void QuimbrelView::handleSelected(const QString& package)
{
    int status = 0;
    if (!writeChoice(m_outputFile, toLatin1(package))) {
        std::fprintf(stderr, "quimbrel: cannot write the choice to %s: %s\n", qUtf8Printable(m_outputFile),
                     std::strerror(errno));
        status = 1;
    }
    QCoreApplication::exit(status);
}
