#pragma once

#include "core/BKService.h"
#include "core/BKServiceRegistry.h"
#include "core/VXConnection.h"
#include "core/model/Message.h"
#include "platform/foundation/Bundle.h"
#include "platform/store/FetchRequest.h"
#include "testing/RecordingDelegate.h"
#include "testing/ScriptedReachability.h"
#include "testing/ScriptedTransport.h"
#include "testing/TemporaryFolder.h"
#include "tests/core/LaunchedApp.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A command of any class name, command word, request form and archiving with fixed fields, for testing
// what the base does with the facts a command declares.
class ProbeService final : public BKService {
public:
    static std::shared_ptr<ProbeService> create(std::string className, std::string commandName,
                                                std::vector<std::string> fields = {}, BKRequestForm form = {},
                                                BKArchiving archiving = {}) {
        auto service = finishCreation(std::shared_ptr<ProbeService>(new ProbeService()));
        service->className_ = std::move(className);
        service->setCommandName(std::move(commandName));
        service->fields_ = std::move(fields);
        service->facts_ = BKCommandFacts(service->className_, service->commandName());
        service->facts_.form = form;
        service->facts_.archiving = archiving;
        return service;
    }

    std::string_view className() const override { return className_; }
    const BKCommandFacts& facts() const override { return facts_; }
    void requestMessage() override {
        requestParameter.insert(requestParameter.end(), fields_.begin(), fields_.end());
        BKService::requestMessage();
    }
    const BKReplyParts& parts() const { return responseParts(); }

private:
    ProbeService() : BKService(BKServiceRegistry::shared()) {}
    std::string className_;
    std::vector<std::string> fields_;
    BKCommandFacts facts_{"", ""};
};

using RecordingServiceDelegate = testing_support::RecordingDelegate;

// The launched application with a scripted network that can be reached, a registered customer, and
// string tables of the test's own, so that templates and the version are known.
class ServiceTest : public LaunchedApp {
protected:
    static constexpr const char* kVersion = "4.0.7";
    static constexpr const char* kPrefix = "mobile=09121234567&user=u42&msg=";

    void SetUp() override {
        LaunchedApp::SetUp();
        previousResources_ = platform::Bundle::main().resourcePath();
        writeResources({});
        utility().setMobileNumber("09121234567");
        utility().setCode("u42");
    }

    void TearDown() override { platform::Bundle::setMainResourcesPath(previousResources_); }

    // Points the bundle at tables holding `strings` (Persian, the default language) and the version.
    void writeResources(const std::map<std::string, std::string>& strings) {
        std::filesystem::create_directories(resources_.path() / "strings");
        std::ofstream(resources_.path() / "Info.strings")
            << "\"CFBundleVersion\" = \"" << kVersion << "\";\n";
        std::ofstream table(resources_.path() / "strings" / "fa.strings");
        for (const auto& [key, value] : strings)
            table << '"' << key << "\" = \"" << value << "\";\n";
        table.close();
        platform::Bundle::setMainResourcesPath(resources_.path());
    }

    static std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

    // The request line of a command without fields.
    static std::string plainRequest(const BKService& service) {
        return std::string(kPrefix) + service.commandName() + "|" + kVersion;
    }

    // Sends a command without fields and lets the scripted server answer it with `reply`.
    void sendAndAnswer(BKService& service, testing_support::ScriptedReply reply) {
        network->expect(plainRequest(service), std::move(reply));
        ASSERT_EQ(service.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
    }

    std::vector<std::shared_ptr<Message>> messageRows() {
        platform::FetchRequest request{Message::kEntityName, std::nullopt, {{"actiondate", true}}, 0};
        std::vector<std::shared_ptr<Message>> rows;
        for (const auto& object : context().executeFetchRequest(request, nullptr))
            rows.push_back(std::dynamic_pointer_cast<Message>(object));
        return rows;
    }

    testing_support::InstalledScriptedTransport network;
    testing_support::InstalledScriptedReachability reachability;
    std::shared_ptr<RecordingServiceDelegate> recorder = std::make_shared<RecordingServiceDelegate>();

private:
    testing_support::TemporaryFolder resources_;
    std::filesystem::path previousResources_;
};
