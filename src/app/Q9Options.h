#pragma once

// The main program's command line: the serial line to the control board,
// simulation, and the display geometry.

#include "sib/ComPortConfig.h"

#include <QSize>

class QCoreApplication;
class QStringList;

class Q9Options
{
public:
    Q9Options();

    const ComPortConfig& getComPortConfig() const { return m_comPortConfig; }
    void setComPortConfig(const ComPortConfig& config) { m_comPortConfig = config; }
    bool getSibSimulation() const { return m_sibSimulation; }
    void setSibSimulation(bool simulation) { m_sibSimulation = simulation; }
    bool getRotation() const { return m_rotation; }
    void setRotation(bool rotation) { m_rotation = rotation; }
    bool getFlip() const { return m_flip; }
    void setFlip(bool flip) { m_flip = flip; }
    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    ComPortConfig m_comPortConfig;
    bool m_sibSimulation = false;
    bool m_rotation = false;
    bool m_flip = false;
    int m_width = 480;
    int m_height = 800;
};

// Parses the application's arguments. A command line the parser rejects
// prints the parser's message and ends the process with status 1. Without
// the width or height option the view takes the default size's (the shown
// defaults stay the upright panel's).
Q9Options parseQ9Options(const QCoreApplication& app, const QSize& defaultSize = QSize(480, 800));
// The same for an explicit argument list (the program name first).
Q9Options parseQ9Options(const QStringList& arguments, const QSize& defaultSize = QSize(480, 800));
