#pragma once

// Spies on every signal an object's class declares from a given base on,
// for tests that show that nothing at all was announced.

#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace AllSignals {

using Spies = std::vector<std::unique_ptr<QSignalSpy>>;

inline Spies spyOn(QObject* object, const QMetaObject& from)
{
    Spies spies;
    const QMetaObject* meta = object->metaObject();
    for (int i = from.methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(object, QByteArray("2" + method.methodSignature())));
    }
    return spies;
}

// The signals that were emitted.
inline QStringList emitted(const Spies& spies)
{
    QStringList names;
    for (const auto& spy : spies) {
        if (!spy->isEmpty())
            names << QString::fromLatin1(spy->signal());
    }
    return names;
}

} // namespace AllSignals
