/*
 * Gives QML a set of properties that hold no values of their own: a getter asks the oven's
 * records, and an output setter only sends a request. A written value is therefore not certain to
 * be read back, since a setter here or the manager behind it may refuse it. Apart from the
 * constant temperatures pointer, the properties share the one changed() signal. The other signals
 * run the opposite way, from the screen to the manager, and are connected in the constructor.
 * State and collaborators sit in a private record defined in the implementation.
 */
#pragma once

// QML's side of the service technician's output and input test
// ("serviceViewController"): each of the board's 32 outputs as a read/write
// property (read back from the board, switched through the service
// manager), every input, counter and temperature read-only, and the
// requests that start and stop service mode, drive the fans, flush the
// boiler and reset the board. All properties read the oven's live records.

#include "core/BaseViewController.h"
#include "oven/TemperatureValues.h"

// Only pointers to these two are used here, so their names suffice and the implementation includes
// their headers.
class NotificationViewController;
class ServiceManager;

// Since the properties share one notify signal, a single change of an input or output makes QML
// evaluate all bindings on them again. That keeps the class simple but means getters have to stay
// cheap and free of side effects. A new output needs a property line, a getter and setter of the
// names given there, and its board flag in the implementation.
class ServiceViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool vedadeziva READ getVedadeziva WRITE setVedadeziva NOTIFY changed)
    Q_PROPERTY(bool smoker READ getSmoker WRITE setSmoker NOTIFY changed)
    Q_PROPERTY(bool burnerFan READ getBurnerFan WRITE setBurnerFan NOTIFY changed)
    Q_PROPERTY(bool reserved1 READ getReserved1 WRITE setReserved1 NOTIFY changed)
    Q_PROPERTY(bool dehumidificationFlap READ getDehumidificationFlap WRITE setDehumidificationFlap NOTIFY changed)
    Q_PROPERTY(bool condenserWaterValve READ getCondenserWaterValve WRITE setCondenserWaterValve NOTIFY changed)
    Q_PROPERTY(bool boilerFillValve READ getBoilerFillValve WRITE setBoilerFillValve NOTIFY changed)
    Q_PROPERTY(bool spritzer READ getSpritzer WRITE setSpritzer NOTIFY changed)
    Q_PROPERTY(bool reserved2 READ getReserved2 WRITE setReserved2 NOTIFY changed)
    Q_PROPERTY(bool spare1 READ getSpare1 WRITE setSpare1 NOTIFY changed)
    Q_PROPERTY(bool spare2 READ getSpare2 WRITE setSpare2 NOTIFY changed)
    Q_PROPERTY(bool neutralizerPump READ getNeutralizerPump WRITE setNeutralizerPump NOTIFY changed)
    Q_PROPERTY(bool detergentPump READ getDetergentPump WRITE setDetergentPump NOTIFY changed)
    Q_PROPERTY(bool circulationPump READ getCirculationPump WRITE setCirculationPump NOTIFY changed)
    Q_PROPERTY(bool flushPump READ getFlushPump WRITE setFlushPump NOTIFY changed)
    Q_PROPERTY(bool drainPump READ getDrainPump WRITE setDrainPump NOTIFY changed)
    Q_PROPERTY(bool extractionHoodLow READ getExtractionHoodLow WRITE setExtractionHoodLow NOTIFY changed)
    Q_PROPERTY(bool extractionHoodHigh READ getExtractionHoodHigh WRITE setExtractionHoodHigh NOTIFY changed)
    Q_PROPERTY(bool signalTowerGreen READ getSignalTowerGreen WRITE setSignalTowerGreen NOTIFY changed)
    Q_PROPERTY(bool signalTowerYellow READ getSignalTowerYellow WRITE setSignalTowerYellow NOTIFY changed)
    Q_PROPERTY(bool signalTowerRed READ getSignalTowerRed WRITE setSignalTowerRed NOTIFY changed)
    Q_PROPERTY(bool signalTowerBuzzer READ getSignalTowerBuzzer WRITE setSignalTowerBuzzer NOTIFY changed)
    Q_PROPERTY(bool spare24V1 READ getSpare24V1 WRITE setSpare24V1 NOTIFY changed)
    Q_PROPERTY(bool spare24V2 READ getSpare24V2 WRITE setSpare24V2 NOTIFY changed)
    Q_PROPERTY(bool ovenHeatSink READ getOvenHeatSink WRITE setOvenHeatSink NOTIFY changed)
    Q_PROPERTY(bool boilerHeatSink READ getBoilerHeatSink WRITE setBoilerHeatSink NOTIFY changed)
    Q_PROPERTY(bool coolingFans READ getCoolingFans WRITE setCoolingFans NOTIFY changed)
    Q_PROPERTY(bool doorMechanism READ getDoorMechanism WRITE setDoorMechanism NOTIFY changed)
    Q_PROPERTY(bool convection1 READ getConvection1 WRITE setConvection1 NOTIFY changed)
    Q_PROPERTY(bool convection2 READ getConvection2 WRITE setConvection2 NOTIFY changed)
    Q_PROPERTY(bool boiler1 READ getBoiler1 WRITE setBoiler1 NOTIFY changed)
    Q_PROPERTY(bool boiler2 READ getBoiler2 WRITE setBoiler2 NOTIFY changed)

    Q_PROPERTY(bool inVedadeziva READ getInVedadeziva NOTIFY changed)
    Q_PROPERTY(bool inDoorNO READ getInDoorNO NOTIFY changed)
    Q_PROPERTY(bool inDoorNC READ getInDoorNC NOTIFY changed)
    Q_PROPERTY(bool inDoorVentNO READ getInDoorVentNO NOTIFY changed)
    Q_PROPERTY(bool inDoorVentNC READ getInDoorVentNC NOTIFY changed)
    Q_PROPERTY(bool inOvenPressureSwitch READ getInOvenPressureSwitch NOTIFY changed)
    Q_PROPERTY(bool inCleaningPressureSwitch READ getInCleaningPressureSwitch NOTIFY changed)
    Q_PROPERTY(bool inMainContactorSense READ getInMainContactorSense NOTIFY changed)
    Q_PROPERTY(bool inGasPressureSwitch READ getInGasPressureSwitch NOTIFY changed)
    Q_PROPERTY(bool inMainSwitchOff READ getInMainSwitchOff NOTIFY changed)
    Q_PROPERTY(bool inOvenTemperatureLimiter READ getInOvenTemperatureLimiter NOTIFY changed)
    Q_PROPERTY(bool inExhaustTemperatureLimiter READ getExhaustTemperatureLimiter NOTIFY changed)
    Q_PROPERTY(bool inSpareOptoCoupler1 READ getInOptoCoupler1 NOTIFY changed)
    Q_PROPERTY(bool inSpareOptoCoupler2 READ getInOptoCoupler2 NOTIFY changed)
    Q_PROPERTY(bool inLineMonitor READ getInLineMonitor NOTIFY changed)
    Q_PROPERTY(bool inPump READ getInPump NOTIFY changed)
    Q_PROPERTY(bool inWaterLevelHigh READ getInWaterLevelHigh NOTIFY changed)
    Q_PROPERTY(bool inWaterLevelLow READ getInWaterLevelLow NOTIFY changed)
    Q_PROPERTY(bool inSpareDigital1 READ getInSpareDigital1 NOTIFY changed)
    Q_PROPERTY(bool inSpareDigital2 READ getInSpareDigital2 NOTIFY changed)
    Q_PROPERTY(bool inWaterTreatment READ getInWaterTreatment NOTIFY changed)
    Q_PROPERTY(int flowMeter READ getFlowMeter NOTIFY changed)
    Q_PROPERTY(int waterVolume READ getWaterVolume NOTIFY changed)

    Q_PROPERTY(TemperatureValues* temperatures READ getTemperatures CONSTANT)
    Q_PROPERTY(float chamberTemperature READ getChamberTemperature NOTIFY changed)
    Q_PROPERTY(float boilerTemperature READ getBoilerTemperature NOTIFY changed)

public:
    // Chamber temperatures of the inputs above this (1/100 K, 70.00 degrees
    // Celsius) refuse the fill valve on the basic variant and the
    // circulation pump on every oven.
    static constexpr int HotChamberKelvin = 34315;
    // How long the hot chamber notice is asked to stay, passed along with its text.
    static constexpr int NoticeSeconds = 10;

    // Neither pointer is taken over: both objects must exist before this one and stay alive as
    // long as it is used.
    ServiceViewController(ServiceManager* manager, NotificationViewController* notifications,
                          QObject* parent = nullptr);
    // Defined in the implementation because deleting the private record needs its full type, which
    // is not known here.
    ~ServiceViewController() override;

    // From here on come the pairs behind the output properties. Their names are repeated in the
    // READ and WRITE parts above, and the code generated by Qt's moc calls them, so renaming one
    // means changing its property line as well.
    bool getVedadeziva() const;
    void setVedadeziva(bool on);
    bool getSmoker() const;
    void setSmoker(bool on);
    bool getBurnerFan() const;
    void setBurnerFan(bool on);
    bool getReserved1() const;
    void setReserved1(bool on);
    bool getDehumidificationFlap() const;
    void setDehumidificationFlap(bool on);
    bool getCondenserWaterValve() const;
    void setCondenserWaterValve(bool on);
    bool getBoilerFillValve() const;
    // May refuse to open the valve and show a notice; the property then stays as the board reports
    // it.
    void setBoilerFillValve(bool on);
    bool getSpritzer() const;
    void setSpritzer(bool on);
    bool getReserved2() const;
    void setReserved2(bool on);
    bool getSpare1() const;
    void setSpare1(bool on);
    bool getSpare2() const;
    void setSpare2(bool on);
    bool getNeutralizerPump() const;
    void setNeutralizerPump(bool on);
    bool getDetergentPump() const;
    void setDetergentPump(bool on);
    bool getCirculationPump() const;
    // May refuse to start the pump in a hot chamber, whatever the oven variant.
    void setCirculationPump(bool on);
    bool getFlushPump() const;
    void setFlushPump(bool on);
    bool getDrainPump() const;
    void setDrainPump(bool on);
    bool getExtractionHoodLow() const;
    void setExtractionHoodLow(bool on);
    bool getExtractionHoodHigh() const;
    void setExtractionHoodHigh(bool on);
    bool getSignalTowerGreen() const;
    void setSignalTowerGreen(bool on);
    bool getSignalTowerYellow() const;
    void setSignalTowerYellow(bool on);
    bool getSignalTowerRed() const;
    void setSignalTowerRed(bool on);
    bool getSignalTowerBuzzer() const;
    void setSignalTowerBuzzer(bool on);
    bool getSpare24V1() const;
    void setSpare24V1(bool on);
    bool getSpare24V2() const;
    void setSpare24V2(bool on);
    bool getOvenHeatSink() const;
    void setOvenHeatSink(bool on);
    bool getBoilerHeatSink() const;
    void setBoilerHeatSink(bool on);
    bool getCoolingFans() const;
    void setCoolingFans(bool on);
    bool getDoorMechanism() const;
    void setDoorMechanism(bool on);
    bool getConvection1() const;
    void setConvection1(bool on);
    bool getConvection2() const;
    void setConvection2(bool on);
    bool getBoiler1() const;
    // Subject to the manager's water check, which this class neither repeats nor reports.
    void setBoiler1(bool on);
    bool getBoiler2() const;
    void setBoiler2(bool on);

    // The inputs have getters only, as they are measured by the board and cannot be set from the
    // screen.
    bool getInVedadeziva() const;
    bool getInDoorNO() const;
    bool getInDoorNC() const;
    bool getInDoorVentNO() const;
    bool getInDoorVentNC() const;
    bool getInOvenPressureSwitch() const;
    bool getInCleaningPressureSwitch() const;
    bool getInMainContactorSense() const;
    bool getInGasPressureSwitch() const;
    bool getInMainSwitchOff() const;
    bool getInOvenTemperatureLimiter() const;
    // Lacks the "In" of its neighbours although its property is called
    // inExhaustTemperatureLimiter; the READ part links the two.
    bool getExhaustTemperatureLimiter() const;
    // Read by the property inSpareOptoCoupler1, so QML knows this input under a slightly different
    // name. The second coupler follows the same pattern.
    bool getInOptoCoupler1() const;
    bool getInOptoCoupler2() const;
    bool getInLineMonitor() const;
    bool getInPump() const;
    bool getInWaterLevelHigh() const;
    bool getInWaterLevelLow() const;
    bool getInSpareDigital1() const;
    bool getInSpareDigital2() const;
    bool getInWaterTreatment() const;
    int getFlowMeter() const;
    int getWaterVolume() const;

    // Hands out the oven's own object and not a copy, so the caller must not delete it.
    TemperatureValues* getTemperatures() const;
    // Computed anew on each call from the oven's current values, like the boiler temperature
    // below.
    float getChamberTemperature() const;
    float getBoilerTemperature() const;

signals:
    // This and the next five signals are requests: the screen emits them and the manager acts on
    // them. Nothing comes back directly; results show up through changed().
    void serviceStarted();
    // Ends the session with all outputs and both fans off. The manager ignores it when service
    // mode is not active.
    void serviceStopped();
    // The manager keeps track of fans 1 and 2. While either is driven this way, neither fan
    // follows the convection heaters.
    void fanStarted(int fan, int speed, int dir);
    // Stopping one fan does not restore the automatic rule while the other is still driven.
    void fanStopped(int fan);
    void boilerFlushClicked();
    void resetSibClicked();
    // Comes from the manager and not from the setters. The service manager reports changes only
    // while service mode is active, so outside it the bindings are not refreshed by this signal.
    void changed();

private:
    // The flag is expected to be a single output, as each getter passes exactly one.
    bool output(unsigned int flag) const;
    void switchOutput(unsigned int flag, bool on);
    void refuseAtHotChamber();

    struct Private;
    // Owned by this object: created in the constructor and deleted in the destructor.
    Private* d;
};
