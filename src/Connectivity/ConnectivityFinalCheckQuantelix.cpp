/*
 * Each public call builds one or more protobuf requests, and the helper struct serializes them and
 * hands the bytes to the connection without waiting for a reply. Incoming bytes take the opposite
 * path: the connection's messageReceived signal runs readResponse, which parses them and emits the
 * signal that fits the answer's type. Requests and answers share nothing but the connection, so a
 * caller must listen to the signals and not expect a result from the call. Settings travel as
 * working parameters, one per message, while queries and output switching travel as final check
 * requests.
 */
#include "Connectivity/ConnectivityFinalCheckQuantelix.h"

#include "Connectivity/Connection.h"
#include "finalcheck.pb.h"

#include <climits>
#include <string>

namespace fc = finalcheck;

namespace {

// The std::string keeps the byte count, so a zero character inside the text does not cut it short.
std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The length is passed on, so the text need not end at its first zero byte. Bytes that are not
// valid UTF-8 become replacement characters. The cast to int fits because readResponse refuses
// messages longer than INT_MAX, and a field cannot be longer than its message.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

// Built by aggregate initialization in the constructor, so the order of the two pointers must
// match the initializer there. Neither object is owned.
struct ConnectivityFinalCheckQuantelix::Impl
{
    ConnectivityFinalCheckQuantelix* q;
    Connection* connection;

    // The one way out for all requests. A request whose serialization reports failure is dropped
    // here, and the caller is not told.
    void send(const fc::ServiceMessageRequest& request)
    {
        std::string bytes;
        if (request.SerializeToString(&bytes))
            connection->sendMessage(bytes);
    }

    // For queries that consist of nothing but their type. Calling mutable_finalcheckrequest
    // creates the submessage and so marks it as present.
    void sendSimple(fc::FinalCheckRequest::SimpleFinalCheckRequestType type)
    {
        fc::ServiceMessageRequest request;
        request.mutable_finalcheckrequest()->set_type(type);
        send(request);
    }

    // One integer setting per message: the type tells the peer which setting is meant, and the
    // value goes out without a range check.
    void sendInt(fc::SetWorkingParameter::ParameterType type, int value)
    {
        fc::ServiceMessageRequest request;
        fc::SetWorkingParameter* parameter = request.mutable_workingparameter();
        parameter->set_paramtype(type);
        parameter->set_intparamvalue(value);
        send(request);
    }
};

// The base gets no parent because the manager adopts the module in addModule. The Impl only
// borrows the connection.
ConnectivityFinalCheckQuantelix::ConnectivityFinalCheckQuantelix(Connection* connection, ConnectivityManager* manager)
    : ConnectivityModule(manager, nullptr)
    , d(std::make_unique<Impl>(Impl{this, connection}))
{
    // The bytes are valid only during the emission, so readResponse has to run inside it. The
    // default connection type does that as long as both objects live in the same thread; a queued
    // connection would read the bytes too late.
    connect(connection, &Connection::messageReceived, this, &ConnectivityFinalCheckQuantelix::readResponse);
}

// Defaulted here and not in the header because the unique_ptr needs the complete Impl to delete
// it.
ConnectivityFinalCheckQuantelix::~ConnectivityFinalCheckQuantelix() = default;

// Nothing has to be started: the link is connected in the constructor, and requests go out only
// when a caller asks.
void ConnectivityFinalCheckQuantelix::init() {}

// Like the other request methods it returns at once. An answer arrives later through its own
// signal, and nothing here notices if none comes.
void ConnectivityFinalCheckQuantelix::requestDistanceSensor()
{
    d->sendSimple(fc::FinalCheckRequest::DistanceSensorRequest);
}

void ConnectivityFinalCheckQuantelix::requestPictureQualityCriteria()
{
    d->sendSimple(fc::FinalCheckRequest::PictureQualityCriteria);
}

void ConnectivityFinalCheckQuantelix::requestPicture()
{
    d->sendSimple(fc::FinalCheckRequest::PictureRequest);
}

void ConnectivityFinalCheckQuantelix::requestBoardTemperature()
{
    d->sendSimple(fc::FinalCheckRequest::RasperryBoardTemperature);
}

void ConnectivityFinalCheckQuantelix::requestCameraTemperature()
{
    d->sendSimple(fc::FinalCheckRequest::CameraTemperature);
}

void ConnectivityFinalCheckQuantelix::requestVersion()
{
    d->sendSimple(fc::FinalCheckRequest::RaspiVersionRequest);
}

void ConnectivityFinalCheckQuantelix::requestOutputChannelStatus()
{
    d->sendSimple(fc::FinalCheckRequest::OutputChannelStatus);
}

// The channel decides which extra field is filled. For example, Light with on and 40 sends state
// On and lighting value 40, while CoolingFan with on and 40 sends the state alone.
void ConnectivityFinalCheckQuantelix::setOutput(OutputChannel channel, bool on, int value)
{
    // The channel goes out as given; a number outside the schema would make
    // the message unserializable, so it is not sent.
    if (!fc::OutputWriteRequest::OutputChannel_IsValid(channel))
        return;
    fc::ServiceMessageRequest request;
    fc::OutputWriteRequest* write = request.mutable_finalcheckrequest()->mutable_outputwrite();
    write->set_state(on ? fc::OutputWriteRequest::On : fc::OutputWriteRequest::Off);
    // The cast relies on the check above: the module's enumeration and the schema's are separate
    // types that must keep the same numbers.
    write->set_channel(static_cast<fc::OutputWriteRequest::OutputChannel>(channel));
    // The Peltier element gets a fixed duration of 60 whether it is switched on or off, and the
    // value argument is ignored for it.
    if (channel == Light)
        write->set_lightingvalue(value);
    else if (channel == PeltierElement)
        write->set_duration(60);
    d->send(request);
}

void ConnectivityFinalCheckQuantelix::setPeltierCoolingTemperature(int value)
{
    d->sendInt(fc::SetWorkingParameter::PeltierCoolingTemperature, value);
}

// Sends the same parameter as the first message of sendAssetData, for changing the oven size
// alone.
void ConnectivityFinalCheckQuantelix::setOvenSize(int value)
{
    d->sendInt(fc::SetWorkingParameter::AssetDataOvenSize, value);
}

void ConnectivityFinalCheckQuantelix::setTrayMode(int value)
{
    d->sendInt(fc::SetWorkingParameter::AssetDataTrayMode, value);
}

// Sets the lighting as a working parameter; setOutput with Light sends an output write instead,
// which also carries a state.
void ConnectivityFinalCheckQuantelix::setLighting(int value)
{
    d->sendInt(fc::SetWorkingParameter::Lighting, value);
}

// A flag has its own value field in the schema, so sendInt cannot be used here.
void ConnectivityFinalCheckQuantelix::setCameraOn(bool on)
{
    fc::ServiceMessageRequest request;
    fc::SetWorkingParameter* parameter = request.mutable_workingparameter();
    parameter->set_paramtype(fc::SetWorkingParameter::Camera);
    parameter->set_boolparamvalue(on);
    d->send(request);
}

// All fields travel in one message, so the peer gets a complete configuration at once. The address
// texts are sent even when dhcp is true, and their format is not checked here.
void ConnectivityFinalCheckQuantelix::setNetwork(bool dhcp, const QString& ipAddress, const QString& subnetmask,
                                                 const QString& gateway, const QString& dns)
{
    fc::ServiceMessageRequest request;
    fc::SetWorkingParameter* parameter = request.mutable_workingparameter();
    parameter->set_paramtype(fc::SetWorkingParameter::Network);
    fc::IPConfigSet* config = parameter->mutable_ipconf();
    config->set_dhcpenabled(dhcp);
    config->set_ipaddress(utf8(ipAddress));
    config->set_subnetmask(utf8(subnetmask));
    config->set_gatewayaddress(utf8(gateway));
    config->set_dnsaddress(utf8(dns));
    d->send(request);
}

// The messages are independent of each other: sending reports no result, so a message that gets
// dropped does not hold back the next ones.
void ConnectivityFinalCheckQuantelix::sendAssetData(const AssetData& data)
{
    d->sendInt(fc::SetWorkingParameter::AssetDataOvenSize, data.ovenSize);
    d->sendInt(fc::SetWorkingParameter::AssetDataTrayMode, data.trayMode);
    {
        // The block ends this request before the location's is built, which lets both use the same
        // variable names.
        fc::ServiceMessageRequest request;
        fc::SetWorkingParameter* parameter = request.mutable_workingparameter();
        parameter->set_paramtype(fc::SetWorkingParameter::AssetDataMarketId);
        parameter->set_stringparamvalue(utf8(data.marketId));
        d->send(request);
    }
    fc::ServiceMessageRequest request;
    fc::SetWorkingParameter* parameter = request.mutable_workingparameter();
    parameter->set_paramtype(fc::SetWorkingParameter::AssetDataLocation);
    // Each text is set even when it is empty, so the peer sees the field as present and not as
    // left out.
    fc::LocationData* location = parameter->mutable_locationdata();
    location->set_locationname(utf8(data.locationName));
    location->set_serialnumber(utf8(data.serialNumber));
    location->set_articlenumber(utf8(data.articleNumber));
    location->set_street(utf8(data.street));
    location->set_city(utf8(data.city));
    location->set_postalcode(utf8(data.postalCode));
    location->set_floor(utf8(data.floor));
    location->set_region(utf8(data.region));
    location->set_country(utf8(data.country));
    location->set_email(utf8(data.email));
    location->set_telephonenr(utf8(data.telephoneNr));
    location->set_contactperson(utf8(data.contactPerson));
    d->send(request);
}

// Runs inside the connection's emission. A message leads to at most one signal; what cannot be
// used ends in a plain return, without an answer to the peer.
void ConnectivityFinalCheckQuantelix::readResponse(const char* data, size_t length)
{
    // The link is open to the network: whatever does not parse as a whole
    // answer (required fields, known enumeration values) is dropped.
    if (length > size_t(INT_MAX))
        return;
    fc::ServiceMessageResponse response;
    if (!response.ParseFromArray(data, int(length)))
        return;

    // An error stands beside the final check answers in the message, not among them, so it is
    // handled first. A missing comment is passed on as a null string.
    if (response.msg_case() == fc::ServiceMessageResponse::kError) {
        const fc::ErrorMessage& error = response.error();
        emit errorResponse(error.errortype(), error.has_errorcomment() ? fromUtf8(error.errorcomment()) : QString());
        return;
    }
    if (response.msg_case() != fc::ServiceMessageResponse::kFinalCheckResponse)
        return;

    const fc::FinalCheckResponse& answer = response.finalcheckresponse();
    // There is no default branch, so a compiler can warn when the schema gains an answer that is
    // not handled here.
    switch (answer.response_case()) {
    case fc::FinalCheckResponse::kDistanceSensor: {
        const auto& r = answer.distancesensor();
        emit distanceSensorResponse(r.distancesensor1(), r.distancesensor2(), r.detectedlevel());
        break;
    }
    case fc::FinalCheckResponse::kPictureQuality: {
        // An absent colour reads as 0.
        const auto& r = answer.picturequality();
        emit pictureQualityResponse(r.lightingvalue(), r.sharpnessvalue(), r.colorred(), r.colorgreen(),
                                    r.colorblue());
        break;
    }
    case fc::FinalCheckResponse::kPictureData: {
        const auto& r = answer.picturedata();
        // The number of elements alone sets the size of the byte array. It is not compared with
        // width and height, so a receiver that indexes by them has to check the size itself.
        const int count = r.image_data_size();
        // The array may start uninitialized because the loop below writes each of its count bytes.
        QByteArray bytes(count, Qt::Uninitialized);
        char* out = bytes.data();
        const auto& elements = r.image_data();
        // The schema carries each byte as a whole integer, and the mask keeps its low eight bits:
        // 200 stays 200, and 300 becomes 44.
        for (int i = 0; i < count; ++i)
            out[i] = char(elements.Get(i) & 0xFF);
        emit pictureDataResponse(r.width(), r.height(), bytes);
        break;
    }
    case fc::FinalCheckResponse::kRaspiVersion: {
        const auto& r = answer.raspiversion();
        emit versionResponse(fromUtf8(r.aiversion()), fromUtf8(r.publicversion()));
        break;
    }
    case fc::FinalCheckResponse::kBoardTemperature:
        emit boardTemperatureResponse(answer.boardtemperature().temperature());
        break;
    case fc::FinalCheckResponse::kCameraTemperature:
        emit cameraTemperatureResponse(answer.cameratemperature().temperature());
        break;
    case fc::FinalCheckResponse::kOutputChannelStatus: {
        const auto& r = answer.outputchannelstatus();
        emit outputChannelStatusResponse(r.coolingfanstatus(), r.peltierstatus(), r.lightstatus(), r.camerastatus());
        break;
    }
    // An answer without content is valid as a message but has nothing to report, so no signal is
    // emitted.
    case fc::FinalCheckResponse::RESPONSE_NOT_SET:
        break;
    }
}
