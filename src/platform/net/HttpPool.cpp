#include "HttpPool.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "../core/Runtime.h"

namespace {
// The body of a POST, read once. When a server closes the connection before it answers, the network manager
// quietly sends the request again, and a signed command would then reach the server twice under one nonce. A
// body that cannot be rewound turns that into a failure of the request, reported once, and what follows is for
// the request's owner to decide. A GET has no body and may still go again: it changes nothing on the server.
class OnceBody : public QIODevice {
public:
    explicit OnceBody(const std::string& bytes) : bytes_(QByteArray::fromStdString(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool reset() override { return false; }
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 max) override {
        qint64 count = std::min(max, bytes_.size() - read_);
        std::copy_n(bytes_.constData() + read_, count, data);
        read_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 read_ = 0;
};

QNetworkRequest networkRequest(const HttpRequest& request) {
    QNetworkRequest out(QUrl(QString::fromStdString(request.url())));
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The body is whatever the caller gave; without a type Qt would warn and pick one itself.
    out.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    for (const auto& [name, value] : request.headers())
        out.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    return out;
}

std::string errorText(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError: return "connection refused";
        case QNetworkReply::HostNotFoundError: return "host not found";
        case QNetworkReply::TimeoutError: return "timed out";
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::ContentReSendError: return "connection closed by the server";
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::ProtocolInvalidOperationError: return "unsupported address";
        case QNetworkReply::SslHandshakeFailedError: return "secure connection failed";
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError: return "proxy unreachable";
        default: return "no connection";
    }
}

QNetworkReply* post(QNetworkAccessManager& manager, QNetworkRequest& out, const std::string& bytes) {
    auto* body = new OnceBody(bytes);
    out.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    QNetworkReply* reply = manager.post(out, body);
    body->setParent(reply);  // the reply reads it for as long as it lives
    return reply;
}

// Requests to one scheme, host and port share connections.
std::string hostOf(const std::string& url) {
    QUrl parsed(QString::fromStdString(url));
    int port = parsed.port(parsed.scheme() == "https" ? 443 : 80);
    return parsed.scheme().toStdString() + "://" + parsed.host().toStdString() + ":" + std::to_string(port);
}

void inTurn(const std::function<void()>& work) { Runtime::current().turn(work); }
}  // namespace

HttpPool::HttpPool() {
    if (!QCoreApplication::instance()) throw MissingError("HTTP needs a running event loop");
    manager_ = std::make_unique<QNetworkAccessManager>();
}

HttpPool::~HttpPool() {
    for (auto& [id, flight] : flights_) {
        if (!flight->reply) continue;
        flight->guard.reset();
        flight->reply->abort();
    }
    flights_.clear();
    hosts_.clear();
}

HttpPool& HttpPool::current() { return Runtime::current().single<HttpPool>(); }

void HttpPool::send(const Ref<HttpRequest>& request) {
    std::uint64_t id = ++lastId_;
    request->flight_ = id;
    auto flight = std::make_unique<Flight>(Flight{request, hostOf(request->url())});
    Flight& sent = *flight;
    flights_.emplace(id, std::move(flight));
    Host& host = hosts_[sent.host];
    if (host.open < HttpRequest::connectionsPerHost)
        launch(id, sent);
    else
        host.waiting.push_back(id);
}

// The request has its connection now, and its time starts.
void HttpPool::launch(std::uint64_t id, Flight& flight) {
    ++hosts_[flight.host].open;
    QNetworkRequest out = networkRequest(*flight.request);
    flight.reply = flight.request->method() == HttpRequest::Method::Post
                       ? post(*manager_, out, flight.request->bodyBytes())
                       : manager_->get(out);
    flight.guard = std::make_unique<QObject>();
    watch(id, flight);
}

// A connection to the host came free: the oldest request waiting for one takes it.
void HttpPool::proceed(const std::string& key) {
    auto found = hosts_.find(key);
    if (found == hosts_.end()) return;
    Host& host = found->second;
    while (host.open < HttpRequest::connectionsPerHost && !host.waiting.empty()) {
        std::uint64_t id = host.waiting.front();
        host.waiting.pop_front();
        launch(id, *flights_.at(id));
    }
    if (host.open == 0) hosts_.erase(found);
}

void HttpPool::watch(std::uint64_t id, Flight& flight) {
    QObject* guard = flight.guard.get();
    QNetworkReply* reply = flight.reply;
    // The handlers find the pool again through the runtime; they hold nothing but the flight's number.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, guard, [id] { current().headersIn(id); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, guard,
                     [id](qint64 loaded, qint64 total) { current().progress(id, loaded, total); });
    QObject::connect(reply, &QNetworkReply::finished, guard, [id] { current().finished(id); });
    int timeoutMs = flight.request->timeoutMs();
    if (timeoutMs <= 0) return;
    auto* timer = new QTimer(guard);  // owned by the guard
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, guard, [id] { current().timedOut(id); });
    // Any progress gives the request its full time again.
    QObject::connect(reply, &QNetworkReply::downloadProgress, timer, [timer] { timer->start(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, timer, [timer] { timer->start(); });
    timer->start(timeoutMs);
}

HttpPool::Flight* HttpPool::find(std::uint64_t id) {
    auto found = flights_.find(id);
    return found == flights_.end() ? nullptr : found->second.get();
}

std::unique_ptr<HttpPool::Flight> HttpPool::land(std::uint64_t id) {
    auto found = flights_.find(id);
    if (found == flights_.end()) return nullptr;
    std::unique_ptr<Flight> flight = std::move(found->second);
    flights_.erase(found);
    Host& host = hosts_.at(flight->host);
    if (flight->reply) {
        --host.open;
        flight->guard.reset();
        flight->reply->deleteLater();
    } else {
        std::erase(host.waiting, id);
    }
    return flight;
}

void HttpPool::abandon(std::uint64_t flight) {
    std::unique_ptr<Flight> landed = land(flight);
    if (!landed) return;
    if (landed->reply) landed->reply->abort();
    proceed(landed->host);
}

bool HttpPool::sendStatus(Flight& flight) {
    if (flight.statusSent) return true;
    QVariant status = flight.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) return false;
    flight.statusSent = true;
    HttpRequest::Headers headers;
    for (const auto& [name, value] : flight.reply->rawHeaderPairs())
        headers.emplace_back(name.toStdString(), value.toStdString());
    Ref<HttpRequest> request = flight.request;
    int code = status.toInt();
    inTurn([&] { request->arriveStatus(code, std::move(headers)); });
    return true;
}

void HttpPool::headersIn(std::uint64_t id) {
    if (Flight* flight = find(id)) sendStatus(*flight);
}

void HttpPool::progress(std::uint64_t id, std::int64_t loaded, std::int64_t total) {
    Flight* flight = find(id);
    if (!flight || !sendStatus(*flight)) return;
    flight = find(id);  // the status handler may have cancelled it
    if (!flight) return;
    Ref<HttpRequest> request = flight->request;
    inTurn([&] { request->arriveProgress(loaded, total < 0 ? 0 : total); });
}

void HttpPool::finished(std::uint64_t id) {
    Flight* flight = find(id);
    if (!flight) return;
    // Any status at all is an answer, also 3xx and errors; only a missing one means nothing came back.
    bool answered = sendStatus(*flight);
    std::unique_ptr<Flight> landed = land(id);
    if (!landed) return;  // cancelled by the status handler
    proceed(landed->host);
    Ref<HttpRequest> request = landed->request;
    if (answered) {
        std::string body = landed->reply->readAll().toStdString();
        int code = request->status();
        inTurn([&] { request->arriveComplete(code, body); });
    } else {
        std::string why = errorText(landed->reply->error());
        trace("WARN:[http] " + why + ": " + request->url() + " (" + landed->reply->errorString().toStdString() + ")");
        inTurn([&] { request->arriveError(why); });
    }
}

void HttpPool::timedOut(std::uint64_t id) {
    std::unique_ptr<Flight> landed = land(id);
    if (!landed) return;
    landed->reply->abort();
    proceed(landed->host);
    Ref<HttpRequest> request = landed->request;
    trace("WARN:[http] timed out: " + request->url());
    inTurn([&] { request->arriveError("timed out"); });
}
