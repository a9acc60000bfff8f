// Draws the visual diagnosis artwork of the service section: every layer of
// the oven scheme as a full-size transparent overlay of one common size, and
// the icons of the diagnosis buttons. Run it with the folder that holds
// "diagnosticY4" and "diagnosticButtons" (qml/service) to draw them afresh.

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

// The pixel frame shared by every scheme layer, with the origin at the top left and y growing
// downwards. The geometry below and the literals in drawScheme are absolute positions in this
// frame, so another size here crops the drawing or leaves a margin; it does not scale it.
constexpr int SchemeWidth = 600;
constexpr int SchemeHeight = 420;
// The literals in drawButtons are likewise laid out for a square of this side.
constexpr int IconSize = 64;

const QColor outline(0xC8, 0xD2, 0xDA);
// Besides being the colour of parts that are off, this value is a marker: the bottles in
// drawScheme compare with it to tell whether an agent is in use. The detergent and care colours
// must therefore stay different from it.
const QColor idle(0x5E, 0x6A, 0x75);
const QColor water(0x3A, 0x9B, 0xE8);
// Partly transparent, so that what lies beneath the water stays visible.
const QColor waterFill(0x3A, 0x9B, 0xE8, 150);
const QColor heat(0xF5, 0x5A, 0x1F);
const QColor running(0x4C, 0xC9, 0x6B);
const QColor detergent(0xB0, 0x6C, 0xE8);
const QColor care(0x4C, 0xC9, 0x6B);
const QColor chamberFill(0x1E, 0x2A, 0x33);
const QColor accent(0xF5, 0x82, 0x1F);

using Draw = std::function<void(QPainter&)>;

// Gives the callback a painter on a blank image and writes the result below the folder, replacing
// a file of that name. The folder must exist already, and the suffix of the name selects the image
// format. A failed write is reported on standard error and returned as false, so the caller can go
// on with the other images.
bool save(const QString& folder, const QString& name, int width, int height, const Draw& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this fill, whatever the callback leaves
    // untouched would not be transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Painting has to be finished before the image is written, and the painter would otherwise
    // stay active until the function returns.
    p.end();
    const QString path = folder + QLatin1Char('/') + name;
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Round caps reach half the width beyond the end points: a line of width 4 ends 2 px further out
// on each side. The drawing helpers below set pen and brush without restoring them, so code that
// draws after calling one must set its own.
QPen pen(const QColor& color, qreal width = 4)
{
    QPen p(color, width);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A valve as two triangles meeting at the centre.
void valve(QPainter& p, QPointF c, qreal r, const QColor& color, bool vertical)
{
    // The order of the corners makes the outline cross itself. With r = 12 around (80, 120), the
    // vertical form goes (68, 108), (92, 108), (68, 132), (92, 132) and back, so both diagonals
    // pass through the centre and leave one triangle above it and one below.
    QPainterPath path;
    if (vertical) {
        path.moveTo(c + QPointF(-r, -r));
        path.lineTo(c + QPointF(r, -r));
        path.lineTo(c + QPointF(-r, r));
        path.lineTo(c + QPointF(r, r));
    } else {
        path.moveTo(c + QPointF(-r, -r));
        path.lineTo(c + QPointF(-r, r));
        path.lineTo(c + QPointF(r, -r));
        path.lineTo(c + QPointF(r, r));
    }
    path.closeSubpath();
    p.setPen(pen(color, 3));
    p.setBrush(QColor(color.red(), color.green(), color.blue(), 90));
    p.drawPath(path);
}

// A pump: a circle with a triangle pointing the way of the flow.
void pump(QPainter& p, QPointF c, qreal r, const QColor& color, bool on)
{
    p.setPen(pen(color, 3));
    p.setBrush(on ? QColor(color.red(), color.green(), color.blue(), 110) : Qt::NoBrush);
    p.drawEllipse(c, r, r);
    QPolygonF arrow;
    // The tip lies to the right whatever the pipe does, as there is no parameter for a direction.
    // With r = 16 it is 9.6 px right of the centre, and the back edge is 7.2 px left of it.
    arrow << c + QPointF(-r * 0.45, -r * 0.55) << c + QPointF(r * 0.6, 0) << c + QPointF(-r * 0.45, r * 0.55);
    p.setBrush(color);
    p.drawPolygon(arrow);
}

// A fan wheel with four blades.
void fanWheel(QPainter& p, QPointF c, qreal r, const QColor& color, qreal turn = 0)
{
    // The turn is in radians and, as y grows downwards, a larger one rotates the wheel clockwise.
    // Each blade bows out to the rim through a point 0.6 rad behind its own angle and returns
    // through one at half the radius, 0.5 rad ahead, which gives it the curved shape.
    p.setPen(pen(color, 3));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const qreal a = turn + i * M_PI / 2;
        QPainterPath blade;
        blade.moveTo(c);
        blade.quadTo(c + QPointF(std::cos(a - 0.6) * r, std::sin(a - 0.6) * r),
                     c + QPointF(std::cos(a) * r, std::sin(a) * r));
        blade.quadTo(c + QPointF(std::cos(a + 0.5) * r * 0.5, std::sin(a + 0.5) * r * 0.5), c);
        p.drawPath(blade);
    }
    p.setBrush(color);
    p.drawEllipse(c, r * 0.12, r * 0.12);
}

// A heating element as a zigzag along a circle or a line.
void coil(QPainter& p, QPointF c, qreal r, const QColor& color)
{
    QPainterPath path;
    const int teeth = 28;
    // Points alternate 6 px outside and inside the radius: 74 and 62 for r = 68. The last index,
    // 56, is a full turn and even like index 0, so it falls on the first point and closes the
    // ring; an odd number of steps would leave a jump there.
    for (int i = 0; i <= teeth * 2; ++i) {
        const qreal a = i * M_PI / teeth;
        const qreal rr = r + (i % 2 ? 6 : -6);
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.setPen(pen(color, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The teeth swing in y only, so this suits lines that run roughly level. From (50, 280) to (110,
// 280) with 5 teeth and height 7 there are ten steps of 6 px: (56, 273), (62, 287) and so on. The
// last point gets no offset, so the line ends exactly at its target.
void zigzag(QPainter& p, QPointF from, QPointF to, int teeth, qreal height, const QColor& color)
{
    QPainterPath path(from);
    for (int i = 1; i <= teeth * 2; ++i) {
        // The conversion to qreal matters: an integer division would give 0 for every step but the
        // last.
        const QPointF at = from + (to - from) * (qreal(i) / (teeth * 2));
        path.lineTo(at + QPointF(0, i == teeth * 2 ? 0 : (i % 2 ? -height : height)));
    }
    p.setPen(pen(color, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Draws all points as one line, so the bends get the round join of the pen.
void pipe(QPainter& p, std::initializer_list<QPointF> points, const QColor& color)
{
    p.setPen(pen(color, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(QVector<QPointF>(points)));
}

// Scheme geometry.
const QRectF chamberRect(160, 70, 280, 250);
// This is the centre of chamberRect (160 + 280 / 2, 70 + 250 / 2), written out by hand; moving the
// chamber means moving it too.
const QPointF fanCentre(300, 195);
// Pipes, valves and the heating in drawScheme repeat positions of these rectangles as plain
// numbers: x = 80 is the middle of the boiler, 150 its top and 300 its bottom, and x = 525 is the
// middle of the condenser. Change them together.
const QRectF boilerRect(40, 150, 80, 150);
const QRectF condenserRect(470, 170, 110, 110);
const QRectF bayRect(470, 300, 110, 95);
const QRectF detergentBottle(20, 20, 40, 70);
const QRectF careBottle(75, 20, 40, 70);

// The level is a fraction from 0 to 1 of the vessel's height less a 4 px margin at top and bottom;
// it is not clamped. For the boiler at 0.75, the inner height is 142, so the water is 106.5 px
// high and its surface lies at y = 189.5.
void waterIn(QPainter& p, const QRectF& vessel, qreal level)
{
    const QRectF fill(vessel.left() + 4, vessel.bottom() - 4 - (vessel.height() - 8) * level, vessel.width() - 8,
                      (vessel.height() - 8) * level);
    p.setPen(Qt::NoPen);
    p.setBrush(waterFill);
    p.drawRoundedRect(fill, 6, 6);
    p.setPen(pen(water, 2));
    p.drawLine(QPointF(fill.left() + 4, fill.top()), QPointF(fill.right() - 4, fill.top()));
}

// Each layer is drawn in full-frame coordinates, so the images fit when stacked without any
// offset. Results are gathered with &=, which does not short-circuit: after a failed write the
// remaining layers are still attempted, and the function returns false at the end.
bool drawScheme(const QString& folder)
{
    const auto layer = [&folder](const char* name, const Draw& draw) {
        return save(folder, QLatin1String(name), SchemeWidth, SchemeHeight, draw);
    };
    bool ok = true;

    // Boiler ovens: water to the boiler, its flush pump, level and heating.
    for (bool on : {true, false}) {
        // Both states use the same geometry and differ in colour, so exchanging one image for the
        // other does not shift the part.
        ok &= layer(on ? "boilerWaterValveOn.png" : "boilerWaterValveOff.png", [on](QPainter& p) {
            pipe(p, {QPointF(80, 110), QPointF(80, 150)}, on ? water : idle);
            valve(p, QPointF(80, 120), 12, on ? water : idle, true);
        });
        ok &= layer(on ? "boilerFlushPumpOn.png" : "boilerFlushPumpOff.png", [on](QPainter& p) {
            pipe(p, {QPointF(80, 300), QPointF(80, 325), QPointF(140, 325), QPointF(140, 385)}, on ? water : idle);
            pump(p, QPointF(80, 338), 14, on ? running : idle, on);
        });
        ok &= layer(on ? "boilerHeatingOn.png" : "boilerHeatingOff.png", [on](QPainter& p) {
            zigzag(p, QPointF(50, 280), QPointF(110, 280), 5, 7, on ? heat : idle);
        });
        ok &= layer(on ? "injectorOn.png" : "injectorOff.png", [on](QPainter& p) {
            // The off state is still written, as a wholly transparent image.
            if (!on)
                return;
            p.setPen(pen(water, 3));
            for (int i = -2; i <= 2; ++i)
                p.drawLine(QPointF(172, 180), QPointF(215, 180 + i * 14));
        });
    }
    ok &= layer("boilerWaterLevelHigh.png", [](QPainter& p) { waterIn(p, boilerRect, 0.75); });
    ok &= layer("boilerWaterLevelLow.png", [](QPainter& p) { waterIn(p, boilerRect, 0.25); });

    // The condenser: its fill valve and water.
    for (bool on : {true, false}) {
        ok &= layer(on ? "condenserFillValveOn.png" : "condenserFillValveOff.png", [on](QPainter& p) {
            pipe(p, {QPointF(525, 120), QPointF(525, 170)}, on ? water : idle);
            valve(p, QPointF(525, 140), 12, on ? water : idle, true);
        });
    }
    ok &= layer("condenserWaterLevelHigh.png", [](QPainter& p) { waterIn(p, condenserRect, 0.7); });
    ok &= layer("condenserWaterLevelLow.png", [](QPainter& p) { waterIn(p, condenserRect, 0.12); });

    // The oven: chamber, condenser and bay outlines, shelves.
    ok &= layer("chamber.png", [](QPainter& p) {
        p.setPen(pen(outline, 4));
        // This fill is opaque: the layer hides whatever is stacked beneath it inside the chamber,
        // so the fan, heating and spray layers have to lie above it.
        p.setBrush(chamberFill);
        p.drawRoundedRect(chamberRect, 14, 14);
        p.setPen(pen(idle, 2));
        // Gives five shelves, at y = 110, 152, 194, 236 and 278; the next would be 320, the bottom
        // edge of the chamber, which the condition excludes.
        for (int y = 110; y < 320; y += 42)
            p.drawLine(QPointF(chamberRect.left() + 18, y), QPointF(chamberRect.right() - 18, y));
        p.setPen(pen(outline, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(condenserRect, 10, 10);
        p.drawRoundedRect(bayRect, 10, 10);
        // Chamber to condenser.
        pipe(p, {QPointF(chamberRect.right(), 280), QPointF(condenserRect.left(), 280 - 40)}, outline);
    });
    ok &= layer("boiler.png", [](QPainter& p) {
        p.setPen(pen(outline, 4));
        // Without a fill the water and heating layers show through, whichever way they are stacked
        // with this one.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(boilerRect, 16, 16);
        pipe(p, {QPointF(boilerRect.right(), 175), QPointF(chamberRect.left(), 175)}, outline);
    });
    ok &= layer("injector.png", [](QPainter& p) {
        pipe(p, {QPointF(60, 110), QPointF(60, 180), QPointF(chamberRect.left() + 10, 180)}, outline);
        QPolygonF nozzle;
        nozzle << QPointF(162, 170) << QPointF(176, 180) << QPointF(162, 190);
        p.setPen(pen(outline, 3));
        p.setBrush(outline);
        p.drawPolygon(nozzle);
    });
    ok &= layer("fanOff.png", [](QPainter& p) {
        p.setPen(pen(idle, 2));
        p.setBrush(Qt::NoBrush);
        // The ring of radius 50 stays inside the heating coil, whose teeth reach inwards to 62.
        p.drawEllipse(fanCentre, 50, 50);
        fanWheel(p, fanCentre, 42, outline);
    });
    for (bool on : {true, false}) {
        ok &= layer(on ? "heatingOn.png" : "heatingOff.png", [on](QPainter& p) {
            if (on) {
                // The stops are fractions of the radius 90: clear up to 49.5 px, strongest at
                // 67.5, right under the coil of radius 68, and clear again at the rim. The clear
                // stops keep the heat colour with alpha 0, so only the opacity fades. The glow
                // comes first so that the coil lies on top.
                QRadialGradient glow(fanCentre, 90);
                glow.setColorAt(0.55, QColor(heat.red(), heat.green(), heat.blue(), 0));
                glow.setColorAt(0.75, QColor(heat.red(), heat.green(), heat.blue(), 90));
                glow.setColorAt(1.0, QColor(heat.red(), heat.green(), heat.blue(), 0));
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(fanCentre, 90, 90);
            }
            coil(p, fanCentre, 68, on ? heat : idle);
        });
        ok &= layer(on ? "drainPumpOn.png" : "drainPumpOff.png", [on](QPainter& p) {
            // The two pipes stop at x = 344 and 376, the edges of the pump's circle (360 ± 16), so
            // no line runs through the pump.
            pipe(p, {QPointF(300, chamberRect.bottom()), QPointF(300, 385), QPointF(344, 385)}, on ? water : idle);
            pipe(p, {QPointF(376, 385), QPointF(440, 385)}, on ? water : idle);
            pump(p, QPointF(360, 385), 16, on ? running : idle, on);
        });
        ok &= layer(on ? "dehumidificationOn.png" : "dehumidificationOff.png", [on](QPainter& p) {
            p.setPen(pen(outline, 4));
            p.drawLine(QPointF(395, chamberRect.top()), QPointF(395, 18));
            p.drawLine(QPointF(425, chamberRect.top()), QPointF(425, 18));
            p.setPen(pen(on ? accent : idle, 5));
            // Open is a stroke along the duct with steam above it; closed is a stroke across the
            // duct at y = 42, between the walls at 395 and 425.
            if (on) {
                p.drawLine(QPointF(410, 52), QPointF(410, 30));
                p.setPen(pen(outline, 2));
                for (int i = 0; i < 3; ++i) {
                    QPainterPath steam;
                    steam.moveTo(400 + i * 10, 14);
                    steam.quadTo(395 + i * 10, 6, 402 + i * 10, 0);
                    p.drawPath(steam);
                }
            } else {
                p.drawLine(QPointF(398, 42), QPointF(422, 42));
            }
        });
        ok &= layer(on ? "coolingFanOn.png" : "coolingFanOff.png", [on](QPainter& p) {
            const QPointF c = bayRect.center();
            p.setPen(pen(on ? water : idle, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 30, 30);
            // The small turn makes the running wheel differ from the idle one in position as well
            // as in colour.
            fanWheel(p, c, 24, on ? water : idle, on ? 0.4 : 0);
            if (on) {
                p.setPen(pen(water, 2));
                for (int i = -1; i <= 1; ++i)
                    p.drawLine(QPointF(bayRect.right() - 12, c.y() + i * 14), QPointF(bayRect.right() + 10, c.y() + i * 14));
            }
        });
        ok &= layer(on ? "cleaningPreassureSwitchOn.png" : "cleaningPreassureSwitchOff.png", [on](QPainter& p) {
            const QPointF c(150, 40);
            p.setPen(pen(on ? accent : idle, 3));
            p.setBrush(on ? QColor(accent.red(), accent.green(), accent.blue(), 90) : Qt::NoBrush);
            p.drawEllipse(c, 13, 13);
            // The pointer leans right when on and left when off, so the state can be read without
            // the colour.
            p.drawLine(c, c + QPointF(on ? 8 : -8, -7));
        });
        ok &= layer(on ? "circulationPumpOn.png" : "circulationPumpOff.png", [on](QPainter& p) {
            // Goes down from the chamber to the top of the pump (385 - 16 = 369), then from its
            // right side (216) back up into the chamber.
            pipe(p, {QPointF(200, chamberRect.bottom()), QPointF(200, 369)}, on ? water : idle);
            pipe(p, {QPointF(216, 385), QPointF(250, 385), QPointF(250, chamberRect.bottom())}, on ? water : idle);
            pump(p, QPointF(200, 385), 16, on ? running : idle, on);
        });
    }

    // Cleaning agents: the bottle in use and its line into the chamber.
    const auto bottles = [](QPainter& p, const QColor& detergentColor, const QColor& careColor, bool line) {
        for (const auto& [rect, color] : {std::pair<QRectF, QColor>(detergentBottle, detergentColor),
                                          std::pair<QRectF, QColor>(careBottle, careColor)}) {
            p.setPen(pen(color, 3));
            // Passing idle as a bottle's colour means not in use: it gets an outline without a
            // fill.
            p.setBrush(color == idle ? Qt::NoBrush : QBrush(QColor(color.red(), color.green(), color.blue(), 90)));
            p.drawRoundedRect(rect, 8, 8);
            p.drawRect(QRectF(rect.center().x() - 6, rect.top() - 8, 12, 8));
        }
        // The line has one colour for two agents: the detergent's if that is in use, else the care
        // agent's. If both were given, detergent would win.
        const QColor lineColor = detergentColor != idle ? detergentColor : careColor;
        pipe(p, {QPointF(67, 90), QPointF(67, 100), QPointF(180, 100), QPointF(180, chamberRect.top())},
             line ? lineColor : idle);
    };
    ok &= layer("cleaningDetergentOn.png", [&](QPainter& p) { bottles(p, detergent, idle, true); });
    ok &= layer("cleaningCareOn.png", [&](QPainter& p) { bottles(p, idle, care, true); });
    ok &= layer("cleaningOff.png", [&](QPainter& p) { bottles(p, idle, idle, false); });
    return ok;
}

// Icons have a single state and one light stroke colour. As in drawScheme, a failed write does not
// stop the remaining icons but makes the result false.
bool drawButtons(const QString& folder)
{
    const auto icon = [&folder](const char* name, const Draw& draw) {
        return save(folder, QLatin1String(name), IconSize, IconSize, draw);
    };
    const QColor stroke(0xF2, 0xF5, 0xF7);
    bool ok = true;
    ok &= icon("dehumidification.png", [&](QPainter& p) {
        p.setPen(pen(stroke, 4));
        p.drawLine(QPointF(20, 60), QPointF(20, 22));
        p.drawLine(QPointF(44, 60), QPointF(44, 22));
        p.drawLine(QPointF(32, 44), QPointF(32, 28));
        for (int i = 0; i < 3; ++i) {
            QPainterPath s;
            s.moveTo(24 + i * 8, 16);
            s.quadTo(20 + i * 8, 10, 26 + i * 8, 4);
            p.drawPath(s);
        }
    });
    ok &= icon("valve.png", [&](QPainter& p) {
        p.setPen(pen(stroke, 4));
        // The stubs end 2 px short of the valve, which spans 16 to 48; the round caps of the 4 px
        // pen close that gap.
        p.drawLine(QPointF(4, 32), QPointF(14, 32));
        p.drawLine(QPointF(50, 32), QPointF(60, 32));
        valve(p, QPointF(32, 32), 16, stroke, false);
    });
    const auto bottle = [&](QPainter& p) {
        // The icons that use the bottle go on drawing with the pen and empty brush set here: the
        // plus of the care icon needs this pen, and the detergent bubbles stay hollow because of
        // the brush.
        p.setPen(pen(stroke, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(16, 18, 32, 42), 8, 8);
        p.drawRect(QRectF(26, 6, 12, 12));
    };
    ok &= icon("care.png", [&](QPainter& p) {
        bottle(p);
        // The plus is centred on (32, 39), the middle of the bottle's body without its neck.
        p.drawLine(QPointF(32, 30), QPointF(32, 48));
        p.drawLine(QPointF(23, 39), QPointF(41, 39));
    });
    ok &= icon("detergent.png", [&](QPainter& p) {
        bottle(p);
        p.setPen(pen(stroke, 3));
        p.drawEllipse(QPointF(27, 44), 5, 5);
        p.drawEllipse(QPointF(38, 34), 4, 4);
        p.drawEllipse(QPointF(37, 50), 3, 3);
    });
    ok &= icon("pump.png", [&](QPainter& p) { pump(p, QPointF(32, 32), 24, stroke, false); });
    ok &= icon("boilerHeating.png", [&](QPainter& p) {
        p.setPen(pen(stroke, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(14, 6, 36, 54), 10, 10);
        zigzag(p, QPointF(20, 44), QPointF(44, 44), 3, 6, stroke);
    });
    ok &= icon("heating.png", [&](QPainter& p) { zigzag(p, QPointF(6, 32), QPointF(58, 32), 5, 14, stroke); });
    ok &= icon("coolingFan.png", [&](QPainter& p) {
        p.setPen(pen(stroke, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(6, 6, 52, 52), 8, 8);
        fanWheel(p, QPointF(32, 32), 20, stroke);
    });
    ok &= icon("ovenFan.png", [&](QPainter& p) {
        p.setPen(pen(stroke, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 28, 28);
        fanWheel(p, QPointF(32, 32), 24, stroke, 0.3);
    });
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // Created before the arguments are counted, because QGuiApplication takes the options it
    // knows, such as -platform, out of argc and argv. What remains must be the program name and
    // one folder.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: diagnosisart FOLDER (qml/service)\n");
        return 2;
    }
    const QDir base(QString::fromLocal8Bit(argv[1]));
    const QString scheme = base.filePath(QStringLiteral("diagnosticY4"));
    const QString buttons = base.filePath(QStringLiteral("diagnosticButtons"));
    // mkpath also succeeds for folders that exist, so a repeated run draws over the earlier
    // images.
    if (!QDir().mkpath(scheme) || !QDir().mkpath(buttons)) {
        std::fprintf(stderr, "cannot create the folders below %s\n", argv[1]);
        return 1;
    }
    // The buttons are drawn only if the whole scheme was written. Exit status 1 stands for a
    // folder or image that could not be written, 2 for wrong arguments.
    return drawScheme(scheme) && drawButtons(buttons) ? 0 : 1;
}
