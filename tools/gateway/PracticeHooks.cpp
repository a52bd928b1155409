// The practice hooks, for the journeys, on the gateway's own loopback server. Bodies and answers are plain JSON
// (not compressed, not signed); a bad request is answered 400, an unknown command 404, another method than the
// one shown 405.
//
//   POST /practice/state  {"account": A, "state": {...}}   sets A's game state: what ENTER_GAME hands back
//                                                          (without "roleData", A has no hero yet)
//   GET  /practice/state?account=A                         A's game state
//   POST /practice/next   {"command": C, "action": X, ...}  scripts the next answer to command C; several queue up
//        X = "reply"  {"data": {...}}  answers code 200 with this data (packetId echoed) instead of running C
//            "refuse" {"code": N}      answers code N instead of running C
//            "delay"  {"ms": N}        runs C and answers after N ms
//            "drop"                    runs C and never answers (the connection is let go after two minutes)
//            "cut"    {"ms": N}        runs C and, after N ms, breaks the connection instead of answering
//            "garble"                  runs C and answers with bytes that are not a zlib stream
//            "forbid"                  answers HTTP 403 without running C
//        A resend with the same packet id gets the answer C gave (or the scripted reply or refusal) once more.
//   POST /practice/faults {"seed": N, "every": E?}         from now on about one answer in E (10 when not given)
//                                                          is delayed up to three seconds, cut off after as long,
//                                                          refused with a code of cfg_error or garbled, as the seed
//                                                          throws the dice; scripted answers come first; E = 0
//                                                          stops it
//   POST /practice/pay   {"account": A, "yuanbao": N}       a payment of N yuanbao (1..1000000) made at the
//                                                          operator reaches A's hero: balance, recharge total and
//                                                          VIP level; 400 for an account without a hero
//   GET  /practice/last?command=C                          the data of the last request of command C
//   POST /practice/reset                                   forgets every scripted answer and every request heard

#include "PracticeHooks.h"

#include <httplib.h>

#include "Gateway.h"
#include "Routes.h"

namespace {
constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
const char* JSON_TYPE = "application/json";

void reply(httplib::Response& response, const nlohmann::json& body) { response.set_content(body.dump(), JSON_TYPE); }

std::optional<nlohmann::json> readObject(const httplib::Request& request) {
    auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    return body;
}

void setState(Gateway& gateway, const httplib::Request& request, httplib::Response& response) {
    auto body = readObject(request);
    if (!body || !(*body)["account"].is_string() || !Accounts::keepable((*body)["account"].get<std::string>()) ||
        !(*body)["state"].is_object()) {
        response.status = BAD_REQUEST;
        return;
    }
    gateway.setGame((*body)["account"].get<std::string>(), (*body)["state"]);
    reply(response, nlohmann::json::object());
}

void scriptNext(Gateway& gateway, const httplib::Request& request, httplib::Response& response) {
    auto body = readObject(request);
    std::optional<Scripted> next;
    if (body && (*body)["command"].is_string()) next = Scripted::parse(*body);
    if (!next) {
        response.status = BAD_REQUEST;
        return;
    }
    gateway.practice().script((*body)["command"].get<std::string>(), std::move(*next));
    reply(response, nlohmann::json::object());
}

void throwFaults(Gateway& gateway, const httplib::Request& request, httplib::Response& response) {
    auto body = readObject(request);
    nlohmann::json every = body ? body->value("every", nlohmann::json(Faults::EVERY)) : nlohmann::json();
    if (!body || !(*body)["seed"].is_number_unsigned() || !every.is_number_integer() || every.get<int>() < 0) {
        response.status = BAD_REQUEST;
        return;
    }
    gateway.throwFaults((*body)["seed"].get<unsigned>(), every.get<int>());
    reply(response, nlohmann::json::object());
}
void pay(Gateway& gateway, const httplib::Request& request, httplib::Response& response) {
    auto body = readObject(request);
    if (!body || !(*body)["account"].is_string() || !(*body)["yuanbao"].is_number_integer() ||
        !gateway.pay((*body)["account"].get<std::string>(), (*body)["yuanbao"].get<long long>())) {
        response.status = BAD_REQUEST;
        return;
    }
    reply(response, nlohmann::json::object());
}
}  // namespace

void servePracticeHooks(Routes& routes, Gateway& gateway) {
    routes.post("/practice/state", [&gateway](const httplib::Request& request, httplib::Response& response) {
        setState(gateway, request, response);
    });
    routes.get("/practice/state", [&gateway](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("account")) return void(response.status = BAD_REQUEST);
        reply(response, gateway.game(request.get_param_value("account")));
    });
    routes.post("/practice/next", [&gateway](const httplib::Request& request, httplib::Response& response) {
        scriptNext(gateway, request, response);
    });
    routes.post("/practice/faults", [&gateway](const httplib::Request& request, httplib::Response& response) {
        throwFaults(gateway, request, response);
    });
    routes.post("/practice/pay", [&gateway](const httplib::Request& request, httplib::Response& response) {
        pay(gateway, request, response);
    });
    routes.get("/practice/last", [&gateway](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_param("command")) return void(response.status = BAD_REQUEST);
        auto heard = gateway.practice().last(request.get_param_value("command"));
        if (!heard) return void(response.status = NOT_FOUND);
        reply(response, *heard);
    });
    routes.post("/practice/reset", [&gateway](const httplib::Request&, httplib::Response& response) {
        gateway.practice().reset();
        reply(response, nlohmann::json::object());
    });
}
