#pragma once

// Registers the framework's utility types with QML once at start-up: the
// creatable FileListModel and the InitConstants singleton of "Brannovale 1.0".

class UtilitiesInitializer
{
public:
    UtilitiesInitializer();
};
