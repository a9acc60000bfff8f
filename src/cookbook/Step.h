/*
 * Holds the settings of one step as plain values, with 0 or an empty text as the starting state.
 * Core target and time together decide how the step ends, and the queries for this are worked out
 * from the two numbers on demand. The extras sit in a class of their own, reachable as a whole
 * integer or as an object whose flags and levels can be changed in place. The setters store what
 * they are given without range checks.
 */
#pragma once

// One phase of a recipe: algorithm, temperatures, how the step ends, fan and
// humidity settings, the extras word and an optional message to the cook.

#include <QString>
#include <cstdint>

class Step
{
public:
    // Algorithm number as CookingEnums::Algo numbers it; -1 marks a stop step.
    using Algo = int;

    // The 32-bit word of extra functions. Bits without an accessor travel
    // unchanged; the integer form always carries bit 0.
    class Extras
    {
    public:
        // Each mask is a single bit, so masks can be combined in one word. The three graded extras
        // own a base bit and two level bits each; for DeltaT these are 0x10, 0x100000 and
        // 0x200000.
        enum Flag : uint32_t {
            Always = 0x1,
            ReducedPower = 0x2,
            ProgramLock = 0x8,
            DeltaT = 0x10,
            Eco = 0x80,
            CookAndHold = 0x200,
            LowTemperature = 0x400,
            GreaseSeparation = 0x2000,
            CookAndHoldL2 = 0x10000,
            CookAndHoldL3 = 0x20000,
            LowTemperatureL2 = 0x40000,
            LowTemperatureL3 = 0x80000,
            DeltaTL2 = 0x100000,
            DeltaTL3 = 0x200000,
            HotSmoker = 0x400000
        };

        Extras() = default;
        explicit Extras(int word) : m_word(static_cast<uint32_t>(word)) {}

        // Bit 0 is added on the way out and m_word itself stays as it was, so Extras(0) converts
        // to 1.
        operator int() const { return static_cast<int>(m_word | Always); }

        void setFlag(int mask) { m_word |= static_cast<uint32_t>(mask); }
        // Clears just the bits in the mask. Resetting a base bit this way leaves its L2 and L3
        // bits in the word, whereas the level setters handle the three together.
        void resetFlag(int mask) { m_word &= ~static_cast<uint32_t>(mask); }
        // With several bits in the mask, one match is enough for true.
        bool isSet(int mask) const { return (m_word & static_cast<uint32_t>(mask)) != 0; }

        void setReducedPower(bool on) { set(ReducedPower, on); }
        bool isReducedPower() const { return isSet(ReducedPower); }
        void setProgramLock(bool on) { set(ProgramLock, on); }
        bool isProgramLock() const { return isSet(ProgramLock); }
        void setEco(bool on) { set(Eco, on); }
        bool isEco() const { return isSet(Eco); }
        void setGreaseSeparation(bool on) { set(GreaseSeparation, on); }
        bool isGreaseSeparation() const { return isSet(GreaseSeparation); }
        void setHotSmoker(bool on) { set(HotSmoker, on); }
        bool isHotSmoker() const { return isSet(HotSmoker); }

        bool isDeltaT() const { return isSet(DeltaT); }
        bool isCookAndHold() const { return isSet(CookAndHold); }
        bool isLowTemperature() const { return isSet(LowTemperature); }

        // Levels run from 0 (off) to 3. The word 0x100010 has DeltaT and DeltaTL2 set and so reads
        // as level 2.
        int getDeltaTLevel() const { return level(DeltaT, DeltaTL2, DeltaTL3); }
        int getCookAndHoldLevel() const { return level(CookAndHold, CookAndHoldL2, CookAndHoldL3); }
        int getLowTemperatureLevel() const { return level(LowTemperature, LowTemperatureL2, LowTemperatureL3); }
        // The bits add up with the level: DeltaT level 3 sets 0x10, 0x100000 and 0x200000,
        // together 0x300010. Values above 3 are stored as 3, and the bits of other extras are
        // kept.
        void setDeltaTLevel(int level) { setLevel(level, DeltaT, DeltaTL2, DeltaTL3); }
        void setCookAndHoldLevel(int level) { setLevel(level, CookAndHold, CookAndHoldL2, CookAndHoldL3); }
        void setLowTemperatureLevel(int level) { setLevel(level, LowTemperature, LowTemperatureL2, LowTemperatureL3); }

    private:
        void set(uint32_t mask, bool on) { on ? setFlag(mask) : resetFlag(mask); }
        int level(uint32_t base, uint32_t l2, uint32_t l3) const;
        void setLevel(int level, uint32_t base, uint32_t l2, uint32_t l3);

        uint32_t m_word = 0;
    };

    Step() = default;
    explicit Step(int algo) : m_algo(algo) {}

    QString getID() const { return m_id; }
    void setID(const QString& id) { m_id = id; }
    int getAlgo() const { return m_algo; }
    void setAlgo(int algo) { m_algo = algo; }
    int getTemperature() const { return m_temperature; }
    void setTemperature(int temperature) { m_temperature = temperature; }
    int getTime() const { return m_time; }
    // Does not clear the core target. To turn a core-temperature step into a timed one, call
    // setCTC(0) as well, as StepFactory does.
    void setTime(int seconds) { m_time = seconds; }
    int getCTC() const { return m_ctc; }
    // A core-temperature target ends the step, so it clears the time.
    void setCTC(int ctc);
    int getHumidificationSettings() const { return m_humidification; }
    void setHumidificationSettings(int level) { m_humidification = level; }
    int getFanSpeed() const { return m_fanSpeed; }
    void setFanSpeed(int speed) { m_fanSpeed = speed; }
    // Refers to the step's own word, so changes take effect at once; the reference must not
    // outlive the step.
    Extras& getExtrasDetails() { return m_extras; }
    const Extras& getExtrasDetails() const { return m_extras; }
    // Goes through the integer conversion, so the result has bit 0 set even for a new step.
    int getExtras() const { return m_extras; }
    // Replaces the whole word, including bits that have no accessor.
    void setExtras(int word) { m_extras = Extras(word); }
    int getAddMoisture() const { return m_addMoisture; }
    void setAddMoisture(int level) { m_addMoisture = level; }
    QString getMessageID() const { return m_messageId; }
    void setMessageID(const QString& id) { m_messageId = id; }
    QString getMessage() const { return m_message; }
    void setMessage(const QString& text) { m_message = text; }
    int getMessageAction() const { return m_messageAction; }
    void setMessageAction(int action) { m_messageAction = action; }

    // Clears both end conditions, which is what isEndless tests for.
    void setEndless();
    bool isCtcBased() const { return m_ctc != 0; }
    bool isTimeBased() const { return m_time != 0; }
    bool isEndless() const { return m_ctc == 0 && m_time == 0; }
    // Either the id or the text is enough; a message action alone does not make a message step.
    bool isMessageStep() const { return !m_messageId.isEmpty() || !m_message.isEmpty(); }
    // Algorithm 0 is the state of a new or cleared step. The stop step with -1 counts as valid.
    bool isValid() const { return m_algo != 0; }

    void copyTo(Step* other) const;
    void clear();

    bool operator==(const Step& other) const;
    bool operator!=(const Step& other) const { return !(*this == other); }

private:
    QString m_id;
    int m_algo = 0;
    int m_temperature = 0;
    int m_time = 0;
    int m_ctc = 0;
    int m_humidification = 0;
    int m_fanSpeed = 0;
    Extras m_extras;
    int m_addMoisture = 0;
    QString m_messageId;
    QString m_message;
    int m_messageAction = 0;
};
