#pragma once

// One error of the oven, reported by the board or raised by the program: four
// codes, whether the operator has seen it, and when it was noticed.

#include <QDateTime>
#include <QMetaType>
#include <QString>

class Error
{
public:
    enum State { Invalid = -1, New = 0, Acknowledged = 1 };

    Error();
    Error(int mainCode, int subCode1, int subCode2, int subCode3);
    // For screens and tests that show an error noticed at a given moment.
    Error(int mainCode, int subCode1, int subCode2, int subCode3, const QDateTime& time);

    State getState() const { return m_state; }
    void setState(State state) { m_state = state; }
    int getMainCode() const { return m_mainCode; }
    void setMainCode(int code) { m_mainCode = code; }
    int getSubCode1() const { return m_subCode1; }
    void setSubCode1(int code) { m_subCode1 = code; }
    int getSubCode2() const { return m_subCode2; }
    void setSubCode2(int code) { m_subCode2 = code; }
    int getSubCode3() const { return m_subCode3; }
    void setSubCode3(int code) { m_subCode3 = code; }
    QDate getDate() const { return m_time.date(); }
    QTime getTime() const { return m_time.time(); }

    // The key of limiter registrations: only the low byte of each code counts.
    quint32 getID() const;
    // "E<main>.<sub1>.<sub2>.<sub3>", as the log and the screens show it.
    QString toString() const;

    // Same four codes; state and time do not count.
    bool operator==(const Error& other) const;
    bool operator!=(const Error& other) const { return !(*this == other); }

private:
    State m_state = Invalid;
    int m_mainCode = 0;
    int m_subCode1 = 0;
    int m_subCode2 = 0;
    int m_subCode3 = 0;
    QDateTime m_time;
};

Q_DECLARE_METATYPE(Error)
