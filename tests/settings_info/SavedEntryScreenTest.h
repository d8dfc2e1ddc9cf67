#pragma once

// What the saved-entry screens' tests share: the application's store, entries put into it and read
// back, the screens opened as the customer opens them, and the alert on screen.

#include "tests/ui/ScreenTestSupport.h"

#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKSavedEntries.h"
#include "core/model/NumberStorage.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/NavigationController.h"
#include "settings_info/BKDeleteAutoCompletesViewController.h"
#include "testing/ShippedStrings.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct SavedEntry {
    std::string number;
    std::optional<std::string> name;
    std::int64_t type;
    bool operator==(const SavedEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SavedEntry& e) {
    return out << "{" << e.number << ", " << e.name.value_or("<unnamed>") << ", " << e.type << "}";
}

class SavedEntryScreenTest : public ScreenTest {
protected:
    SavedEntryScreenTest() {
        BKUtility::sharedUtility().setManagedObjectContext(app->managedObjectContext());
    }

    std::shared_ptr<BKAppDelegate> app = BKAppDelegate::create();
    platform::ManagedObjectContext& context() { return *BKUtility::sharedUtility().managedObjectContext(); }
    std::string storePath() { return app->persistentStoreCoordinator()->storePath(); }

    // Her words in the shipped table: a key missing from it fails.
    static std::string text(const std::string& key) { return testing_support::shippedWords(key); }

    void store(const SavedEntry& entry) {
        auto row = context().insertNewObjectForEntityForName<NumberStorage>(NumberStorage::kEntityName);
        row->setNumber(entry.number);
        row->setType(entry.type);
        if (entry.name)
            row->setName(*entry.name);
        platform::Error error;
        EXPECT_TRUE(context().save(&error));
    }
    void store(const std::vector<SavedEntry>& entries) {
        for (const auto& entry : entries)
            store(entry);
    }

    void deleteEveryEntry() {
        EXPECT_TRUE(BKSavedEntries(app->managedObjectContext()).deleteSavedEntries(std::nullopt));
    }

    // Every saved entry, in the store's order.
    std::vector<SavedEntry> entries() {
        platform::Error error;
        std::vector<SavedEntry> out;
        for (const auto& object :
             context().executeFetchRequest({NumberStorage::kEntityName, {}, {}, 0}, &error)) {
            const auto entry = std::dynamic_pointer_cast<NumberStorage>(object);
            out.push_back({entry->number(), entry->hasName() ? std::optional(entry->name()) : std::nullopt,
                           entry->type()});
        }
        return out;
    }

    // The list as the settings open it (general) or the bill menu (bills).
    std::shared_ptr<BKDeleteAutoCompletesViewController> showList(bool billsOnly = false) {
        auto list = std::dynamic_pointer_cast<BKDeleteAutoCompletesViewController>(
            BKInstantiateLanguageScreen(BKSavedEntriesScreen::kIdentifier));
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        list->setUseForSavedBills(billsOnly);
        driver.showScreen(list);
        driver.runUntilIdle();
        return list;
    }

    // The alert on screen as "title / message", or "<no alert>"; closed with button `button`.
    std::string takeAlert(int button = 0) {
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "<no alert>";
        driver.tapAlertButton(button);
        driver.runUntilIdle();
        return alert->title + " / " + alert->message;
    }
};
