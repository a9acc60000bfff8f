#pragma once

// Exports all recipes of a cookbook as a semicolon-separated table for
// spreadsheets (UTF-8, one line per recipe, seven columns per step).

#include "cookbook/CookbookImportExport.h"

class Step;

class CSVCookbookImportExport : public CookbookImportExport
{
public:
    enum TemperatureUnit { Celsius = 0, Fahrenheit = 1 };

    ~CSVCookbookImportExport() override;

    void setExportUnit(TemperatureUnit unit) { m_unit = unit; }
    TemperatureUnit getExportUnit() const { return m_unit; }

    // Reading is not supported: always false, the file is not opened.
    bool importCookbook(const QString& path, Cookbook* cookbook) override;
    // False when the file cannot be written whole; the previous file stays.
    bool exportCookbook(const QString& path, Cookbook* cookbook) override;

    // A field as the table holds it: quoted, with quotes doubled, when it
    // contains ";", a quote or a line break.
    static QString field(const QString& text);

private:
    QString stepFields(const Step& step) const;
    QString temperatureText(int centiCelsius) const;

    TemperatureUnit m_unit = Celsius;
};
