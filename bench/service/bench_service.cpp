// The largest picture answer of the camera link (just under its 4000000-byte
// receive limit), decoded as the program does it on the GUI thread: the
// module's parse and byte copy, then the final check's image. Printed beside
// the bare protocol-buffer parse of the same bytes, in the same run.

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "Connectivity/ConnectivityManager.h"
#include "core/NotificationManager.h"
#include "core/nncc/nncc.h"
#include "core/UsbMonitor.h"
#include "finalcheck.pb.h"
#include "oven/OvenImplementation.h"
#include "oven/ShutdownManagerImplementation.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "service/FinalCheckQXViewController.h"
#include "sib/NoSibCommunication.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr size_t Limit = 4000000;
constexpr int Width = 1000;
constexpr int Runs = 20;

// A picture of height rows (3 bytes a pixel, rows padded to whole words)
// with the byte values of a real picture, serialized.
std::string pictureAnswer(int height)
{
    finalcheck::ServiceMessageResponse response;
    auto* picture = response.mutable_finalcheckresponse()->mutable_picturedata();
    picture->set_width(Width);
    picture->set_height(height);
    const int bytesPerLine = (3 * Width + 3) / 4 * 4;
    picture->mutable_image_data()->Reserve(bytesPerLine * height);
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < bytesPerLine; ++i)
            picture->add_image_data((i * 7 + y * 13) & 0xFF);
    }
    return response.SerializeAsString();
}

double msPerRun(qint64 nanoseconds)
{
    return double(nanoseconds) / Runs / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QDir().mkpath(QStringLiteral("log"));

    // The tallest picture whose answer stays under the limit.
    int height = 1;
    std::string bytes = pictureAnswer(height);
    const size_t perRow = pictureAnswer(2).size() - bytes.size();
    height = int((Limit - 64) / perRow);
    bytes = pictureAnswer(height);
    while (bytes.size() >= Limit)
        bytes = pictureAnswer(--height);

    NoSibCommunication link;
    OvenConfigManagerImplementation config(&link, false, nullptr);
    ShutdownManagerImplementation shutdown(&link);
    OvenImplementation oven(config, link, shutdown);
    UsbMonitor usb(work.path());
    NotificationManager notifications(nullptr);
    ConnectivityManager manager;
    auto* connection = new Connection(std::make_unique<nncc::pair_socket>());
    manager.addConnection(connection);
    auto* module = new ConnectivityFinalCheckQuantelix(connection, &manager);
    manager.addModule(module);
    FinalCheckQXViewController controller(module, &oven, &usb, &notifications);

    QElapsedTimer clock;
    clock.start();
    int parsed = 0;
    for (int i = 0; i < Runs; ++i) {
        finalcheck::ServiceMessageResponse response;
        parsed += response.ParseFromArray(bytes.data(), int(bytes.size())) ? 1 : 0;
    }
    const qint64 parse = clock.nsecsElapsed();

    clock.restart();
    for (int i = 0; i < Runs; ++i)
        emit connection->messageReceived(bytes.data(), bytes.size());
    const qint64 decode = clock.nsecsElapsed();

    const QImage image = controller.getCurrentImage();
    if (parsed != Runs || image.size() != QSize(Width, height)) {
        std::fprintf(stderr, "bench_service: the picture was not decoded (%d x %d)\n", image.width(), image.height());
        return 1;
    }
    std::printf("picture answer: %zu bytes, %d x %d pixels\n", bytes.size(), Width, height);
    std::printf("bare parse:              %8.2f ms\n", msPerRun(parse));
    std::printf("decode into the image:   %8.2f ms (GUI thread)\n", msPerRun(decode));
    std::printf("ratio decode / parse:    %8.2f\n", double(decode) / double(parse));
    return 0;
}
