#pragma once

// An in-memory register bank standing in for the board: records every write,
// fails chosen transactions, can throw or hold a transaction until released.

#include "sib/BlockingModbusMaster.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QVector>

#include <map>
#include <memory>
#include <stdexcept>

struct RegisterWrite
{
    int address;
    QVector<unsigned short> words;
    bool operator==(const RegisterWrite& o) const { return address == o.address && words == o.words; }
};

// Shared between the test (GUI thread) and the master (control-board thread).
struct RegisterBank
{
    QMutex mutex;
    std::map<int, unsigned short> registers;
    QList<RegisterWrite> writes;
    QList<int> reads; // first address of each read
    bool failAll = false;
    QList<int> failAddresses;     // transactions starting here fail
    int failOnceAt = -1;          // the next transaction starting here fails, once
    bool throwAll = false;
    QSemaphore* hold = nullptr;   // when set, every transaction waits for a release
    QSemaphore* entered = nullptr; // released as each transaction begins

    int writeCount()
    {
        QMutexLocker lock(&mutex);
        return writes.size();
    }
    QList<RegisterWrite> takeWrites()
    {
        QMutexLocker lock(&mutex);
        QList<RegisterWrite> w = writes;
        writes.clear();
        return w;
    }
    void set(int address, unsigned short value)
    {
        QMutexLocker lock(&mutex);
        registers[address] = value;
    }
};

class RecordingMaster : public BlockingModbusMaster
{
public:
    explicit RecordingMaster(std::shared_ptr<RegisterBank> bank) : m_bank(std::move(bank)) {}

    bool readRegisters(int address, int count, unsigned short* destination) override
    {
        if (m_bank->entered)
            m_bank->entered->release();
        if (m_bank->hold)
            m_bank->hold->acquire();
        QMutexLocker lock(&m_bank->mutex);
        m_bank->reads.append(address);
        if (failing(address))
            return false;
        for (int i = 0; i < count; ++i) {
            const auto it = m_bank->registers.find(address + i);
            destination[i] = it == m_bank->registers.end() ? 0 : it->second;
        }
        return true;
    }

    bool writeRegisters(int address, int count, const unsigned short* source) override
    {
        if (m_bank->entered)
            m_bank->entered->release();
        if (m_bank->hold)
            m_bank->hold->acquire();
        QMutexLocker lock(&m_bank->mutex);
        if (failing(address))
            return false;
        RegisterWrite w{address, {}};
        for (int i = 0; i < count; ++i) {
            w.words.append(source[i]);
            m_bank->registers[address + i] = source[i];
        }
        m_bank->writes.append(w);
        return true;
    }

private:
    bool failing(int address)
    {
        if (m_bank->throwAll)
            throw std::runtime_error("transport broke");
        if (m_bank->failOnceAt == address) {
            m_bank->failOnceAt = -1;
            return true;
        }
        return m_bank->failAll || m_bank->failAddresses.contains(address);
    }

    std::shared_ptr<RegisterBank> m_bank;
};
