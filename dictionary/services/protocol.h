// How one procedure asks another for a service.
#pragma once

#include "dictionary/services/globals.h"

namespace zam {

using Procedure = std::function<void()>;

// Calls it in this thread. Whether it completed the service.
ZAM_API bool call(const Procedure& procedure, Request request = Request::none);
// Starts it in a thread of its own, with no request. Returns the thread's number.
ZAM_API int start_procedure(Procedure procedure);

// The called side: takes the request on entry, before anything can wait, and leaves the response on the way out.
class ZAM_API Service {
public:
    Service();
    Service(const Service&) = delete;
    ~Service();

    Request request() const { return request_; }
    void complete() { completed_ = true; }
    bool completed() const { return completed_; }

private:
    Request request_;
    bool completed_ = false;
};

}  // namespace zam
