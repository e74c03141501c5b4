#include "dictionary/services/protocol.h"

#include <utility>

#include "runtime/threads/threads.h"

namespace zam {

bool call(const Procedure& procedure, Request request) {
    GLOBALREQUEST = request;
    GLOBALRESPONSE = Response::none;
    // A procedure that throws before it takes its request must not leave it to whoever is called next.
    const struct Restore {
        ~Restore() { GLOBALREQUEST = Request::none; }
    } restore;
    procedure();
    return GLOBALRESPONSE == Response::completed;
}

int start_procedure(Procedure procedure) {
    return rt_start_thread([procedure = std::move(procedure)] { call(procedure); });
}

Service::Service() : request_(std::exchange(GLOBALREQUEST, Request::none)) { GLOBALRESPONSE = Response::none; }

Service::~Service() { GLOBALRESPONSE = completed_ ? Response::completed : Response::cancelled; }

}  // namespace zam
