#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

/// The paths of the gateway's server and the methods each answers, so that a known path asked by another method
/// is told which it takes (405) rather than that it does not exist.
class Routes {
public:
    using Serve = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit Routes(httplib::Server& server) : server_(server) {}

    void get(const std::string& path, Serve serve);
    void post(const std::string& path, Serve serve);

    /// Answers 405 with the methods the path takes when the request's method is not one of them; false when the
    /// path takes it, or is not one of these paths at all.
    bool refuseMethod(const httplib::Request& request, httplib::Response& response) const;

private:
    httplib::Server& server_;
    std::map<std::string, std::set<std::string>> methods_;
};
