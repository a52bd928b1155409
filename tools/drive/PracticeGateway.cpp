/*
 * Runs the gateway as a child process, learns from its output where it listens, and ends it
 * together with the object.
 */
#include "PracticeGateway.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>
#include <stdexcept>

namespace {
constexpr int START_MS = 10000;
}

struct PracticeGateway::Process {
    QProcess process;
};

PracticeGateway::PracticeGateway(const std::string& stateDir, unsigned seed, unsigned faults)
    : process_(std::make_unique<Process>()) {
    QString program = QCoreApplication::applicationDirPath() + "/tavrin-gateway";
    auto& p = process_->process;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With port 0 the address is not known beforehand; it comes from the line the process prints.
    QStringList arguments{"--port=0", QString::fromStdString("--state=" + stateDir), "--seed=" + QString::number(seed)};
    if (faults) arguments << "--faults=" + QString::number(faults);
    p.start(program, arguments);
    if (!p.waitForStarted(START_MS)) throw std::runtime_error("cannot start " + program.toStdString());
    // The limit starts anew with each piece of output, so it bounds the silence between pieces and
    // not the whole start.
    while (p.waitForReadyRead(START_MS)) {
        while (p.canReadLine()) {
            QString line = QString::fromUtf8(p.readLine()).trimmed();
            if (line.startsWith("listening on ")) {
                url_ = line.mid(13).toStdString();
                return;
            }
        }
    }
    throw std::runtime_error("the practice gateway did not say where it listens");
}

PracticeGateway::~PracticeGateway() {
    process_->process.terminate();
    if (!process_->process.waitForFinished(2000)) process_->process.kill();
}

void PracticeGateway::practiceKeys() {
    // The last argument 0 keeps a value that the environment already has.
    setenv("TAVRIN_SECRET_KEY", "practice-key", 0);
    setenv("TAVRIN_CONSUMER_KEY", "practice-client", 0);
}
