/*
 * Fixes the domain and protocol that each socket class hands to its base. AF_SP gives an ordinary
 * endpoint; AF_SP_RAW leaves out the protocol's own handling, as a forwarding device needs.
 */
#include "core/nncc/socket_types.h"

#include "core/nncc/message.h"

#include <nanomsg/bus.h>
#include <nanomsg/nn.h>
#include <nanomsg/pair.h>
#include <nanomsg/pubsub.h>
#include <nanomsg/reqrep.h>
#include <nanomsg/survey.h>

namespace nncc {

pair_socket::pair_socket() : socket(AF_SP, NN_PAIR) {}
raw_pair_socket::raw_pair_socket() : socket(AF_SP_RAW, NN_PAIR) {}
request_socket::request_socket() : socket(AF_SP, NN_REQ) {}
raw_request_socket::raw_request_socket() : socket(AF_SP_RAW, NN_REQ) {}
reply_socket::reply_socket() : socket(AF_SP, NN_REP) {}
raw_reply_socket::raw_reply_socket() : socket(AF_SP_RAW, NN_REP) {}
publish_socket::publish_socket() : socket(AF_SP, NN_PUB) {}
// A SUB socket starts with no subscriptions, so it receives nothing until subscribe() is called.
subscribe_socket::subscribe_socket() : socket(AF_SP, NN_SUB) {}
surveyor_socket::surveyor_socket() : socket(AF_SP, NN_SURVEYOR) {}
respondent_socket::respondent_socket() : socket(AF_SP, NN_RESPONDENT) {}
bus_socket::bus_socket() : socket(AF_SP, NN_BUS) {}

void subscribe_socket::subscribe(const std::string& prefix)
{
    set_option(NN_SUB, NN_SUB_SUBSCRIBE, prefix);
}

void subscribe_socket::unsubscribe(const std::string& prefix)
{
    set_option(NN_SUB, NN_SUB_UNSUBSCRIBE, prefix);
}

void subscribe_socket::subscribe(const message& msg)
{
    // The encoded first part serves as the prefix, so a later unsubscribe() must be given a
    // message whose first part encodes to the same bytes.
    subscribe(msg.encoded_first_part());
}

void subscribe_socket::unsubscribe(const message& msg)
{
    unsubscribe(msg.encoded_first_part());
}

void surveyor_socket::set_survey_timeout(int milliseconds)
{
    nn_setsockopt(get_nanomsg_socket(), NN_SURVEYOR, NN_SURVEYOR_DEADLINE, &milliseconds,
                  sizeof(milliseconds));
}

} // namespace nncc
