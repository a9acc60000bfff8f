#pragma once

// A nanomsg reply socket served from the Qt event loop: hands every request
// on as raw bytes and sends the reply when it is given, at once or later.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

class ReplySocket : public QObject
{
    Q_OBJECT

public:
    explicit ReplySocket(QObject* parent = nullptr);
    ~ReplySocket() override;

    bool bind(const QString& endpoint, QString* error);

    // Answers the request last handed on; with a delay, no further request
    // is taken until the reply has gone.
    void reply(const QByteArray& bytes, int delayMs = 0);

signals:
    void requestReceived(const QByteArray& request);
    void failed(const QString& text);

private:
    void receivePending();
    void send(const QByteArray& bytes);

    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_awaitingReply = false;
};
