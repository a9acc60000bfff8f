#pragma once

// Listens to every signal an object declares beyond QObject's and tells which
// were emitted since the last look, as "name(argument)" texts in sorted
// order, so a test states exactly which changes an operation announced.

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

class SignalLog
{
public:
    explicit SignalLog(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.push_back({ QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(object, method) });
        }
    }

    QStringList take()
    {
        QStringList emitted;
        for (auto& entry : m_spies) {
            for (const QList<QVariant>& arguments : *entry.spy) {
                QStringList shown;
                for (const QVariant& argument : arguments)
                    shown << argument.toString();
                emitted << entry.name + QLatin1Char('(') + shown.join(QLatin1Char(',')) + QLatin1Char(')');
            }
            entry.spy->clear();
        }
        emitted.sort();
        return emitted;
    }

private:
    struct Entry {
        QString name;
        std::unique_ptr<QSignalSpy> spy;
    };
    std::vector<Entry> m_spies;
};
