#pragma once

// The socket classes of the nanomsg protocols, each a socket of one fixed
// domain and protocol; subscribe and surveyor add their protocol's options.

#include "core/nncc/socket.h"

namespace nncc {

class pair_socket : public socket
{
public:
    pair_socket();
};

class raw_pair_socket : public socket
{
public:
    raw_pair_socket();
};

class request_socket : public socket
{
public:
    request_socket();
};

class raw_request_socket : public socket
{
public:
    raw_request_socket();
};

class reply_socket : public socket
{
public:
    reply_socket();
};

class raw_reply_socket : public socket
{
public:
    raw_reply_socket();
};

class publish_socket : public socket
{
public:
    publish_socket();
};

class subscribe_socket : public socket
{
public:
    subscribe_socket();

    void subscribe(const std::string& prefix);
    void unsubscribe(const std::string& prefix);
    // Matches messages with the same part count and the same first part.
    void subscribe(const message& msg);
    void unsubscribe(const message& msg);
};

class surveyor_socket : public socket
{
public:
    surveyor_socket();

    // A failure is ignored.
    void set_survey_timeout(int milliseconds);
};

class respondent_socket : public socket
{
public:
    respondent_socket();
};

class bus_socket : public socket
{
public:
    bus_socket();
};

} // namespace nncc
