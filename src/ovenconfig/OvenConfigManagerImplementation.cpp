/*
 * Keeps a local copy of the board's configuration and tunables in step with the board over the
 * link. A request posts two reads, configuration first; the tunables reply or its read error
 * closes the cycle and triggers the signals to the outside. Named parameters are filled from the
 * tunables image on arrival and folded back into it on save, which is refused until both blocks
 * have been read. The same replies drive a pending update: it is applied after a read, saved, and
 * its folder removed only once the read-back shows the expected values.
 */
#include "ovenconfig/OvenConfigManagerImplementation.h"

#include "core/TimerImplementation.h"
#include "ovenconfig/ConfigUpdater.h"
#include "ovenconfig/R8TunableParameters.h"
#include "sib/SIBCommunicationInterface.h"
#include "sib/SibRegisterMap.h"

#include <QMap>

#include <cstdio>

namespace {

constexpr int reRequestMs = 1000;
constexpr int telephoneRegisters = 10;
constexpr int tunableCount = static_cast<int>(SibAdapter::TunablesBlock::Size);

int registerCount(const TunableParameter& p)
{
    return p.getType() == TunableParameter::Text ? telephoneRegisters : 1;
}

// Guards every access to the image by parameter id. A text needs ten registers, so the last id
// that fits one is tunableCount - 10, while a single-register parameter may sit at tunableCount -
// 1.
bool fits(const TunableParameter& p)
{
    return p.getTunableId() >= 0 && p.getTunableId() + registerCount(p) <= tunableCount;
}

} // namespace

struct OvenConfigManagerImplementation::Impl
{
    // The updater receives the manager while the manager's own d is still empty, so nothing in
    // this constructor may call the manager's getters.
    Impl(OvenConfigManagerImplementation* owner, SIBCommunicationInterface* link, Timer* timer, bool compact)
        : owner(owner)
        , link(link)
        , reRequestTimer(timer)
        , updater(owner)
        , compactEdition(compact)
    {
    }

    // The parameters' values written into the held image, by their types.
    SibAdapter::TunablesBlock imageFromParameters() const;
    void parametersFromImage();

    OvenConfigManagerImplementation* owner;
    SIBCommunicationInterface* link;
    Timer* reRequestTimer;
    SibAdapter::OvenConfig config;
    SibAdapter::TunablesBlock tunables;
    R8TunableParameters parameters;
    ConfigUpdater updater;
    bool compactEdition;

    // The blocks as the board last sent them: what an update is checked against.
    SibAdapter::OvenConfig boardConfig;
    SibAdapter::TunablesBlock boardTunables;
    bool configRead = false;
    bool tunablesRead = false;

    // Every tunables request ends in one reply or one read error; counting
    // both tells the read-back of a save from a read posted before it.
    quint64 tunablesRequests = 0;
    quint64 tunablesReplies = 0;
    bool configReadSinceSave = false;

    // An applied "upd/reg" update waiting for the board to show its values.
    bool updatePending = false;
    // Once set it stays set for the life of the manager, and no further update is applied.
    bool updateGivenUp = false;
    // The value tunablesReplies must reach before the board's answer to the update's save can be
    // judged.
    quint64 updateReadBack = 0;
    // Values the update should leave on the board, keyed by register index; untouched registers
    // are not compared.
    QMap<unsigned, unsigned short> expectedConfig;
    QMap<int, unsigned short> expectedTunables;
};

// Starts from the held image so that registers without a named parameter go back to the board
// unchanged.
SibAdapter::TunablesBlock OvenConfigManagerImplementation::Impl::imageFromParameters() const
{
    SibAdapter::TunablesBlock image = tunables;
    for (const TunableGroup& group : parameters.getTunableGroups()) {
        for (const TunableParameter& p : group.getTunableParameters()) {
            const QVariant value = p.getValue();
            // A parameter never read keeps the image's word.
            if (!value.isValid() || !fits(p))
                continue;
            switch (p.getType()) {
            case TunableParameter::Boolean:
                image.setValueByIndex(p.getTunableId(), value.toBool() ? 1 : 0);
                break;
            case TunableParameter::Text:
                image.setServiceTelephoneNumber(value.toString());
                break;
            case TunableParameter::UnsignedInt:
                // Only the low 16 bits fit a register: 70000 would be stored as 4464.
                image.setValueByIndex(p.getTunableId(), static_cast<unsigned short>(value.toUInt() & 0xFFFFu));
                break;
            case TunableParameter::SignedInt:
            default:
                // Two's complement: -5 goes back as the bits it came from.
                image.setValueByIndex(p.getTunableId(), static_cast<unsigned short>(value.toInt() & 0xFFFF));
                break;
            }
        }
    }
    return image;
}

// The reverse of imageFromParameters(). It overwrites every parameter that fits, so edits not yet
// saved are lost when a tunables reply arrives.
void OvenConfigManagerImplementation::Impl::parametersFromImage()
{
    for (TunableGroup& group : parameters.getTunableGroups()) {
        for (TunableParameter& p : group.getTunableParameters()) {
            if (!fits(p))
                continue;
            const int id = p.getTunableId();
            switch (p.getType()) {
            case TunableParameter::Text:
                p.setValue(QString::fromStdString(
                    SibAdapter::getStringFromRegisters(tunables.data() + id, telephoneRegisters)));
                break;
            case TunableParameter::SignedInt:
                // The cast through qint16 restores the sign: register bits 65531 become -5, where
                // a plain cast to int would give 65531.
                p.setValue(static_cast<int>(static_cast<qint16>(tunables.getValueByIndex(id))));
                break;
            default:
                p.setValue(static_cast<int>(tunables.getValueByIndex(id)));
                break;
            }
        }
    }
}

OvenConfigManagerImplementation::OvenConfigManagerImplementation(SIBCommunicationInterface* link,
                                                                 bool compactEdition, QObject* parent,
                                                                 Timer* reRequestTimer)
    : OvenConfigManager(parent)
{
    // Either way the manager becomes the timer's parent and so deletes it; a caller that passes a
    // timer in gives up ownership.
    if (!reRequestTimer)
        reRequestTimer = new TimerImplementation(this);
    else
        reRequestTimer->setParent(this);
    d = std::make_unique<Impl>(this, link, reRequestTimer, compactEdition);
    d->reRequestTimer->setSingleShot(true);
    d->reRequestTimer->setInterval(reRequestMs);
    connect(d->reRequestTimer, &Timer::timeout, this, &OvenConfigManagerImplementation::request);
    if (link) {
        connect(link, &SIBCommunicationInterface::ovenConfigReceived, this,
                &OvenConfigManagerImplementation::onOvenConfigReceived);
        connect(link, &SIBCommunicationInterface::tunablesReceived, this,
                &OvenConfigManagerImplementation::onTunablesReceived);
        // Only a failed tunables read ends a request. A failed configuration read shows up later,
        // as configReadSinceSave still being false when an update is checked.
        connect(link, &SIBCommunicationInterface::internalErrorDetected, this, [this](int number) {
            if (number == SibError::ReadTunables)
                onTunablesReadFailed();
        });
    }
}

// Defined here because the unique_ptr can delete Impl only where its full definition is known.
OvenConfigManagerImplementation::~OvenConfigManagerImplementation() = default;

void OvenConfigManagerImplementation::init() {}

void OvenConfigManagerImplementation::reconfigure(SettingsInterface&) {}

TunableParameters& OvenConfigManagerImplementation::getTunableParameters()
{
    return d->parameters;
}

// Edits made through the named parameters do not appear in this block until save() folds them in.
const SibAdapter::TunablesBlock& OvenConfigManagerImplementation::getTunableBlock() const
{
    return d->tunables;
}

SibAdapter::OvenConfig& OvenConfigManagerImplementation::getOvenConfig()
{
    return d->config;
}

const SibAdapter::OvenConfig& OvenConfigManagerImplementation::getOvenConfig() const
{
    return d->config;
}

// Needs both the tunable and a configured spritzer; either one alone gives false.
bool OvenConfigManagerImplementation::isSafeCooldownEnabled() const
{
    return d->tunables.isSafeCooldownEnabled() && d->config.isSpritzer();
}

int OvenConfigManagerImplementation::getNumOfTrays() const
{
    return d->tunables.getNumOfTrays();
}

bool OvenConfigManagerImplementation::hasBoardData() const
{
    return d->configRead && d->tunablesRead;
}

void OvenConfigManagerImplementation::request()
{
    if (!d->link)
        return;
    d->link->requestOvenConfiguration();
    // Counted before posting, since a link may answer inside the call. If the first reply applied
    // an update while the count was still 0, it would wait for reply 1, which has already come,
    // instead of reply 2.
    ++d->tunablesRequests;
    d->link->requestTunables();
}

bool OvenConfigManagerImplementation::save()
{
    // Before both blocks were read the held copies are the records' zeros;
    // sending them would wipe the board's configuration.
    if (!hasBoardData()) {
        std::fprintf(stderr, "warning: oven configuration not saved: not read from the board yet\n");
        return false;
    }
    // Both blocks, always, and both read back: configurationChanged() follows
    // every save that the board answers.
    d->tunables = d->imageFromParameters();
    if (d->link) {
        d->link->sendTunables(d->tunables);
        d->link->sendOvenConfig(d->config);
    }
    // Cleared before request(), because a link that answers at once sets it again inside that
    // call.
    d->configReadSinceSave = false;
    request();
    return true;
}

// The held copies keep their old values until the timer requests a new read one second later.
void OvenConfigManagerImplementation::resetTunablesToDefault()
{
    if (d->link)
        d->link->sendResetTunables();
    d->reRequestTimer->start();
}

void OvenConfigManagerImplementation::onOvenConfigReceived(const SibAdapter::OvenConfig& config)
{
    // Kept apart from the editable copy, so that an update is checked against what the board sent
    // and not against local edits or the flag set below.
    d->boardConfig = config;
    d->config = config;
    // The flag follows the program that runs, whatever the board holds.
    d->config.setTolk(d->compactEdition);
    d->configRead = true;
    d->configReadSinceSave = true;
}

void OvenConfigManagerImplementation::onTunablesReceived(const SibAdapter::TunablesBlock& tunables)
{
    ++d->tunablesReplies;
    d->tunables = tunables;
    d->boardTunables = tunables;
    d->tunablesRead = true;
    // Must come before applyUpdate(), which builds its image from the parameters; stale ones would
    // overwrite the registers just read.
    d->parametersFromImage();
    if (d->updatePending)
        checkUpdateConfirmed(true);
    else if (!d->updateGivenUp && d->configRead && d->updater.isUpdateAvailable())
        applyUpdate();
    emit configurationChanged();
}

void OvenConfigManagerImplementation::onTunablesReadFailed()
{
    // An error counts as a reply too, or the later replies would no longer match their requests.
    ++d->tunablesReplies;
    if (d->updatePending)
        checkUpdateConfirmed(false);
    emit requestFailed();
}

void OvenConfigManagerImplementation::applyUpdate()
{
    // A failed update stays in its folder and is tried at the next read.
    if (!d->updater.processUpdate())
        return;
    // Expected values are collected before save(), as a read-back delivered inside it replaces
    // both the configuration and the parameters.
    const SibAdapter::TunablesBlock image = d->imageFromParameters();
    d->expectedConfig.clear();
    d->expectedTunables.clear();
    for (unsigned index : d->updater.touchedConfigWords())
        d->expectedConfig.insert(index, d->config.getValueByIndex(index));
    for (int index : d->updater.touchedTunableRegisters())
        d->expectedTunables.insert(index, image.getValueByIndex(index));
    // Set before saving: a link that answers at once delivers the read-back
    // inside save().
    d->updatePending = true;
    // save() posts exactly one tunables request. With 3 requests posted and 2 replies in, the
    // read-back is number 4, and reply 3 is passed over as older than the save.
    d->updateReadBack = d->tunablesRequests + 1;
    if (!save())
        d->updatePending = false;
}

void OvenConfigManagerImplementation::checkUpdateConfirmed(bool tunablesArrived)
{
    // Replies to reads posted before the save show the board as it was.
    if (d->tunablesReplies < d->updateReadBack)
        return;
    d->updatePending = false;
    // A block has to have arrived only if the update touched it: a tunables read error does not
    // spoil an update that changed configuration words alone. A reply count beyond the awaited one
    // means the counts no longer match, so nothing is confirmed.
    bool confirmed = d->tunablesReplies == d->updateReadBack
        && (d->expectedTunables.isEmpty() || tunablesArrived)
        && (d->expectedConfig.isEmpty() || d->configReadSinceSave);
    for (auto it = d->expectedConfig.cbegin(); confirmed && it != d->expectedConfig.cend(); ++it)
        confirmed = d->boardConfig.getValueByIndex(it.key()) == it.value();
    for (auto it = d->expectedTunables.cbegin(); confirmed && it != d->expectedTunables.cend(); ++it)
        confirmed = d->boardTunables.getValueByIndex(it.key()) == it.value();
    if (!confirmed) {
        // Not again in this run: each try writes the board's memory.
        d->updateGivenUp = true;
        std::fprintf(stderr, "warning: the board did not confirm the configuration update; upd/reg kept\n");
        return;
    }
    // Removed only after confirmation, so an update the board did not take is still in its folder
    // for a later run.
    if (!d->updater.removeUpdate())
        std::fprintf(stderr, "warning: could not remove upd/reg\n");
}
