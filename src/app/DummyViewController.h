#pragma once

// The demo-mode door switch ("dummyViewController"): toggles the door of the
// control-board simulator through its digital inputs 0 and 1.

#include "core/BaseViewController.h"

#include <memory>
#include <string>

namespace nncc {
class request_socket;
}

class DummyViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isDummyMode READ isDummyMode CONSTANT)
    Q_PROPERTY(bool isDoorOpen READ isDoorOpen NOTIFY changed)

public:
    // Send and receive time-out of each request to the simulator.
    static constexpr int RequestTimeoutMs = 1000;

    // Without a simulator: the socket is never connected, clicks do nothing.
    explicit DummyViewController(QObject* parent = nullptr);
    // Clicks toggle the simulator's door at the endpoint ("tcp://host:2346").
    explicit DummyViewController(const std::string& endpoint, QObject* parent = nullptr,
                                 int timeoutMs = RequestTimeoutMs);
    ~DummyViewController() override;

    // The setting "system.demoMode" of the view's settings; false without a view.
    bool isDummyMode() const;
    bool isDoorOpen() const { return m_doorOpen; }

signals:
    void doorClicked();
    void changed();

private:
    void toggleDoor();
    // One "sDI" request; false (and a line on standard error) when the
    // simulator did not take it or did not answer in time.
    bool setDigitalInput(int input, bool on);

    std::unique_ptr<nncc::request_socket> m_socket;
    bool m_doorOpen = false;
};
