/*
 * Flips a local door flag and mirrors it to a simulator through a nanomsg request socket. The
 * doorClicked signal starts this, but only the constructor with an endpoint connects it. Socket
 * failures are caught and logged, so they never reach the code that raised the click.
 */
#include "app/DummyViewController.h"

#include "core/SettingsInterface.h"
#include "core/nncc/nncc.h"

#include <nanomsg/nn.h>

#include <cstdint>
#include <iostream>

DummyViewController::DummyViewController(QObject* parent)
    : BaseViewController(parent)
{
    try {
        m_socket = std::make_unique<nncc::request_socket>();
    } catch (const std::exception& e) {
        std::cerr << "DummyViewController: no socket: " << e.what() << std::endl;
    }
}

DummyViewController::DummyViewController(const std::string& endpoint, QObject* parent, int timeoutMs)
    : BaseViewController(parent)
{
    try {
        // Held in a local until every step has succeeded, so a failure leaves m_socket null, which
        // setDigitalInput answers with false.
        auto socket = std::make_unique<nncc::request_socket>();
        // A simulator that does not answer must not hold the screen forever.
        socket->set_option(NN_SOL_SOCKET, NN_SNDTIMEO, timeoutMs);
        // Sending and receiving are limited separately, so with 1000 one request can block for
        // about two seconds.
        socket->set_option(NN_SOL_SOCKET, NN_RCVTIMEO, timeoutMs);
        socket->connect(endpoint);
        m_socket = std::move(socket);
    } catch (const std::exception& e) {
        std::cerr << "DummyViewController: cannot connect to " << endpoint << ": " << e.what() << std::endl;
    }
    // Connected even when the set-up above failed: a click then still flips the flag and emits
    // changed.
    connect(this, &DummyViewController::doorClicked, this, &DummyViewController::toggleDoor);
}

// Defined here because unique_ptr needs the complete socket type to delete it, and the header only
// declares that type.
DummyViewController::~DummyViewController() = default;

bool DummyViewController::isDummyMode() const
{
    SettingsInterface* settings = getSettings();
    return settings && settings->get(QStringLiteral("system.demoMode")).toBool();
}

void DummyViewController::toggleDoor()
{
    // Opening sends 0 to input 0 and then 1 to input 1; closing sends 1 and then 0.
    m_doorOpen = !m_doorOpen;
    emit changed();
    // Input 0 is the door's normally closed contact, input 1 the normally
    // open one. The second request is pointless once the first has failed.
    if (setDigitalInput(0, !m_doorOpen))
        setDigitalInput(1, m_doorOpen);
}

bool DummyViewController::setDigitalInput(int input, bool on)
{
    if (!m_socket)
        return false;
    try {
        nncc::message request;
        // Command, input number and level go in this order; the casts fix the numbers at four
        // bytes and one byte.
        request.add("sDI");
        request.add(static_cast<std::int32_t>(input));
        request.add(static_cast<std::uint8_t>(on ? 1 : 0));
        m_socket->send(request, 0);
        // The reply only says the request was handled; its bytes are not read.
        const nncc::socket::zero_memory reply = m_socket->receive_zero(true);
        if (reply.valid())
            return true;
        std::cerr << "DummyViewController: empty reply from the simulator" << std::endl;
    } catch (const nncc::nnexcept& e) {
        std::cerr << "DummyViewController: door input " << input << " not set: " << nn_strerror(e.get_errorcode())
                  << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "DummyViewController: door input " << input << " not set: " << e.what() << std::endl;
    }
    return false;
}
