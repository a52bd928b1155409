/*
 * Notes the methods of each path while registering its handler with the server, which lets
 * refuseMethod judge a request without running a handler.
 */
#include "Routes.h"

#include <httplib.h>

namespace {
constexpr int METHOD_NOT_ALLOWED = 405;
}  // namespace

void Routes::get(const std::string& path, Serve serve) {
    // The server answers a HEAD as it answers a GET, without the body.
    methods_[path].insert({"GET", "HEAD"});
    server_.Get(path, std::move(serve));
}

void Routes::post(const std::string& path, Serve serve) {
    methods_[path].insert("POST");
    server_.Post(path, std::move(serve));
}

// Compares the path literally, so a pattern given to get or post would not be found here.
bool Routes::refuseMethod(const httplib::Request& request, httplib::Response& response) const {
    auto found = methods_.find(request.path);
    if (found == methods_.end() || found->second.count(request.method)) return false;
    std::string allowed;
    // The set is sorted, giving "GET, HEAD" for a path added by get.
    for (const auto& method : found->second) allowed += (allowed.empty() ? "" : ", ") + method;
    response.status = METHOD_NOT_ALLOWED;
    response.set_header("Allow", allowed);
    return true;
}
