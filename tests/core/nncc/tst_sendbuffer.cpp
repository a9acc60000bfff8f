// Who gives nanomsg's message buffers back: a failed multi-part send must,
// a successful one must not, a zero-copy receive when its owner goes.
// nn_allocmsg and nn_freemsg are wrapped here to watch the wrapper's calls.

#include "SocketTestHelpers.h"
#include "TestRegistry.h"

#include <cerrno>
#include <dlfcn.h>
#include <vector>

namespace {

// Addresses in call order. The tests compare the whole lists, so a buffer freed twice fails just
// as one never freed does.
std::vector<void*> allocated;
std::vector<void*> freed;

// RTLD_NEXT looks for the symbol in the libraries loaded after this program, which finds nanomsg's
// own function. Calling it by name would enter the wrapper again without end.
template<typename Fn>
Fn nextSymbol(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" void* nn_allocmsg(size_t size, int type)
{
    static const auto real = nextSymbol<void* (*)(size_t, int)>("nn_allocmsg");
    void* buffer = real(size, type);
    allocated.push_back(buffer);
    return buffer;
}

extern "C" int nn_freemsg(void* buffer)
{
    static const auto real = nextSymbol<int (*)(void*)>("nn_freemsg");
    // Only the address is kept, for comparison; it must not be dereferenced once the real call has
    // released the buffer.
    freed.push_back(buffer);
    return real(buffer);
}

using namespace nncctest;
using nncc::message;

class TestSendBuffer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failedSendGivesBufferBack_data();
    void failedSendGivesBufferBack();
    void failedEncodeGivesBufferBack();
    void successfulSendHandsBufferOver();
    void receivedBufferGivenBackOnce();
};

void TestSendBuffer::init()
{
    // The lists are global, and QtTest calls init() before every test function and data row, so
    // each starts from empty lists.
    allocated.clear();
    freed.clear();
}

void TestSendBuffer::failedSendGivesBufferBack_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("error");
    QTest::newRow("no room, not waiting") << int(NN_DONTWAIT) << EAGAIN;
    // Without NN_DONTWAIT the send waits for the 20 ms time-out set below, since no peer ever
    // binds the address.
    QTest::newRow("send time-out") << 0 << ETIMEDOUT;
}

void TestSendBuffer::failedSendGivesBufferBack()
{
    QFETCH(int, flags);
    QFETCH(int, error);

    nncc::pair_socket lonely;
    lonely.set_option(NN_SOL_SOCKET, NN_SNDTIMEO, 20);
    lonely.connect("inproc://nncc-sendbuffer-nobody");

    message m;
    m.add("lost");
    QCOMPARE(errorOf([&] { lonely.send(m, flags); }), error);
    QCOMPARE(allocated.size(), std::size_t(1));
    QCOMPARE(freed, allocated);
}

void TestSendBuffer::failedEncodeGivesBufferBack()
{
    nncc::pair_socket s;
    // One byte beyond the 16-bit length makes encoding throw after the buffer has been allocated,
    // so that path has to free it as well.
    const message oversized(message::part(65536, 0));
    QVERIFY_EXCEPTION_THROWN(s.send(oversized, NN_DONTWAIT), nncc::nnccsizeexcept);
    QCOMPARE(allocated.size(), std::size_t(1));
    QCOMPARE(freed, allocated);
}

void TestSendBuffer::successfulSendHandsBufferOver()
{
    nncc::pair_socket a, b;
    limitWaits(a);
    limitWaits(b);
    a.bind("inproc://nncc-sendbuffer-ok");
    b.connect("inproc://nncc-sendbuffer-ok");

    message m;
    m.add("kept");
    // Count, length and "kept" make 2 + 2 + 4 = 8 bytes.
    QCOMPARE(a.send(m, 0), 8);
    QCOMPARE(allocated.size(), std::size_t(1));
    // Checked before b receives, because receiving may free a buffer too.
    QVERIFY(freed.empty());
    QVERIFY(b.receive(true) == m);
}

void TestSendBuffer::receivedBufferGivenBackOnce()
{
    nncc::pair_socket a, b;
    limitWaits(a);
    limitWaits(b);
    a.bind("inproc://nncc-sendbuffer-recv");
    b.connect("inproc://nncc-sendbuffer-recv");

    sendBytes(a, "data");
    void* buffer = nullptr;
    {
        nncc::socket::zero_memory first = b.receive_zero(true);
        // Noted before the move, after which first no longer owns it.
        buffer = first.buffer();
        nncc::socket::zero_memory second(std::move(first));
        QVERIFY(freed.empty());
    }
    // Both objects have been destroyed by now, yet a single entry is allowed: the one moved from
    // must not free the buffer again.
    QCOMPARE(freed, std::vector<void*>{buffer});

    // An empty message is invalid to the reader but still has a buffer.
    freed.clear();
    sendBytes(a, QByteArray());
    {
        const nncc::socket::zero_memory empty = b.receive_zero(true);
        QVERIFY(!empty.valid());
    }
    QCOMPARE(freed.size(), std::size_t(1));
}

KAVREL_TEST_APPLESS_MAIN(TestSendBuffer)
#include "tst_sendbuffer.moc"
