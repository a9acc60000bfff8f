#pragma once

// The object wrapper of nanomsg used by every nanomsg link of the system:
// sockets, multi-part messages, the poller and the wrapper's exceptions.

#include "core/nncc/message.h"
#include "core/nncc/nnexcept.h"
#include "core/nncc/socket.h"
#include "core/nncc/socket_poller.h"
#include "core/nncc/socket_types.h"
