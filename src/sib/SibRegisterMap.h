#pragma once

// The control board's holding registers (slave 1) and the internal error
// numbers the link reports when a transaction on them fails.

namespace SibRegisterMap {

constexpr int SlaveId = 1;

// Commands written by the panel.
constexpr int SibReset = 0;
constexpr int SoftwareVersion = 1;       // 8 registers
constexpr int HardwareVersion = 9;       // 8 registers
constexpr int OperatingMode = 17;
constexpr int BootloaderValue = 45057;   // written to OperatingMode by the flasher only
constexpr int CookingStep = 18;          // 21 registers
constexpr int StepPause = 18;
constexpr int StepPauseValue = 16;
constexpr int AdditionalSteam = 28;
constexpr int CleaningStep = 39;         // 50 registers
constexpr int GpioOnMask = 89;           // 2 registers, low word first
constexpr int GpioOffMask = 91;          // 2 registers, low word first
constexpr int LampAndSignal = 93;
constexpr int Fan1Command = 94;          // 4 registers
constexpr int DateTime = 104;            // 3 registers
constexpr int MainContactor = 107;
constexpr int Fan2Command = 108;         // 4 registers
constexpr int ResetTunables = 112;
constexpr int Booted = 136;              // second write of the boot report: 0
constexpr int ReadyToShutdown = 137;
constexpr int ReadyToShutdownValue = 2;
constexpr int ConfirmError = 169;
constexpr int ConfirmErrorValue = 4;
constexpr int AcknowledgeError = 174;
constexpr int BoilerFlush = 242;
constexpr int BootedFirst = 243;         // first write of the boot report: 1

// The status image, read in two halves.
constexpr int StatusFirst = 120;
constexpr int StatusHalf = 120;
constexpr int StatusSecond = 240;
constexpr int StatusCount = 240;

// Registers inside the status image.
constexpr int BoardVersion = 120;        // 16 registers
constexpr int SibResetFlag = 136;
constexpr int UiShutdownStatus = 137;
constexpr int DoorStatus = 138;
constexpr int CookingStatus = 139;       // 3 registers
constexpr int CleaningStatus = 142;      // 3 registers
constexpr int GpioStatusLow = 146;
constexpr int GpioStatusHigh = 147;
constexpr int Inputs = 148;              // 21 registers
constexpr int ErrorReport = 169;         // 5 registers
constexpr int LimitsFirst = 175;         // 19 registers
constexpr int Fan1Status = 197;          // 6 registers
constexpr int GasStatus = 203;           // 36 registers
constexpr int OvenConfigStatus = 240;
constexpr int TunablesStatus = 241;
constexpr int BoilerFlushStatus = 242;
constexpr int MainContactorStatus = 244;
constexpr int Fan2Status = 245;          // 6 registers
constexpr int FlowMeter = 251;
constexpr int LimitsSecond = 253;        // 12 registers
constexpr int CoreProbe = 269;

// Blocks read and written on request.
constexpr int OvenConfig = 360;          // 120 registers
constexpr int Tunables = 480;            // 240 registers, in two transactions
constexpr int AssertionReport = 1433;    // 19 registers

} // namespace SibRegisterMap

// Internal error numbers of failed transactions.
namespace SibError {
constexpr int InputsMissing = 0; // reported by the oven state's watchdog
constexpr int Booted = 10000;
constexpr int OperatingMode = 10001;
constexpr int CookingStep = 10002;
constexpr int StepPause = 100021;
constexpr int CleaningStep = 10109;
constexpr int ConfirmError = 10006;
constexpr int AcknowledgeError = 10007;
constexpr int ReadOvenConfig = 10009;
constexpr int ReadTunables = 100010;
constexpr int ReadAssertion = 100012;
constexpr int WriteOvenConfig = 100013;
constexpr int WriteTunablesFirst = 100014;
constexpr int WriteTunablesSecond = 200014;
constexpr int WriteTunablesVersion = 300014;
constexpr int Version = 100044;
constexpr int DateTime = 100066;
constexpr int Outputs = 12341;
constexpr int LampAndSignal = 1000345;
constexpr int MainContactor = 1000555;
constexpr int FanCommand = 1000666;
constexpr int ReadyToShutdown = 100096987;
constexpr int BoilerFlush = 1000961111;
constexpr int AdditionalSteam = 1000961112;
constexpr int ResetTunables = 1000961234;
constexpr int StatusFirstHalf = 66666;
constexpr int StatusSecondHalf = 66667;
} // namespace SibError
