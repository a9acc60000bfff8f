// Draws the recipe editor's pictures: open a file, save, language; light line
// drawings on a transparent square, like the panel's line icons. Run it with
// the editor's QML overlay folder (qml/plenvarium) to draw them afresh.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

constexpr int Size = 96;
const QColor line(0xF2, 0xF5, 0xF7);

bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(line, 6);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    draw(p);
    p.end();
    const QString path = folder + QLatin1Char('/') + name;
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A folder with an arrow rising out of it.
void openFile(QPainter& p)
{
    QPainterPath folder;
    folder.moveTo(10, 30);
    folder.lineTo(36, 30);
    folder.lineTo(42, 38);
    folder.lineTo(86, 38);
    folder.lineTo(86, 84);
    folder.lineTo(10, 84);
    folder.closeSubpath();
    p.drawPath(folder);
    p.drawLine(QPointF(48, 74), QPointF(48, 10));
    p.drawLine(QPointF(34, 24), QPointF(48, 10));
    p.drawLine(QPointF(62, 24), QPointF(48, 10));
}

// A floppy disk.
void saveFile(QPainter& p)
{
    QPainterPath disk;
    disk.moveTo(12, 12);
    disk.lineTo(72, 12);
    disk.lineTo(84, 24);
    disk.lineTo(84, 84);
    disk.lineTo(12, 84);
    disk.closeSubpath();
    p.drawPath(disk);
    p.drawRect(QRectF(28, 12, 36, 22));
    p.drawRect(QRectF(26, 52, 44, 32));
}

// A globe with its meridian and parallels.
void language(QPainter& p)
{
    const QRectF globe(10, 10, 76, 76);
    p.drawEllipse(globe);
    p.drawEllipse(QRectF(32, 10, 32, 76));
    p.drawLine(QPointF(48, 10), QPointF(48, 86));
    p.drawLine(QPointF(10, 48), QPointF(86, 48));
    p.drawArc(QRectF(16, 14, 64, 24), 200 * 16, 140 * 16);
    p.drawArc(QRectF(16, 58, 64, 24), 20 * 16, 140 * 16);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: editorart FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(folder, QStringLiteral("wOpenFile.png"), openFile)
        && save(folder, QStringLiteral("wSave.png"), saveFile) && save(folder, QStringLiteral("wLanguage.png"), language);
    return ok ? 0 : 1;
}
