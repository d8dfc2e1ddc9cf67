#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ManagedObject;
class ManagedObjectContext;
} // namespace platform

// The numbers the user used before (`NumberStorage` rows), one entry per (type, number) as this version
// saves them; numbers compare exactly. Two entries of one IBAN may still be found (an earlier version
// saved them, or their settling could not be saved), and no call here loses one of them. Main thread
// only. A failed fetch behaves as an empty one. The silent save leaves a failed save pending in the
// context; the named save (the one she asks for), the update, the deletion of all and the settling of the
// saved IBANs are each saved on their own and answer whether they were, and a named save or a settling
// that cannot be saved is told here.
class BKSavedEntries {
public:
    // Works on the entries of `context`. Without one nothing is read or written, and each call answers as
    // for a store that holds no entry and cannot save: the silent save does nothing, a named save is told
    // ("ERR_NOT_SAVED") and answers NotSaved, an update answers NoSuchEntry (2), a deletion answers false,
    // and a settling has nothing to settle (true).
    explicit BKSavedEntries(std::shared_ptr<platform::ManagedObjectContext> context);

    // Adds an unnamed entry unless the pair is saved already.
    void saveUsedNumberWithType(std::string_view number, std::int16_t type);
    // What a named save did.
    enum class Named {
        Saved,        // the file holds the new entry
        AlreadySaved, // the pair was saved already: "APPLICATION_UI_SAME" was shown, nothing changed
        NotSaved,     // the entry could not be saved (or there is no store): "ERR_NOT_SAVED" was shown and
                      // nothing of it is left pending
    };
    // Adds a named entry as one change saved on its own (BKSaveChangeOnItsOwn), so that what she is shown
    // is what the file holds; or shows "APPLICATION_UI_SAME" when the pair is saved already.
    Named saveUsedNumberWithTypeAndName(std::string_view number, std::int16_t type, std::string_view name);
    // What an update did. The first three keep the numbers callers have always read.
    enum class Update : int {
        Updated = 0,             // done
        NumberHeldByAnother = 1, // another entry already holds the new number under this type (when the
                                 // number is kept, a twin of it): nothing changes, since the replacement
                                 // could not be inserted
        NoSuchEntry = 2,         // the old entry does not exist, or twins hold its number and none has its
                                 // name
        NotSaved = 3,            // the change could not be saved, and nothing changed
    };
    // Replaces the entry of `type` and `oldNumber` by one with the new name and number, in one store
    // transaction: when the change cannot be saved, the old entry stays. The entry replaced is the one
    // of that number when it is alone; among twins of it (an earlier version saved one number under
    // several names), the first named `oldName`, an entry without a name counting as named "". No other
    // entry is deleted or changed. No new name gives an entry without a name.
    Update updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(std::string_view oldNumber, std::int16_t type,
                                                                std::string_view oldName,
                                                                std::optional<std::string_view> newName,
                                                                std::string_view newNumber);
    // Deletes every entry of `onlyType`, or every entry of every type, in one store transaction of its
    // own (what others left pending is saved first). False when it could not be saved: then nothing
    // is deleted and only this change was rolled back. Nothing to delete is a success.
    bool deleteSavedEntries(std::optional<std::int16_t> onlyType);
    // Settles the IBAN entries as the list and the picker read them: each takes what the plan of
    // BKSavedIBANsInTheirForms (core/BKSavedIBANForms.h, which states the rule) makes of it, and an entry
    // merged into another leaves `entries`. `entries` is what the caller read (the whole of the IBAN type);
    // when every IBAN among them is in the stored form and no number repeats, nothing is to change and the
    // plan is not run; when the plan changes nothing, nothing more is read; else every IBAN entry is read
    // once. One change saved on its own: when it cannot be saved, the customer is told ("ERR_NOT_SAVED"),
    // the entries stay as they were and the next reading tries again. True when nothing was left unsaved.
    bool settleSavedIBANs(std::vector<std::shared_ptr<platform::ManagedObject>>& entries);

private:
    // Every entry of the pair, in the store's order.
    std::vector<std::shared_ptr<platform::ManagedObject>> savedEntries(std::int16_t type,
                                                                       std::string_view number) const;
    // The first entry of the pair, or null.
    std::shared_ptr<platform::ManagedObject> findSavedEntry(std::int16_t type, std::string_view number) const;
    // Inserts the named entry unless the pair exists; true when it inserted. Does not save.
    bool insertNamedEntry(std::string_view number, std::int16_t type, std::optional<std::string_view> name);

    std::shared_ptr<platform::ManagedObjectContext> context_;
};
