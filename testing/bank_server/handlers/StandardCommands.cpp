#include "testing/bank_server/CommandTable.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

CommandTable standardCommands() {
    static const CommandEntry commands[] = {
        {"vrs", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleCheckVersion},
        {"lgt", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleLogout},
        {"lif", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleUpdateAccountInfo},
        {"new", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleAddAccount},
        {"rmv", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleDeleteAccount},
        {"def", FieldForm::Blanks, VersionSuffix::Required, Caller::Customer, handleSetDefaultAccount},
    };
    CommandTable table;
    for (const CommandEntry& command : commands) {
        table.add(command);
    }
    return table;
}

} // namespace test_bank
