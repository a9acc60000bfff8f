/*
 * Serves the reply end of a nanomsg request/reply link from the Qt event loop. A socket notifier
 * wakes receivePending, which emits one request and reads no further until reply has sent the
 * answer, at once or after a delay. The awaiting flag and the notifier's enabled state change
 * together to keep that order, so every request emitted needs a reply call before the next one is
 * read.
 */
#include "ReplySocket.h"

#include <QSocketNotifier>
#include <QTimer>

#include <nanomsg/nn.h>
#include <nanomsg/reqrep.h>

ReplySocket::ReplySocket(QObject* parent)
    : QObject(parent)
{
}

ReplySocket::~ReplySocket()
{
    if (m_socket >= 0)
        nn_close(m_socket);
}

bool ReplySocket::bind(const QString& endpoint, QString* error)
{
    m_socket = nn_socket(AF_SP, NN_REP);
    if (m_socket < 0) {
        *error = QString::fromLocal8Bit(nn_strerror(nn_errno()));
        return false;
    }
    // A reply that cannot go within a second is dropped, not waited for.
    const int sendTimeout = 1000;
    nn_setsockopt(m_socket, NN_SOL_SOCKET, NN_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    if (nn_bind(m_socket, endpoint.toUtf8().constData()) < 0) {
        *error = QStringLiteral("cannot bind %1: %2").arg(endpoint, QString::fromLocal8Bit(nn_strerror(nn_errno())));
        return false;
    }
    int fd = -1;
    size_t size = sizeof fd;
    if (nn_getsockopt(m_socket, NN_SOL_SOCKET, NN_RCVFD, &fd, &size) < 0) {
        *error = QString::fromLocal8Bit(nn_strerror(nn_errno()));
        return false;
    }
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ReplySocket::receivePending);
    return true;
}

void ReplySocket::receivePending()
{
    // A directly connected slot that replies without delay clears the flag during the emit, so the
    // loop goes on to the next request; a delayed reply ends it.
    while (!m_awaitingReply) {
        void* buffer = nullptr;
        const int length = nn_recv(m_socket, &buffer, NN_MSG, NN_DONTWAIT);
        if (length < 0) {
            if (nn_errno() != EAGAIN)
                emit failed(QStringLiteral("receive failed: %1").arg(QString::fromLocal8Bit(nn_strerror(nn_errno()))));
            return;
        }
        const QByteArray request(static_cast<const char*>(buffer), length);
        // With NN_MSG nanomsg allocates the buffer, so it is freed here once request holds its own
        // copy.
        nn_freemsg(buffer);
        // A reply socket answers one request at a time; receiving again before
        // replying would drop the request in hand.
        m_awaitingReply = true;
        m_notifier->setEnabled(false);
        emit requestReceived(request);
    }
}

void ReplySocket::reply(const QByteArray& bytes, int delayMs)
{
    if (!m_awaitingReply)
        return;
    if (delayMs > 0)
        QTimer::singleShot(delayMs, this, [this, bytes] { send(bytes); });
    else
        send(bytes);
}

void ReplySocket::send(const QByteArray& bytes)
{
    if (nn_send(m_socket, bytes.constData(), size_t(bytes.size()), 0) < 0)
        emit failed(QStringLiteral("reply not sent: %1").arg(QString::fromLocal8Bit(nn_strerror(nn_errno()))));
    // Cleared after a failed send too, so a lost reply does not block the requests that follow.
    m_awaitingReply = false;
    m_notifier->setEnabled(true);
    // Requests that queued up meanwhile need no new notification.
    QTimer::singleShot(0, this, &ReplySocket::receivePending);
}
