#pragma once

#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "testing/Driver.h"
#include "testing/ScriptedReachability.h"
#include "testing/ScriptedTransport.h"
#include "testing/TestEnvironment.h"
#include "ui/BKTableViewController.h"
#include "ui/BKViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A plain screen under any class name that writes down what the drop-down menu tells it.
class ProbePlainScreen : public BKViewController {
public:
    explicit ProbePlainScreen(std::string name = "BKProbeViewController") : name_(std::move(name)) {}
    std::string className() const override { return name_; }
    void menuAnimated(bool opening) override { menuEvents.push_back(opening); }
    std::vector<bool> menuEvents;

private:
    std::string name_;
};

// A table screen under any class name, with a few rows so that it has something to scroll.
class ProbeTableScreen : public BKTableViewController {
public:
    explicit ProbeTableScreen(std::string name = "BKProbeTableViewController") : name_(std::move(name)) {}
    std::string className() const override { return name_; }

private:
    std::string name_;
};

// A registered customer in English, the application's screens registered, a store, a scripted network
// that can be reached, and a driver to show screens with.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr const char* kMobile = "989121110001";
    static constexpr const char* kCode = "Q7m2Kd83";

    explicit ScreenTest(testing_support::TestEnvironment::Options options = {}) : env(std::move(options)) {
        BKAssembleApplication();
        auto& utility = BKUtility::sharedUtility();
        // As on the device, a store holds the note of every money order before it leaves, and the
        // settings' row her number and settings are saved in, read at launch before anything is saved.
        noteStore = BKAppDelegate::create();
        noteStore->initilizeDatabase();
        utility.setManagedObjectContext(noteStore->managedObjectContext());
        utility.loadFromManageObject();
        utility.setLanguage(1);
        utility.setMobileNumber(kMobile);
        utility.setCode(kCode);
        utility.saveManageObject();
    }

    // The request line of a command word without fields.
    static std::string request(const std::string& word) {
        return std::string("mobile=") + kMobile + "&user=" + kCode + "&msg=" + word + "|4.0";
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    testing_support::InstalledScriptedTransport network;
    testing_support::InstalledScriptedReachability reachability;
    std::shared_ptr<BKAppDelegate> noteStore;
};
